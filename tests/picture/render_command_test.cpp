/*
 * Tests the render command from its argument parser up to the PNG it writes. The first test calls
 * the parser in this process; the later ones start krt2910ctl and judge its exit code, error text
 * and picture. Two tests also start the simulator program, load it over its port through
 * driveKitThenRender and wait with pictureOnceEqual until its picture file equals the one render
 * drew. That comparison holds only while both sides work from the same font and screen files. Each
 * test that writes files makes a temporary folder of its own.
 */
#include "kit/picture/chip_picture.h"
#include "tools/krt2910ctl/ctl_arguments.h"
#include "tools/krt2910ctl/ctl_command_table.h"
#include "tests/support/generous_reply_deadline.h"
#include "kitsim/kit_simulator.h"
#include "tests/support/kitsim_program.h"
#include "tests/picture/program_runs.h"
#include "tests/support/scoped_environment.h"
#include "kit/picture/screen_files.h"
#include "kit/picture/video_levels.h"

#include "kit/font/kcm_file.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using kit::test::pictureOnceEqual;

// The tests render the default screen mostly without --font, so the font it names must be one that
// render can find. The comparison with the simulator also needs that font to equal the one
// uploaded from here.
const QString defaultFont = QString(KRT2910_DEFAULT_FILES_DIR) + "/defaultCM.kcm";
const QString defaultScreen = QString(KRT2910_DEFAULT_FILES_DIR) + "/defaultDM.kdm";

TEST(PictureRenderCommand, CommandLines)
{
    // A row that expects an error gives just the arguments and the message. The remaining members
    // keep their defaults, which go unread because the loop leaves such a row before comparing
    // them.
    struct Case {
        QStringList arguments;
        const char* error;
        const char* file = "";
        const char* font = "";
        const char* out = "";
        int scale = 1;
    };
    // Options may stand before or after the command and the file. With the form --out= the value
    // ends at the equals sign, so in "--out=", "x.png" the value is empty and the next word does
    // not fill it. The scales 0 and 9 lie just outside the range on either side, while 1 and 8 are
    // accepted.
    const Case cases[] = {
        {{"render", "a.kdm", "--out", "a.png"}, "", "a.kdm", "", "a.png", 1},
        {{"render", "--out", "a.png", "a.kdm", "--font", "f.kcm", "--scale", "3"}, "", "a.kdm", "f.kcm", "a.png", 3},
        {{"render", "--out=a b.png", "--font=f.kcm", "--scale=8", "my screen.kdm"},
         "",
         "my screen.kdm",
         "f.kcm",
         "a b.png",
         8},
        {{"--out", "a.png", "render", "a.kdm"}, "", "a.kdm", "", "a.png", 1},
        {{"render", "a.kdm"}, "render: missing --out FILE.png"},
        {{"render", "--out", "a.png"}, "render: missing FILE.kdm"},
        {{"render", "a.kdm", "b.kdm", "--out", "a.png"}, "render: unexpected argument 'b.kdm'"},
        {{"render", "a.kdm", "--out", "a.png", "--out", "b.png"}, "--out: given twice"},
        {{"render", "a.kdm", "--out"}, "--out: needs a value"},
        {{"render", "a.kdm", "--out", ""}, "--out: needs a value"},
        {{"render", "a.kdm", "--out=", "x.png"}, "--out: needs a value"},
        {{"render", "a.kdm", "--out", "a.png", "--scale", "0"}, "render: --scale must be a whole number from 1 to 8"},
        {{"render", "a.kdm", "--out", "a.png", "--scale", "9"}, "render: --scale must be a whole number from 1 to 8"},
        {{"render", "a.kdm", "--out", "a.png", "--scale", "two"}, "render: --scale must be a whole number from 1 to 8"},
        {{"render", "a.kdm", "--out", "a.png", "--size", "2"}, "--size: unknown option"},
        {{"--port", "ttyS0", "render", "a.kdm", "--out", "a.png"}, "render: --port does not apply"},
    };
    for (const auto& c : cases) {
        const auto parsed = ctl::parseArguments(c.arguments);
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        EXPECT_EQ(parsed.error.toStdString(), c.error);
        // An empty expected error means success, so a request must exist exactly when there is no
        // error. Being an ASSERT, a mismatch ends the whole test before the optional is
        // dereferenced.
        ASSERT_EQ(parsed.request.has_value(), *c.error == 0);
        if (!parsed.request)
            continue;
        const ctl::Request& request = *parsed.request;
        EXPECT_STREQ(request.command->name, "render");
        EXPECT_EQ(request.file, c.file);
        EXPECT_EQ(request.font, c.font);
        EXPECT_EQ(request.out, c.out);
        EXPECT_EQ(request.scale, c.scale);
    }
}

