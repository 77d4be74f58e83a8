#include "tests/tools/ctl_process.h"
#include "kitsim/kit_firmware.h"
#include "kitsim/kit_simulator.h"
#include "tests/support/silent_line.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <signal.h>

#include <thread>

namespace {

using namespace std::chrono_literals;

const QString defaultFont = QString(KRT2910_DEFAULT_FILES_DIR) + "/defaultCM.kcm";
const QString defaultScreen = QString(KRT2910_DEFAULT_FILES_DIR) + "/defaultDM.kdm";

QList<QByteArray> tokensOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().simplified().split(' ');
}

QJsonObject chipState(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The default font and screen go up into the chip unchanged: glyph bytes as in the file, cells
// with their codes and their attributes as the chip takes them (shifted left by one bit).
kitsim::SimulatorOptions droppingFrame(int frameNumber)
{
    kitsim::SimulatorOptions options;
    options.faults = {{frameNumber, kitsim::FaultKind::Drop, 0}};
    return options;
}

TEST(ToolsCtlUpload, DefaultFilesEndUpInTheChip)
{
    const QString fontFile = QString(KRT2910_DEFAULT_FILES_DIR) + "/defaultCM.kcm";
    const QString screenFile = QString(KRT2910_DEFAULT_FILES_DIR) + "/defaultDM.kdm";
    QTemporaryDir folder;
    kitsim::SimulatorOptions options;
    options.statePath = folder.filePath("chip.json");
    kitsim::KitSimulator kit(options);
    ASSERT_TRUE(kit.start());

    const ProgramRun font = runCtl({"--port", kit.portPath(), "upload-font", fontFile});
    ASSERT_EQ(font.exitCode, 0) << font.err.toStdString();
    const ProgramRun screen = runCtl({"--port", kit.portPath(), "upload-display", screenFile});
    ASSERT_EQ(screen.exitCode, 0) << screen.err.toStdString();

    const QJsonObject state = chipState(options.statePath);
    const QList<QByteArray> fontTokens = tokensOf(fontFile);
    ASSERT_GE(fontTokens.size(), 1 + 256 * 64);
    const QJsonArray glyphs = state["glyphs"].toArray();
    ASSERT_EQ(glyphs.size(), 256);
    for (int g = 0; g < 256; ++g) {
        for (int k = 0; k < 54; ++k) {
            bool ok = false;
            const int expected = fontTokens[1 + g * 64 + k].toInt(&ok, 2);
            ASSERT_TRUE(ok);
            ASSERT_EQ(glyphs[g].toArray()[k].toInt(), expected) << "glyph " << g << " byte " << k;
        }
    }

    QFile screenText(screenFile);
    ASSERT_TRUE(screenText.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = screenText.readAll().split('\n');
    const int cells = lines[1].trimmed() == "PAL" ? 480 : 390;
    const QJsonArray codes = state["codes"].toArray();
    const QJsonArray attributes = state["attributes"].toArray();
    for (int i = 0; i < 480; ++i) {
        const int code = i < cells ? lines[3 + 2 * i].trimmed().toInt() : 0;
        const int attribute = i < cells ? lines[4 + 2 * i].trimmed().toInt() : 0;
        ASSERT_EQ(codes[i].toInt(), code) << "cell " << i;
        ASSERT_EQ(attributes[i].toInt(), (attribute << 1) & 0xFF) << "cell " << i;
    }
}

TEST(ToolsCtlUpload, FailedUploadSaysWhichStepFailed)
{
    const QString fontFile = QString(KRT2910_DEFAULT_FILES_DIR) + "/defaultCM.kcm";
    kitsim::SimulatorOptions options;
    // Frames 1 and 2 switch the OSD off; glyph g is frame 3 + g; frame 13 switches it back.
    options.faults = {{12, kitsim::FaultKind::Drop, 0}};
    kitsim::KitSimulator kit(options);
    ASSERT_TRUE(kit.start());
    const ProgramRun font = runCtl({"--port", kit.portPath(), "upload-font", fontFile});
    EXPECT_EQ(font.exitCode, 1);
    EXPECT_EQ(font.err, "krt2910ctl: upload-font " + fontFile + ": the kit did not acknowledge glyph 9\n");
    EXPECT_EQ(kit.frames().size(), 13u);
}

// Only the chosen glyphs go on the wire, between the OSD switched off and VM0 given back; the
// other glyphs of the chip keep what they held.
TEST(ToolsCtlUpload, ChosenGlyphsAloneGoUp)
{
    const QString fontFile = QString(KRT2910_DEFAULT_FILES_DIR) + "/defaultCM.kcm";
    kitsim::KitSimulator kit;
    ASSERT_TRUE(kit.start());
    const ProgramRun font = runCtl({"--port", kit.portPath(), "upload-font", fontFile, "--codes", "0x42-0x43,0x30"});
    ASSERT_EQ(font.exitCode, 0) << font.err.toStdString();
    const auto frames = kit.frames();
    ASSERT_EQ(frames.size(), 6u);
    EXPECT_EQ(frames[0].command, kitsim::CMD_READ_REGISTER);
    EXPECT_EQ(frames[1].command, kitsim::CMD_WRITE_REGISTER);
    const int glyphs[] = {0x30, 0x42, 0x43};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(frames[2 + i].command, kitsim::CMD_CHARACTER_MEMORY);
        EXPECT_EQ(frames[2 + i].payload.at(0), glyphs[i]);
    }
    EXPECT_EQ(frames[5].command, kitsim::CMD_WRITE_REGISTER);
    EXPECT_EQ(frames[5].payload.at(0), 0x00);

    const QList<QByteArray> fontTokens = tokensOf(fontFile);
    const auto chip = kit.state();
    for (int g : {0x30, 0x41, 0x42}) {
        const bool uploaded = g != 0x41;
        for (int k = 0; k < 54; ++k) {
            const int expected = uploaded ? fontTokens[1 + g * 64 + k].toInt(nullptr, 2) : 0;
            ASSERT_EQ(chip.glyphs[g][k], expected) << "glyph " << g << " byte " << k;
        }
    }
}

TEST(ToolsCtlUpload, ChosenGlyphWithoutAnswerIsNamed)
{
    const QString fontFile = QString(KRT2910_DEFAULT_FILES_DIR) + "/defaultCM.kcm";
    // Frames 1 and 2 switch the OSD off; glyph 0x41 is frame 3, glyph 0x5A frame 4.
    kitsim::KitSimulator kit(droppingFrame(4));
    ASSERT_TRUE(kit.start());
    const ProgramRun font = runCtl({"--port", kit.portPath(), "upload-font", fontFile, "--codes", "0x41,0x5A,0x61"});
    EXPECT_EQ(font.exitCode, 1);
    EXPECT_EQ(font.err, "krt2910ctl: upload-font " + fontFile + ": the kit did not acknowledge glyph 90\n");
    EXPECT_EQ(kit.frames().size(), 5u);
}

// A file that cannot be read is told before the port is opened, and nothing reaches the kit.
TEST(ToolsCtlUpload, UnreadableFileIsStatusThreeAndSendsNothing)
{
    kitsim::KitSimulator kit;
    ASSERT_TRUE(kit.start());
    QTemporaryDir folder;
    const QString missing = folder.filePath("missing.kdm");
    QFile bad(folder.filePath("bad.kcm"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("KRT2910\r\n01010101\r\nnot a line\r\n");
    bad.close();
    struct Case {
        QStringList arguments;
        QString line;
    };
    const Case cases[] = {
        {{"upload-display", missing}, missing + ": No such file or directory"},
        {{"upload-font", bad.fileName()}, bad.fileName() + ": Format problem in Character Memory file"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = runCtl(QStringList{"--port", kit.portPath()} + c.arguments);
        EXPECT_EQ(run.exitCode, 3) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(run.err, "krt2910ctl: " + c.line + "\n");
    }
    EXPECT_TRUE(kit.frames().empty());
}

// A display upload whose block no kit acknowledges fails with one line saying so.
TEST(ToolsCtlUpload, DisplayUploadWithoutAcknowledgementFails)
{
    const QString line =
        "krt2910ctl: upload-display " + defaultScreen + ": the kit did not acknowledge the display memory block\n";
    SilentLine silent;
    ASSERT_FALSE(silent.path().isEmpty());
    const ProgramRun nothing = runCtl({"--port", silent.path(), "upload-display", defaultScreen}, KitsReplyLimit);
    EXPECT_EQ(nothing.exitCode, 1);
    EXPECT_EQ(nothing.err, line);

    for (const auto kind : {kitsim::FaultKind::Drop, kitsim::FaultKind::Corrupt}) {
        kitsim::SimulatorOptions options;
        options.faults = {{1, kind, 0}};
        kitsim::KitSimulator kit(options);
        ASSERT_TRUE(kit.start());
        const ProgramRun run = runCtl({"--port", kit.portPath(), "upload-display", defaultScreen});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, line);
        // The block whose reply went missing may still be on its way to the kit.
        EXPECT_TRUE(kit.waitForFrames(1, 10s));
        EXPECT_EQ(kit.frameCount(), 1u) << "nothing after the block";
    }
}

// The kit goes away while the block is still crossing a line at 19200 baud.
TEST(ToolsCtlUpload, DisplayUploadFailsWhenTheKitGoesAwayMidBlock)
{
    kitsim::SimulatorOptions options;
    options.paced = true;
    kitsim::KitSimulator kit(options);
    ASSERT_TRUE(kit.start());
    std::thread pullPlug([&] {
        for (int wait = 0; wait < 10000 && kit.received().empty(); ++wait)
            std::this_thread::sleep_for(1ms);
        kit.stop();
    });
    const ProgramRun run = runCtl({"--port", kit.portPath(), "upload-display", defaultScreen}, KitsReplyLimit);
    pullPlug.join();
    ASSERT_TRUE(kit.frames().empty()) << "the kit went away before the block was whole";
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.startsWith("krt2910ctl: upload-display " + defaultScreen + ": ")) << run.err.toStdString();
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
}

// When VM0 cannot be read before a font upload, nothing is sent to the chip, which keeps its
// video mode.
TEST(ToolsCtlUpload, FontUploadWithoutVideoMode0ChangesNothing)
{
    for (const auto kind : {kitsim::FaultKind::Drop, kitsim::FaultKind::Delay, kitsim::FaultKind::Corrupt}) {
        kitsim::SimulatorOptions options;
        // Frame 1 is the write below, frame 2 the upload's read of VM0.
        options.faults = {{2, kind, 2 * int(GenerousReplyDeadline.count())}};
        kitsim::KitSimulator kit(options);
        ASSERT_TRUE(kit.start());
        ASSERT_EQ(runCtl({"--port", kit.portPath(), "write", "0x00", "0x48"}).exitCode, 0);
        const ProgramRun run = runCtl({"--port", kit.portPath(), "upload-font", defaultFont});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, "krt2910ctl: upload-font " + defaultFont + ": the kit did not answer the read of VM0\n");
        EXPECT_FALSE(kit.waitForFrames(3, 400ms)) << "nothing after the read";
        EXPECT_EQ(kit.state().registers[0x00], 0x48);
    }
}

// A font that went up but whose VM0 given back goes unacknowledged is a failure: the OSD may be
// off.
TEST(ToolsCtlUpload, AnUnacknowledgedVideoMode0GivenBackFailsTheUpload)
{
    for (const auto kind : {kitsim::FaultKind::Drop, kitsim::FaultKind::Corrupt}) {
        kitsim::SimulatorOptions options;
        // Frame 1 is the write below; 2 and 3 read VM0 and switch the OSD off, 4 is the glyph.
        options.faults = {{5, kind, 0}};
        kitsim::KitSimulator kit(options);
        ASSERT_TRUE(kit.start());
        ASSERT_EQ(runCtl({"--port", kit.portPath(), "write", "0", "0x0C"}).exitCode, 0);
        const ProgramRun run =
            runCtl({"--port", kit.portPath(), "upload-font", defaultFont, "--codes", "65"}, KitsReplyLimit);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, "krt2910ctl: upload-font " + defaultFont +
                               ": the kit did not acknowledge VM0 given back: the OSD may be off\n");
    }
}

