// krt2910ctl and the simulator given odd files: devices, FIFOs and folders are refused at once,
// every file is read once, names that are not UTF-8 work, output goes where its name leads, a
// full disk fails the command and keeps the old picture, and names reach the terminal escaped.
#include "kitsim/kit_simulator.h"
#include "tests/support/odd_files.h"
#include "tests/support/program_run.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/inotify.h>

#include <cstdio>

namespace {

using oddfiles::kindOf;

// Runs krt2910ctl and krt2910-kitsim with unusual inputs and outputs and checks the exit status,
// the error text and what is left on disk. Each test starts from a fresh folder holding a good
// font.kcm and a screen.kdm that names it, then adds its own odd files. Paths and arguments travel
// as bytes, because a QString could not carry every file name unchanged. In these tests a refused
// or failed krt2910ctl command ends with 3, and a simulator that cannot save ends with 2.
const QString defaultFont = QString(KRT2910_DEFAULT_FILES_DIR) + "/defaultCM.kcm";

QByteArray Bytes(const QString& text)
{
    return QFile::encodeName(text);
}

bool WriteFile(const QByteArray& path, const QByteArray& bytes)
{
    FILE* file = std::fopen(path.constData(), "wb");
    if (!file)
        return false;
    const bool written =
        std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), file) == std::size_t(bytes.size());
    // The file is closed whether or not the write went through, and a failed close counts as
    // failure too, because buffered bytes may reach the disk only then.
    return std::fclose(file) == 0 && written;
}

// Gives empty bytes for a file that cannot be opened as well as for an empty one, so callers
// comparing two results must know that one of them has content.
QByteArray readFile(const QByteArray& path)
{
    FILE* file = std::fopen(path.constData(), "rb");
    if (!file)
        return {};
    QByteArray bytes;
    char buffer[65536];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, int(n));
    std::fclose(file);
    return bytes;
}

// An NTSC screen naming the font.
QByteArray Screen(const QByteArray& fontLine)
{
    QByteArray text = "KRT2910\r\nNTSC\r\n" + fontLine + "\r\n";
    // Each of the 390 cells takes two lines, a value from 0 to 255 and a multiple of 16 up to 112:
    // cell 300 gives 44 and 64.
    for (int i = 0; i < 390; ++i)
        text += QByteArray::number(i % 256) + "\r\n" + QByteArray::number(i % 8 * 16) + "\r\n";
    return text;
}

// A file size limit plays the full disk: a write beyond it fails in the program with the system's
// "File too large".
ByteProgramRun Ctl(const QByteArrayList& arguments, std::optional<rlim_t> fileSizeLimit = std::nullopt)
{
    ProgramInput input;
    input.fileSizeLimit = fileSizeLimit;
    return runProgramWithBytes(CTL_PATH, arguments, input);
}

class FilesPrograms : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(WriteFile(path("font.kcm"), readFile(Bytes(defaultFont))));
        ASSERT_TRUE(WriteFile(path("screen.kdm"), Screen("font.kcm")));
    }

    // Joins bytes, not text, so a name that is not UTF-8 comes through unchanged.
    QByteArray path(const QByteArray& name) const { return Bytes(folder.path()) + "/" + name; }

    QTemporaryDir folder;
};