TEST(PictureRenderCommand, DrawsTheScreenWithItsFontAtTheScale)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString once = folder.filePath("once.png");
    const QString thrice = folder.filePath("thrice.png");
    // The screen is drawn without --scale first, so this run also covers the default scale of 1.
    // Success must print nothing on standard output.
    auto run = RunProgram(CTL_PATH, {"render", defaultScreen, "--out", once});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    run = RunProgram(CTL_PATH, {"render", defaultScreen, "--out", thrice, "--scale", "3"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();

    const QImage small(once, "PNG");
    const QImage large(thrice, "PNG");
    // A PAL picture is 30 columns of 12 pixels by 16 rows of 18, which gives 360 by 288. This is
    // asserted first because two unreadable, null pictures could otherwise pass the next
    // comparison.
    ASSERT_EQ(small.size(), QSize(360, 288));
    // QImage's default scaling takes the nearest pixel without smoothing, so at scale 3 one pixel
    // becomes a block of 3 by 3 and the comparison can be exact.
    EXPECT_EQ(large.convertToFormat(QImage::Format_RGB32),
              small.convertToFormat(QImage::Format_RGB32).scaled(1080, 864));
    // Counts the pixels that differ from the plain background. Two empty pictures would satisfy
    // the scaling check above, so more than 1000 of the 103680 pixels must have been drawn.
    int overlayPixels = 0;
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x)
            overlayPixels += small.pixel(x, y) != kit::VideoBackground;
    EXPECT_GT(overlayPixels, 1000);
}

TEST(PictureRenderCommand, GivenFontReplacesTheNamedOne)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // With every glyph pixel transparent, whatever codes the screen holds leave the background
    // visible. A single pixel in another colour would mean that glyphs came from the font named in
    // the screen file instead.
    auto blank = std::make_unique<kit::CharacterPixelImage>();
    blank->fill(kit::PixelCode::Transparent);
    ASSERT_TRUE(kit::SaveCharacterPixels(*blank, folder.filePath("blank.kcm")));
    const QString out = folder.filePath("blank.png");
    const auto run =
        RunProgram(CTL_PATH, {"render", defaultScreen, "--font", folder.filePath("blank.kcm"), "--out", out});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QImage expected(360, 288, QImage::Format_RGB32);
    expected.fill(kit::VideoBackground);
    EXPECT_EQ(QImage(out, "PNG").convertToFormat(QImage::Format_RGB32), expected);
}

