// krt2910-access-code run as an owner runs it, with the settings folder moved into a test folder.
#include "kit/control/access/access_code.h"
#include "kit/control/access/access_code_settings.h"
#include "kit/control/access/code_entry.h"
#include "tests/support/odd_files.h"
#include "tests/support/program_run.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace kit {
namespace {

// The tool runs as a process of its own, and the tests judge it by exit code, output and the file
// it leaves, which they read back through loadAccessCode.
class AccessCodeTool : public testing::Test {
protected:
    ProgramRun run(const QByteArray& input, const QStringList& arguments = {},
                   std::optional<rlim_t> fileSizeLimit = std::nullopt)
    {
        ProgramInput given;
        given.environment.insert("KRT2910_CONFIG_DIR", folder.filePath("config"));
        given.standardInput = input;
        given.fileSizeLimit = fileSizeLimit;
        return RunProgram(ACCESS_CODE_TOOL, arguments, given);
    }

    // The fixture does not make the config folder, so a successful run on a fresh fixture has to
    // create it too.
    QString settingsFile() const { return folder.filePath("config/krt2910.ini"); }

    QByteArray bytesOf(const QString& name) const
    {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void write(const QString& name, const QByteArray& bytes)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(name).absolutePath()));
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    static QString unchanged(const QString& file, const QString& reason)
    {
        return "Cannot write " + file + "; the access code is unchanged.\n" + reason + "\n";
    }

    QTemporaryDir folder;
};

TEST_F(AccessCodeTool, SetsTheCodeInTheProgramsSettingsFile)
{
    struct Case {
        QByteArray input;
        QString code;
    };
    // One line end, \n or \r\n, is not part of the code, and the input may also stop without one.
    const Case cases[] = {
        {"Gr\xc3\xbcn 42\n", QString::fromUtf8("Gr\xc3\xbcn 42")},
        {"Windows line\r\n", "Windows line"},
        {"no line end", "no line end"},
    };
    // The runs share one file: the first creates it, the later ones replace the code before them.
    for (const auto& c : cases) {
        const ProgramRun result = run(c.input);
        EXPECT_EQ(result.exitCode, 0) << qPrintable(result.err);
        EXPECT_TRUE(result.out.contains(settingsFile())) << qPrintable(result.out);
        const AccessCode kept = loadAccessCode(settingsFile()).code;
        EXPECT_EQ(kept.iterations, ACCESS_CODE_ITERATIONS);
        EXPECT_TRUE(accessCodeMatches(kept, c.code)) << qPrintable(c.code);
        EXPECT_FALSE(accessCodeMatches(kept, "KRT2910-3388"));
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(settingsFile()).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0600u);
        QFile file(settingsFile());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains(c.code.toUtf8()));
    }
}

TEST_F(AccessCodeTool, RefusesAnEmptyCodeAndLeavesTheFileAlone)
{
    // A bare line end and no input at all both come down to an empty code.
    for (const QByteArray& input : {QByteArray("\n"), QByteArray()}) {
        const ProgramRun result = run(input);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(result.err.contains("must not be empty")) << qPrintable(result.err);
        EXPECT_FALSE(QFile::exists(settingsFile()));
    }
}

// Bytes that are not UTF-8 would all be kept as U+FFFD, so any two invalid bytes would open the
// test menus; control characters cannot be typed into the program's code box. Both are refused.
TEST_F(AccessCodeTool, RefusesWhatIsNoTextAndLeavesTheFileAlone)
{
    const QString notText = "The access code must be text in UTF-8; it is unchanged.\n";
    const QString control = "The access code must not hold control characters (a NUL, a tab, ...); it is unchanged.\n";
    // Among the invalid rows are a lead byte without its second byte, a slash spelled in two bytes
    // and U+D800. The C1 row, c2 85, is valid UTF-8 for U+0085 and is refused as a control
    // character instead. The NUL row gives its size of 6, since a plain literal would end at the
    // NUL.
    const struct {
        const char* what;
        QByteArray input;
        QString message;
    } cases[] = {
        {"invalid bytes", "\xff\xfe\n", notText},
        {"a cut sequence", "Gr\xc3\n", notText},
        {"an overlong slash", "a\xc0\xaf\n", notText},
        {"a surrogate", "\xed\xa0\x80\n", notText},
        {"a NUL inside", QByteArray("ab\0cd\n", 6), control},
        {"a tab", "a\tb\n", control},
        {"an escape", "a\x1b[2Jb\n", control},
        {"DEL", "a\x7f\n", control},
        {"a C1 control", "a\xc2\x85\n", control},
    };
    // With a file already there, the comparison of its bytes shows that a refusal does not write.
    write(settingsFile(), "[About]\nMakerLine1=Maker\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ProgramRun result = run(c.input);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.err, c.message);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(bytesOf(settingsFile()), "[About]\nMakerLine1=Maker\n");
    }
}

TEST_F(AccessCodeTool, TakesNoArguments)
{
    const ProgramRun result = run("ignored\n", {"ignored"});
    // 2 stands for a wrong call, 1 for a refused code. The input was ready to be read, yet no file
    // appears.
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, "krt2910-access-code: unexpected argument: ignored\nTry 'krt2910-access-code --help'.\n");
    EXPECT_FALSE(QFile::exists(settingsFile()));
}