// krt2910ctl running a font upload on a line at 19200 baud, with the reply deadline of the tests.
class RunningFontUpload {
public:
    explicit RunningFontUpload(kitsim::KitSimulator& kit) : kit(kit)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(ReplyDeadlineVariable, replyDeadlineValue(GenerousReplyDeadline));
        process.setProcessEnvironment(environment);
        process.start(CTL_PATH, {"--port", kit.portPath(), "upload-font", defaultFont});
    }
    ~RunningFontUpload()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    // Waits until the given number of glyphs reached the kit, which already took `before` frames.
    bool glyphsSent(int glyphs, int before) { return kit.waitForFrames(before + 2 + glyphs, 10s); }
    void send(int signal) { ::kill(static_cast<pid_t>(process.processId()), signal); }
    bool ended() { return process.waitForFinished(10000); }

    QProcess process;

private:
    kitsim::KitSimulator& kit;
};

int glyphFrames(const std::vector<kitsim::DecodedFrame>& frames)
{
    return static_cast<int>(std::count_if(frames.begin(), frames.end(), [](const kitsim::DecodedFrame& f) {
        return f.command == kitsim::CMD_CHARACTER_MEMORY;
    }));
}

// Stopped by a signal, a font upload finishes the glyph in flight, switches the OSD back on and
// exits with 128 plus the signal's number.
TEST(ToolsCtlUpload, ASignalStopsAFontUploadAndGivesVideoMode0ItsValueBack)
{
    const struct {
        int signal;
        int exitCode;
    } cases[] = {{SIGINT, 130}, {SIGTERM, 143}, {SIGHUP, 129}};
    for (const auto& c : cases) {
        kitsim::SimulatorOptions options;
        options.paced = true;
        kitsim::KitSimulator kit(options);
        ASSERT_TRUE(kit.start());
        ASSERT_EQ(runCtl({"--port", kit.portPath(), "write", "0x00", "0x48"}).exitCode, 0);
        RunningFontUpload upload(kit);
        ASSERT_TRUE(upload.glyphsSent(5, 1)) << c.signal;
        upload.send(c.signal);
        ASSERT_TRUE(upload.ended()) << c.signal;
        EXPECT_EQ(upload.process.exitStatus(), QProcess::NormalExit) << c.signal;
        EXPECT_EQ(upload.process.exitCode(), c.exitCode);

        const auto frames = kit.frames();
        const int glyphs = glyphFrames(frames);
        EXPECT_LT(glyphs, 256);
        ASSERT_EQ(frames.size(), 1u + 2 + glyphs + 1) << c.signal;
        EXPECT_EQ(frames.back().command, kitsim::CMD_WRITE_REGISTER);
        EXPECT_EQ(kit.state().registers[0x00], 0x48) << c.signal;
        EXPECT_EQ(QString::fromLocal8Bit(upload.process.readAllStandardError()),
                  QString("krt2910ctl: upload-font %1: stopped after glyph %2\n").arg(defaultFont).arg(glyphs - 1));
    }
}

TEST(ToolsCtlUpload, ASecondSignalEndsAFontUploadAtOnce)
{
    kitsim::SimulatorOptions options;
    options.paced = true;
    kitsim::KitSimulator kit(options);
    ASSERT_TRUE(kit.start());
    RunningFontUpload upload(kit);
    ASSERT_TRUE(upload.glyphsSent(5, 0));
    upload.send(SIGINT);
    upload.send(SIGTERM);
    ASSERT_TRUE(upload.ended());
    EXPECT_EQ(upload.process.exitStatus(), QProcess::CrashExit);
    EXPECT_LT(glyphFrames(kit.frames()), 256);
}

}  // namespace