TEST(PictureRenderCommand, FailuresSayWhatWentWrong)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A complete NTSC screen: 390 cells, each with a code line and an attribute line. Since
    // nothing else is wrong with it, the font it names is what the run has to fail on.
    QFile screen(folder.filePath("lost font.kdm"));
    ASSERT_TRUE(screen.open(QIODevice::WriteOnly));
    screen.write("KRT2910\r\nNTSC\r\nnowhere.kcm\r\n");
    for (int i = 0; i < 390; ++i)
        screen.write("65\r\n0\r\n");
    // Closing writes out what QFile still holds in its buffer; copied earlier, the file could lack
    // its last cells.
    screen.close();
    // A screen naming a broken font beside it.
    ASSERT_TRUE(QFile::copy(folder.filePath("lost font.kdm"), folder.filePath("broken font.kdm")));
    // ReadWrite keeps the existing contents, where WriteOnly alone would empty the file.
    QFile named(folder.filePath("broken font.kdm"));
    ASSERT_TRUE(named.open(QIODevice::ReadWrite));
    // The font name starts at byte 15, after "KRT2910" and "NTSC" with their line ends (9 + 6
    // bytes). The new name has 11 characters like the old one, so the line end and the cells after
    // it stay where they are.
    named.seek(15);
    named.write("corrupt.kcm");
    named.close();
    QFile broken(folder.filePath("corrupt.kcm"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The first line is a valid header. The x in the place of a binary digit is what makes this a
    // format problem.
    broken.write("KRT2910\r\n0101010x\r\n");
    broken.close();
    struct Case {
        QStringList arguments;
        int exitCode;
        QString message;
    };
    // Exit code 3 stands for a file that could not be used and 2 for a wrong command line, which
    // also adds the hint to --help. A font found nowhere is reported by the bare name from the
    // screen file, while the broken one, found beside the screen, is reported with its path.
    const Case cases[] = {
        {{"render", folder.filePath("lost font.kdm"), "--out", folder.filePath("a.png")},
         3,
         "krt2910ctl: nowhere.kcm: No such file or directory\n"},
        {{"render", folder.filePath("broken font.kdm"), "--out", folder.filePath("a.png")},
         3,
         "krt2910ctl: " + folder.filePath("corrupt.kcm") + ": Format problem in Character Memory file\n"},
        {{"render", folder.filePath("absent.kdm"), "--out", folder.filePath("a.png")},
         3,
         "krt2910ctl: " + folder.filePath("absent.kdm") + ": No such file or directory\n"},
        {{"render", defaultScreen, "--font", folder.filePath("absent.kcm"), "--out", folder.filePath("a.png")},
         3,
         "krt2910ctl: " + folder.filePath("absent.kcm") + ": No such file or directory\n"},
        {{"render", defaultScreen, "--out", folder.filePath("no/such/folder.png")},
         3,
         "krt2910ctl: " + folder.filePath("no/such/folder.png") + ": cannot be written (No such file or directory)\n"},
        {{"render", defaultScreen}, 2, "krt2910ctl: render: missing --out FILE.png\nTry 'krt2910ctl --help'.\n"},
        {{"render", defaultScreen, "--out", folder.filePath("a.png"), "--background", folder.filePath("absent.jpg")},
         3,
         "krt2910ctl: " + folder.filePath("absent.jpg") + ": No such file or directory\n"},
        {{"render", defaultScreen, "--out", folder.filePath("a.png"), "--background", screen.fileName()},
         3,
         "krt2910ctl: " + screen.fileName() + ": not a PNG or JPEG picture\n"},
    };
    for (const auto& c : cases) {
        const auto run = RunProgram(CTL_PATH, c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(run.err, c.message);
    }
    // Six of the eight runs name a.png as their output. None may leave it behind, including those
    // that fail after the screen itself has been read.
    EXPECT_FALSE(QFile::exists(folder.filePath("a.png")));
}

// Through krt2910ctl, gives the kit on the port the default font and screen and switches its OSD on
// for PAL, as the Controls tab does, then renders the default screen with the further arguments.
void driveKitThenRender(const QString& port, const QStringList& renderArguments)
{
    // The deadline goes into the environment before the first command, because a child process
    // gets its environment when it starts.
    ScopedEnvironment environment;
    environment.set(ReplyDeadlineVariable, replyDeadlineValue(GenerousReplyDeadline));
    // The order matters: the OSD is switched on after the uploads, and render comes last, when the
    // kit has its final state. The render entry has no --port, which the command refuses.
    for (const QStringList& arguments : {QStringList{"--port", port, "upload-font", defaultFont},
                                         QStringList{"--port", port, "upload-display", defaultScreen},
                                         QStringList{"--port", port, "write", "0x00", "0x48"},
                                         QStringList{"render", defaultScreen} + renderArguments}) {
        const auto run = RunProgram(CTL_PATH, arguments);
        // A fatal failure in a helper returns from the helper alone. Callers therefore wrap the
        // call in ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_EQ(run.exitCode, 0) << arguments.join(' ').toStdString() << "\n" << run.err.toStdString();
    }
}

// The default font and screen uploaded to the simulator, and the OSD switched on for PAL as the
// Controls tab does: the simulator's picture is the one krt2910ctl renders from the same files.
TEST(PictureRenderCommand, SimulatorPictureMatchesTheRenderedFiles)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString simulated = folder.filePath("kit.png");
    const QString rendered = folder.filePath("files.png");
    QProcess kit;
    const QString port = startKitsimProgram(kit, KITSIM_PATH, {"--png", simulated, "--scale", "2"});
    // An empty port means the simulator did not start, and the commands would have nothing to talk
    // to.
    ASSERT_FALSE(port.isEmpty());

    ASSERT_NO_FATAL_FAILURE(driveKitThenRender(port, {"--out", rendered, "--scale", "2"}));
    const QImage expected = QImage(rendered, "PNG").convertToFormat(QImage::Format_RGB32);
    // Twice 360 by 288. Checking the size first keeps a null picture from serving as the expected
    // one.
    ASSERT_EQ(expected.size(), QSize(720, 576));
    // The simulator writes its file independently of the commands, so the last change may reach
    // the file after they have ended. Hence the wait of up to ten seconds.
    EXPECT_EQ(pictureOnceEqual(simulated, expected, 10s), expected);

    // Asks the program to end and gives it five seconds. When an earlier assertion leaves the
    // test, the QProcess destructor kills the program instead.
    kit.terminate();
    EXPECT_TRUE(kit.waitForFinished(5000));
}

// The simulator's picture and render's, both over the same picture of the user's, and render's
// over the colour bars as the renderer draws them.
TEST(PictureRenderCommand, BackgroundsUnderTheSimulatorsPictureAndRenders)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Red grows with x and green with y, so no two pixels are equal and a shifted or mirrored
    // background would show. The largest values, 79 * 3 = 237 and 59 * 4 = 236, still fit a colour
    // channel.
    QImage video(80, 60, QImage::Format_RGB32);
    for (int y = 0; y < video.height(); ++y)
        for (int x = 0; x < video.width(); ++x)
            video.setPixel(x, y, qRgb(x * 3, y * 4, 90));
    const QString videoFile = folder.filePath("video.png");
    ASSERT_TRUE(video.save(videoFile, "PNG"));
    const QString simulated = folder.filePath("kit.png");
    const QString rendered = folder.filePath("files.png");
    QProcess kit;
    const QString port = startKitsimProgram(kit, KITSIM_PATH, {"--png", simulated, "--background", videoFile});
    ASSERT_FALSE(port.isEmpty());

    ASSERT_NO_FATAL_FAILURE(driveKitThenRender(port, {"--out", rendered, "--background", videoFile}));
    const QImage expected = QImage(rendered, "PNG").convertToFormat(QImage::Format_RGB32);
    // An empty font argument selects the font named in the screen, as render does without --font.
    const auto screen = kit::readScreenFiles(defaultScreen, QString());
    ASSERT_TRUE(screen);
    kit::Background background;
    ASSERT_TRUE(kit::readBackgroundPicture(background, videoFile));
    // Ties the command to the library's own drawing; the next check ties the simulator to the
    // command. Together they show that the three agree.
    EXPECT_EQ(expected, kit::renderPicture(*screen, kit::BlinkPhase::Shown, background));
    EXPECT_EQ(pictureOnceEqual(simulated, expected, 10s), expected);
    kit.terminate();
    EXPECT_TRUE(kit.waitForFinished(5000));

    const QString barsFile = folder.filePath("bars.png");
    // The word bars selects the built-in colour bars instead of naming a picture file. No
    // simulator takes part in this check.
    const auto run = RunProgram(CTL_PATH, {"render", defaultScreen, "--out", barsFile, "--background", "bars"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(QImage(barsFile, "PNG").convertToFormat(QImage::Format_RGB32),
              kit::renderPicture(*screen, kit::BlinkPhase::Shown, {kit::Background::Kind::ColourBars, {}}));
}

}  // namespace