// A code longer than the bound is refused after reading no more than that: endless input ends
// the run instead of filling the memory.
TEST_F(AccessCodeTool, ReadsNoMoreThanTheLongestCode)
{
    // The line end does not count: MaxCodeBytes + 2 bytes come in here and the code is still
    // accepted.
    const ProgramRun longest = run(QByteArray(MaxCodeBytes, 'a') + "\r\n");
    EXPECT_EQ(longest.exitCode, 0) << qPrintable(longest.err);
    EXPECT_TRUE(accessCodeMatches(loadAccessCode(settingsFile()).code, QString(MaxCodeBytes, 'a')));
    // Without this, the checks for an absent file below would find the one just saved.
    QFile::remove(settingsFile());

    // First one byte too many, then 64 << 20 = 67108864 NUL bytes without a line end. NULs are
    // control characters too, but the message is the one about length, so that check comes first.
    for (const QByteArray& input : {QByteArray(MaxCodeBytes + 1, 'a') + "\n", QByteArray(64 << 20, '\0')}) {
        const ProgramRun result = run(input);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.err,
                  QString("The access code must not be longer than %1 bytes; it is unchanged.\n").arg(MaxCodeBytes));
        EXPECT_FALSE(QFile::exists(settingsFile()));
    }
}

// The settings file is saved as every file is: its other lines kept, lines that are no setting
// included, and a link's target written.
TEST_F(AccessCodeTool, KeepsTheRestOfTheSettingsFile)
{
    const QByteArray before = "[About]\nMakerLine1=Maker\nthis line has no equals sign\n";
    write(settingsFile(), before);
    const ProgramRun result = run("Neu 1\n");
    EXPECT_EQ(result.exitCode, 0) << qPrintable(result.err);
    EXPECT_EQ(result.out, "Access code changed in " + settingsFile() + ".\n");
    EXPECT_EQ(result.err, "");
    EXPECT_TRUE(bytesOf(settingsFile()).startsWith(before + "\n[AccessCode]\n"));
    EXPECT_TRUE(accessCodeMatches(loadAccessCode(settingsFile()).code, "Neu 1"));

    QFile::remove(settingsFile());
    write(folder.filePath("notes.txt"), "some notes\nwithout any setting\n");
    // A link's relative target counts from the link's folder, config, so ../notes.txt is the file
    // written above.
    ASSERT_EQ(::symlink("../notes.txt", QFile::encodeName(settingsFile()).constData()), 0);
    const ProgramRun linked = run("Neu 2\n");
    EXPECT_EQ(linked.exitCode, 0) << qPrintable(linked.err);
    // Replacing the name by a new file would leave a plain file here; the link must survive and
    // its target change.
    EXPECT_EQ(oddfiles::kindOf(settingsFile()), 'l');
    EXPECT_TRUE(bytesOf(folder.filePath("notes.txt")).startsWith("some notes\nwithout any setting\n\n[AccessCode]\n"));
    EXPECT_TRUE(accessCodeMatches(loadAccessCode(settingsFile()).code, "Neu 2"));
    // Hidden files are listed too, so a temporary file left beside the target would show.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"notes.txt"});
}

// A device, a FIFO or a folder under the settings file's name, or a link to one, is refused at
// once and left as it was.
TEST_F(AccessCodeTool, RefusesWhatIsNoRegularFile)
{
    // The letters are those kindOf returns, so the kind made can be compared directly after the
    // run.
    const auto make = [](char kind, const QString& path) {
        if (kind == 'p')
            return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
        return kind == 'd' ? QDir().mkdir(path) : oddfiles::makeNullDevice(path);
    };
    ASSERT_TRUE(QDir().mkpath(folder.filePath("config")));
    for (const char kind : {'p', 'd', 'c'}) {
        for (const bool linked : {false, true}) {
            SCOPED_TRACE(std::string(1, kind) + (linked ? " through a link" : ""));
            const QString made = linked ? folder.filePath("target") : settingsFile();
            if (!make(kind, made)) {
                // Making a device can need rights the test user lacks, so that kind is skipped; a
                // FIFO or folder that cannot be made fails the test.
                ASSERT_EQ(kind, 'c') << "devices are the only things a test may be unable to make";
                continue;
            }
            if (linked) {
                ASSERT_EQ(::symlink("../target", QFile::encodeName(settingsFile()).constData()), 0);
            }
            const ProgramRun result = run("Neu\n");
            EXPECT_EQ(result.exitCode, 1);
            // The message names the settings file even when the odd file lies behind a link.
            EXPECT_EQ(result.err, unchanged(settingsFile(), "Not a regular file."));
            EXPECT_EQ(result.out, "");
            EXPECT_EQ(oddfiles::kindOf(made), kind);
            // rmdir takes only an empty folder, so FIFOs, devices and links fall to QFile::remove.
            // Both names have to be free again for the next round; without a link they are the
            // same, and the second pass finds nothing.
            for (const QString& name : {settingsFile(), made})
                if (!QDir().rmdir(name))
                    QFile::remove(name);
        }
    }
}

// A file-size limit (a full disk) fails the change: the old file stays, nothing is left beside it.
TEST_F(AccessCodeTool, AFullDiskLeavesTheCodeUnchanged)
{
    const QByteArray before = "[About]\nMakerLine1=Maker\n";
    write(settingsFile(), before);
    // The limit of 10 bytes is below the 25 the file already holds, so the new content cannot be
    // written whole.
    const ProgramRun result = run("Neu\n", {}, 10);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, unchanged(settingsFile(), "File too large.")) << qPrintable(result.err);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(bytesOf(settingsFile()), before);
    EXPECT_EQ(QDir(folder.filePath("config")).entryList(QDir::Files | QDir::Hidden), QStringList{"krt2910.ini"});
}

}  // namespace
}  // namespace kit