TEST_F(FilesPrograms, RenderRefusesWhatIsNoRegularFileAtOnce)
{
    // Nothing ever writes to this FIFO, so a plain blocking open for reading would wait for ever.
    ASSERT_EQ(::mkfifo(path("fifo").constData(), 0600), 0);
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder"));
    ASSERT_TRUE(WriteFile(path("zero font.kdm"), Screen("/dev/zero")));
    // The bare name is looked up beside the screen file, so the error names the FIFO by its full
    // path.
    ASSERT_TRUE(WriteFile(path("fifo font.kdm"), Screen("fifo")));
    // Named on the command line or in the screen, the file itself is refused by name.
    const QByteArray notRegular = ": not a regular file";
    const struct {
        QByteArrayList arguments;
        QByteArray line;
    } cases[] = {
        {{"/dev/zero"}, "/dev/zero" + notRegular},
        {{path("fifo")}, path("fifo") + notRegular},
        {{path("folder")}, path("folder") + notRegular},
        {{path("zero font.kdm")}, "/dev/zero" + notRegular},
        {{path("fifo font.kdm")}, path("fifo") + notRegular},
        {{path("screen.kdm"), "--font", "/dev/zero"}, "/dev/zero" + notRegular},
        {{path("screen.kdm"), "--font", path("fifo")}, path("fifo") + notRegular},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const ByteProgramRun run =
            Ctl(QByteArrayList{"render"} + c.arguments + QByteArrayList{"--out", path("out.png")});
        EXPECT_EQ(run.exitCode, 3);
        EXPECT_EQ(run.err, "krt2910ctl: " + c.line + "\n");
        // The cases share out.png, so a render that wrote it in spite of the refusal would fail
        // the later ones too.
        EXPECT_EQ(kindOf(path("out.png")), '-');
    }
    EXPECT_EQ(kindOf(path("fifo")), 'p');
}

TEST_F(FilesPrograms, UploadsRefuseWhatIsNoRegularFileAtOnce)
{
    ASSERT_EQ(::mkfifo(path("fifo").constData(), 0600), 0);
    // The port belongs to a running simulator, so the failure comes from the file and not from a
    // port that cannot be opened.
    kitsim::KitSimulator kit;
    ASSERT_TRUE(kit.start());
    const QByteArray port = Bytes(kit.portPath());
    for (const QByteArray& command : {QByteArray("upload-font"), QByteArray("upload-display")}) {
        for (const QByteArray& file : {QByteArray("/dev/zero"), path("fifo")}) {
            SCOPED_TRACE((command + " " + file).toStdString());
            const ByteProgramRun run = Ctl({"--port", port, command, file});
            EXPECT_EQ(run.exitCode, 3);
            EXPECT_EQ(run.err, "krt2910ctl: " + file + ": not a regular file\n");
        }
    }
}

