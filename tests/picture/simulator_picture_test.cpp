/*
 * Checks that the simulator's picture file shows the state of its chip. The first test converts a
 * hand-made state into the renderer's input; the second runs a simulator in this process, writes
 * registers over its port and, after each write, draws the picture expected from its state and
 * waits for the file to match. The last starts the simulator program with options it must refuse.
 */
#include "kit/picture/chip_picture.h"
#include "tests/support/generous_reply_deadline.h"
#include "kitsim/kit_simulator.h"
#include "tests/picture/program_runs.h"
#include "kit/link/register_transactions.h"
#include "kitsim/screen_of_chip.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using kit::test::pictureOnceEqual;

// The scaling takes the nearest pixel without smoothing, so the result can be compared exactly
// with a file the simulator enlarged by the same factor.
QImage pictureOfChip(const kitsim::ChipState& state, int scale)
{
    const QImage image = kit::renderPicture(kitsim::screenOfChip(state), kit::BlinkPhase::Shown);
    return image.scaled(image.size() * scale);
}

TEST(PictureSimulator, ChipStateBecomesThePicturesInput)
{
    // The values differ from one another, so a register copied to the wrong field would be
    // noticed. First and last entries of the rows, cells and glyphs check the ends of the arrays.
    kitsim::ChipState state;
    state.registers[0x00] = 0x48;
    state.registers[0x01] = 0x9E;
    state.registers[0x02] = 0x21;
    state.registers[0x03] = 0x0F;
    state.registers[0x04] = 0x77;  // not a picture register
    state.registers[0x10] = 0x05;
    state.registers[0x1F] = 0x0A;
    state.codes[0] = 0x41;
    state.codes[479] = 0xFF;
    // In the chip's memory the flags are the top three bits: 0x80 background, 0x40 blink, 0x20
    // invert. The last two values set lower bits and must give no flag.
    const std::uint8_t attributes[] = {0x00, 0x80, 0x40, 0x20, 0xE0, 0x10, 0x1F};
    for (int i = 0; i < 7; ++i)
        state.attributes[i] = attributes[i];
    state.glyphs[0][0] = 0x12;
    state.glyphs[255][53] = 0x34;

    const kit::ChipScreen screen = kitsim::screenOfChip(state);
    EXPECT_EQ(screen.registers.videoMode0, 0x48);
    EXPECT_EQ(screen.registers.videoMode1, 0x9E);
    EXPECT_EQ(screen.registers.horizontalOffset, 0x21);
    EXPECT_EQ(screen.registers.verticalOffset, 0x0F);
    EXPECT_EQ(screen.registers.rowBrightness[0], 0x05);
    EXPECT_EQ(screen.registers.rowBrightness[15], 0x0A);
    EXPECT_EQ(screen.cells[0].code, 0x41);
    EXPECT_EQ(screen.cells[479].code, 0xFF);
    struct Flags {
        int background, blink, invert;
    };
    const Flags flags[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}, {0, 0, 0}, {0, 0, 0}};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(screen.cells[i].attributes.background, flags[i].background) << i;
        EXPECT_EQ(screen.cells[i].attributes.blink, flags[i].blink) << i;
        EXPECT_EQ(screen.cells[i].attributes.invert, flags[i].invert) << i;
    }
    EXPECT_EQ(screen.glyphs[0], 0x12);
    // Glyphs take 54 bytes each in one flat array, so the last byte of glyph 255 is at 255 * 54 +
    // 53 = 13823.
    EXPECT_EQ(screen.glyphs[255 * 54 + 53], 0x34);
}

TEST(PictureSimulator, PictureFollowsEveryChange)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    kitsim::SimulatorOptions options;
    options.picturePath = folder.filePath("chip.png");
    options.pictureScale = 3;
    kitsim::KitSimulator kit(options);
    ASSERT_TRUE(kit.start());
    // The picture exists before anything is written to the chip, at NTSC size: 360 by 234, three
    // times enlarged.
    EXPECT_EQ(pictureOnceEqual(options.picturePath, pictureOfChip(kit.state(), 3), 10s).size(), QSize(1080, 702));

    kit::PortConnection connection;
    connection.setReplyDeadline(GenerousReplyDeadline);
    ASSERT_TRUE(connection.OpenPort(kit.portPath()));
    struct Step {
        std::uint8_t address;
        std::uint8_t value;
    };
    // The order counts: 0x05 and 0x06 choose the cell before 0x07 delivers the code, and 0x09 and
    // 0x0A choose the glyph byte before 0x0B delivers it. In 0x80 the top pair of bits is 10, a
    // white pixel.
    const Step steps[] = {
        {0x00, 0x48},                              // PAL, OSD on
        {0x05, 0x00}, {0x06, 0x21}, {0x07, 0x01},  // a code into cell 33
        {0x09, 0x01}, {0x0A, 0x00}, {0x0B, 0x80},  // a white pixel into glyph 1
        {0x02, 0x25},                              // moved right
        {0x00, 0x40},                              // OSD off
    };
    for (const Step& step : steps) {
        ASSERT_TRUE(kit::WriteRegister(connection, step.address, step.value));
        // Taken from the state after the write, so a step that changes nothing visible matches at
        // the first read.
        const QImage expected = pictureOfChip(kit.state(), 3);
        EXPECT_EQ(pictureOnceEqual(options.picturePath, expected, 10s), expected)
            << std::hex << int(step.address) << " = " << int(step.value);
    }
    kit.stop();
}

TEST(PictureSimulator, ProgramRefusesBadPictureOptions)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    struct Case {
        QStringList arguments;
        QString message;
    };
    const Case cases[] = {
        {{"--png", folder.filePath("a.png"), "--scale", "0"}, "the scale must be a whole number from 1 to 8"},
        {{"--png", folder.filePath("a.png"), "--scale", "9"}, "the scale must be a whole number from 1 to 8"},
        {{"--scale", "2"}, "--scale needs --png"},
        {{"--background", "bars"}, "--background needs --png"},
        {{"--png", folder.filePath("a.png"), "--background", folder.filePath("none.jpg")},
         "none.jpg: No such file or directory"},
        {{"--png", folder.filePath("missing/a.png")},
         "the picture cannot be written to " + folder.filePath("missing/a.png") + ": No such file or directory\n"},
    };
    for (const auto& c : cases) {
        const auto run = RunProgram(KITSIM_PATH, c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        // The message may stand among other text, so it is searched for rather than compared
        // whole.
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(folder.filePath("a.png")));
}

}  // namespace