// The screen file is opened once for its header and its cells, the font once. Closes are watched
// too, since the system merges two like events in a row into one.
TEST_F(FilesPrograms, RenderReadsEachFileOnce)
{
    // Without IN_NONBLOCK the last read below would wait for another event instead of failing and
    // ending the loop.
    const int watcher = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watcher, 0);
    // The watches start after SetUp has written the files and before the program runs, so the
    // opens made by SetUp are not counted.
    const int screen = ::inotify_add_watch(watcher, path("screen.kdm").constData(), IN_OPEN | IN_CLOSE);
    const int font = ::inotify_add_watch(watcher, path("font.kcm").constData(), IN_OPEN | IN_CLOSE);
    ASSERT_GE(screen, 0);
    ASSERT_GE(font, 0);
    const ByteProgramRun run = Ctl({"render", path("screen.kdm"), "--out", path("out.png")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    int opens[2] = {0, 0};
    // Events are read in place through an inotify_event pointer, so the buffer needs that type's
    // alignment.
    alignas(inotify_event) char buffer[4096];
    ssize_t length = 0;
    // The program has ended by now, so its events are already queued; one read can return several
    // of them.
    while ((length = ::read(watcher, buffer, sizeof buffer)) > 0) {
        for (char* at = buffer; at < buffer + length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            opens[event->wd == screen ? 0 : 1] += (event->mask & IN_OPEN) != 0;
            at += sizeof(inotify_event) + event->len;
        }
    }
    ::close(watcher);
    EXPECT_EQ(opens[0], 1) << "screen";
    EXPECT_EQ(opens[1], 1) << "font";
}

// Names are bytes: a Latin-1 name on the command line and in the font line works.
TEST_F(FilesPrograms, RenderTakesNamesThatAreNotUtf8)
{
    ASSERT_TRUE(WriteFile(path("police \xe9t\xe9.kcm"), readFile(Bytes(defaultFont))));
    // The literal is split because a hex escape takes in every hex digit after it, and the c of
    // cran is one.
    ASSERT_TRUE(WriteFile(path("\xe9"
                               "cran.kdm"),
                          Screen("police \xe9t\xe9.kcm")));
    const ByteProgramRun run = Ctl({"render",
                                    path("\xe9"
                                         "cran.kdm"),
                                    "--out", path("sortie \xe9.png")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(readFile(path("sortie \xe9.png")).startsWith("\x89PNG"));
    // The folder's tidy-up reads names as UTF-8: these go first.
    for (const char* name : {"police \xe9t\xe9.kcm",
                             "\xe9"
                             "cran.kdm",
                             "sortie \xe9.png"})
        ::unlink(path(name).constData());
}

TEST_F(FilesPrograms, RenderOutputGoesWhereItsNameLeads)
{
    ASSERT_EQ(Ctl({"render", path("screen.kdm"), "--out", path("reference.png")}).exitCode, 0);
    const QByteArray picture = readFile(path("reference.png"));
    // Rules out an empty picture, with which the comparisons below would prove nothing.
    ASSERT_TRUE(picture.startsWith("\x89PNG"));

    // The reader has to be there before the render starts, since writing to a FIFO needs someone
    // at the other end.
    oddfiles::FifoReader reader(QFile::decodeName(path("fifo")));
    ASSERT_TRUE(reader.ready());
    EXPECT_EQ(Ctl({"render", path("screen.kdm"), "--out", path("fifo")}).exitCode, 0);
    EXPECT_EQ(reader.finish(), picture);
    EXPECT_EQ(kindOf(path("fifo")), 'p');

    // Making a device node usually needs privileges; where it fails this part is skipped.
    if (oddfiles::makeNullDevice(QFile::decodeName(path("null")))) {
        EXPECT_EQ(Ctl({"render", path("screen.kdm"), "--out", path("null")}).exitCode, 0);
        EXPECT_EQ(kindOf(path("null")), 'c');
    }

    ASSERT_TRUE(WriteFile(path("old.png"), "old"));
    // The target is relative to the link's own folder, so the picture must arrive in old.png while
    // link.png stays a link.
    ASSERT_EQ(::symlink("old.png", path("link.png").constData()), 0);
    EXPECT_EQ(Ctl({"render", path("screen.kdm"), "--out", path("link.png")}).exitCode, 0);
    EXPECT_EQ(kindOf(path("link.png")), 'l');
    EXPECT_EQ(readFile(path("old.png")), picture);

    ASSERT_TRUE(QDir(folder.path()).mkdir("folder"));
    const ByteProgramRun run = Ctl({"render", path("screen.kdm"), "--out", path("folder")});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.err, "krt2910ctl: " + path("folder") + ": cannot be written (Is a directory)\n");
    EXPECT_EQ(kindOf(path("folder")), 'd');
}

// A disk that fills up while the picture is written: the command fails, the old picture stays.
TEST_F(FilesPrograms, RenderOnAFullDiskKeepsTheOldPicture)
{
    // With 0 no byte can be written at all; with 1000 the write fails part way, after some bytes
    // have gone out.
    for (const rlim_t room : {rlim_t(0), rlim_t(1000)}) {
        SCOPED_TRACE(room);
        ASSERT_TRUE(WriteFile(path("old.png"), "the old picture"));
        const ByteProgramRun run = Ctl({"render", path("screen.kdm"), "--out", path("old.png")}, room);
        EXPECT_EQ(run.exitCode, 3);
        EXPECT_EQ(run.err, "krt2910ctl: " + path("old.png") + ": cannot be written (File too large)\n");
        EXPECT_EQ(readFile(path("old.png")), "the old picture");
        // Listing hidden files too shows that no partly written file is left under another name.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                  (QStringList{"font.kcm", "old.png", "screen.kdm"}));
    }
}

// Every other save of krt2910ctl and the simulator on a disk that fills up: the program ends with
// its failure status and the system's reason, and the old file stays, with nothing beside it.
TEST_F(FilesPrograms, EverySaveOnAFullDiskFailsAndSaysWhy)
{
    // Made without a limit, since the font-import case below needs a whole sheet to read.
    ASSERT_EQ(Ctl({"font-export", path("font.kcm"), "--out", path("sheet.png")}).exitCode, 0);
    ASSERT_TRUE(WriteFile(path("text.txt"), "HELLO\n"));
    const QByteArray tooLarge = "File too large";
    const struct {
        QByteArray program;
        QByteArrayList arguments;
        QByteArray output;
        int status;
        QByteArray error;
    } cases[] = {
        {CTL_PATH,
         {"font-export", path("font.kcm"), "--out"},
         path("old.png"),
         3,
         "krt2910ctl: " + path("old.png") + ": cannot be written (" + tooLarge + ")\n"},
        {CTL_PATH,
         {"font-import", path("sheet.png"), "--out"},
         path("old.kcm"),
         3,
         "krt2910ctl: " + path("old.kcm") + ": cannot be written (" + tooLarge + ")\n"},
        {CTL_PATH,
         {"screen-from-text", path("text.txt"), "--out"},
         path("old.kdm"),
         3,
         "krt2910ctl: " + path("old.kdm") + ": cannot be written (" + tooLarge + ")\n"},
        {KITSIM_PATH,
         {"--png"},
         path("old.png"),
         2,
         "krt2910-kitsim: the picture cannot be written to " + path("old.png") + ": " + tooLarge + "\n"},
        {KITSIM_PATH,
         {"--state"},
         path("old.json"),
         2,
         "krt2910-kitsim: the state cannot be written to " + path("old.json") + ": " + tooLarge + "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.arguments.join(' ') + " " + c.output).toStdString());
        ASSERT_TRUE(WriteFile(c.output, "the old file"));
        ProgramInput input;
        // Each of these outputs is longer than 100 bytes, so the limit stops each save.
        input.fileSizeLimit = 100;
        const ByteProgramRun run = runProgramWithBytes(c.program, c.arguments + QByteArrayList{c.output}, input);
        EXPECT_EQ(run.exitCode, c.status);
        EXPECT_TRUE(run.err.startsWith(c.error)) << run.err.toStdString();
        EXPECT_EQ(readFile(c.output), "the old file");
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).filter(QRegularExpression("^\\.")),
                  QStringList());
        QFile::remove(QFile::decodeName(c.output));
    }
}

// File names and font lines reach the terminal with their control characters escaped, and
// bytes that are not UTF-8 as \xNN.
TEST_F(FilesPrograms, NamesReachTheTerminalEscaped)
{
    ASSERT_TRUE(WriteFile(path("bell.kdm"), Screen("font\x1b]0;title\x07.kcm")));
    // The first and last screens do not exist, and neither does the font named in bell.kdm, so
    // each name ends up in an error message.
    const struct {
        QByteArrayList arguments;
        QByteArray shown;
    } cases[] = {
        {{"render", path("red\x1b[31m.kdm"), "--out", path("out.png")}, path("red\\x1b[31m.kdm")},
        {{"render", path("bell.kdm"), "--out", path("out.png")}, "font\\x1b]0;title\\x07.kcm"},
        {{"render", path("\xe9t\xe9.kdm"), "--out", path("out.png")}, path("\\xe9t\\xe9.kdm")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        const ByteProgramRun run = Ctl(c.arguments);
        EXPECT_EQ(run.exitCode, 3);
        EXPECT_TRUE(run.err.contains(c.shown)) << run.err.toStdString();
        // Looks at the whole output, so a raw copy of the name next to the escaped one would fail
        // too.
        EXPECT_FALSE(run.err.contains('\x1b'));
        EXPECT_FALSE(run.err.contains('\x07'));
    }
    // The folder in this path does not exist, so the simulator must report the name it could not
    // write.
    const ByteProgramRun simulator = runProgramWithBytes(KITSIM_PATH, {"--png", path("missing \xe9\x1b[2J/chip.png")});
    EXPECT_EQ(simulator.exitCode, 2);
    EXPECT_TRUE(simulator.err.contains("the picture cannot be written to " + path("missing \\xe9\\x1b[2J/chip.png")))
        << simulator.err.toStdString();
}

}  // namespace
