/*
 * Runs the display memory and character memory uploads against a simulated kit and checks what
 * reached it. The tests write a file into a temporary folder, hand its path to the upload with an
 * open connection, and compare the frames the simulator decoded, the chip state they left and the
 * step the upload names as failed. Faults are set by frame number, counted from 1 for each started
 * simulator and including the test's own register writes, so a change in the order or number of
 * frames an upload sends moves the point that a fault hits.
 */
#include "kitsim/kit_firmware.h"
#include "tests/support/kit_on_line.h"
#include "kitsim/kit_simulator.h"
#include "tests/link/memory_file_fixtures.h"
#include "kit/link/memory_uploads.h"
#include "kit/link/register_map.h"
#include "kit/link/register_transactions.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/silent_line.h"
#include "kit/link/upload_commands.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;
using Frames = std::vector<kitsim::DecodedFrame>;
using namespace std::chrono_literals;
using Step = kit::UploadStep::Kind;

// Has the same form as an entry from flatten, command byte first, so that expected and recorded
// frames compare with ==.
Bytes registerWrite(std::uint8_t address, std::uint8_t value)
{
    return {kitsim::CMD_WRITE_REGISTER, address, value};
}

// Each frame as its command byte followed by its payload.
std::vector<Bytes> flatten(const Frames& frames)
{
    std::vector<Bytes> all;
    for (const auto& f : frames) {
        Bytes b = {f.command};
        // With the command at index 0, payload byte n stands at n + 1: in a display block the code
        // of cell i is at 1 + 2 * i and its attribute at 2 + 2 * i.
        b.insert(b.end(), f.payload.begin(), f.payload.end());
        all.push_back(b);
    }
    return all;
}

// Remembers what the progress was asked to show.
class RecordedProgress : public kit::UploadProgress {
public:
    void start(const QString& caption, int maximum) override
    {
        // Appended rather than overwritten, so that a test comparing the whole list also notices a
        // second start.
        captions.push_back(caption);
        top = maximum;
        visible = true;
    }
    void step(int position) override { positions.push_back(position); }
    void finish() override { visible = false; }

    std::vector<QString> captions;
    std::vector<int> positions;
    int top = -1;
    bool visible = false;
};

const std::chrono::milliseconds kitsLimit{kit::REPLY_TIMEOUT_MS};
// How late a delayed reply comes: past the tests' generous deadline.
constexpr int lateMs = 2 * GenerousReplyDeadline.count();

class LinkUpload : public ::testing::Test {
protected:
    // Can be called again within a test: the assignment destroys the previous simulator, and
    // frames and faults count from 1 again. The loops that do so close the connection at the end
    // of each pass.
    void startKit(kitsim::SimulatorOptions options = {}, std::chrono::milliseconds deadline = GenerousReplyDeadline)
    {
        kit = std::make_unique<kitsim::KitSimulator>(std::move(options));
        ASSERT_TRUE(kit->start());
        connection.setReplyDeadline(deadline);
        ASSERT_TRUE(connection.OpenPort(kit->portPath()));
    }

    QString screen(bool pal, const std::vector<int>& codes, const std::vector<int>& attributes)
    {
        // The name is fixed, so a second call in the same test overwrites the first screen.
        const QString path = folder.filePath("screen.kdm");
        // EXPECT and not ASSERT: a failing ASSERT returns without a value, which does not compile
        // in a function that returns a QString.
        EXPECT_TRUE(writeScreenFile(path, pal, codes, attributes));
        return path;
    }

    QString font(const FixtureFont& glyphs)
    {
        const QString path = folder.filePath("font.kcm");
        EXPECT_TRUE(writeFontFile(path, glyphs));
        return path;
    }

    // What the kit recorded, read once it took in every byte the connection sent.
    Frames recordedFrames()
    {
        kitTookAll(*kit, connection);
        return kit->frames();
    }
    kitsim::ChipState recordedChip()
    {
        kitTookAll(*kit, connection);
        return kit->state();
    }

    // Deleted with its files when the fixture goes, and gtest makes a new fixture for each test,
    // so no file carries over.
    QTemporaryDir folder;
    ui::ScriptedDialogs dialogs;
    std::unique_ptr<kitsim::KitSimulator> kit;
    // Declared after the simulator and therefore destroyed before it, so the connection is gone
    // before the kit at its other end.
    kit::PortConnection connection;
};

TEST_F(LinkUpload, ScreenWithoutHiddenCellsIsOneBlockAndOneModeWrite)
{
    startKit();
    std::vector<int> codes(480), attributes(480);
    for (int i = 0; i < 480; ++i) {
        // Runs from 0 to 254 and starts again at cell 255, so no cell holds 0xFF, the code that
        // would add register writes after the block.
        codes[i] = i % 255;
        attributes[i] = (i % 8) * 16;
    }
    ASSERT_TRUE(kit::UploadDisplayMemory(connection, screen(true, codes, attributes)));
    const auto frames = flatten(recordedFrames());
    ASSERT_EQ(frames.size(), 2u);
    // The command byte and two bytes for each of the 480 cells.
    EXPECT_EQ(frames[0].size(), 961u);
    EXPECT_EQ(frames[0][0], kitsim::CMD_DISPLAY_MEMORY);
    EXPECT_EQ(frames[1], registerWrite(kit::DMM, 0x00));
    const auto chip = recordedChip();
    for (int i = 0; i < 480; ++i) {
        ASSERT_EQ(chip.codes[i], codes[i]) << i;
        // The upload shifts the file's attribute left by one: cell 7 has 7 * 16 = 112 in the file
        // and 224 (0xE0) in the chip.
        ASSERT_EQ(chip.attributes[i], (attributes[i] << 1) & 0xFF) << i;
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(LinkUpload, HiddenCellsGoOutAsZeroAndAreWrittenAfterwards)
{
    startKit();
    std::vector<int> codes(480, 0x41), attributes(480, 0);
    // The first and the last cell, so that both ends of the block and both values of the high
    // address byte are covered.
    codes[0] = codes[479] = 0xFF;
    attributes[479] = 64;
    ASSERT_TRUE(kit::UploadDisplayMemory(connection, screen(true, codes, attributes)));
    const auto frames = flatten(recordedFrames());
    // The block, the DMM write and three writes for each of the two hidden cells: 1 + 1 + 2 * 3.
    ASSERT_EQ(frames.size(), 8u);
    EXPECT_EQ(frames[0][1], 0x00);
    EXPECT_EQ(frames[0][1 + 2 * 479], 0x00);
    // The attribute of a hidden cell still travels in the block, 64 shifted to 0x80; only its code
    // is replaced by zero.
    EXPECT_EQ(frames[0][2 + 2 * 479], 0x80);
    const std::vector<Bytes> writes(frames.begin() + 1, frames.end());
    // DMM is written once, ahead of the cells. Each cell then gets its address, high byte before
    // low, and its code last: cell 479 is 0x01DF, so DMAH takes 0x01 and DMAL 0xDF.
    EXPECT_EQ(writes, (std::vector<Bytes>{registerWrite(kit::DMM, 0x00), registerWrite(kit::DMAH, 0x00),
                                          registerWrite(kit::DMAL, 0x00), registerWrite(kit::DMDI, 0xFF),
                                          registerWrite(kit::DMAH, 0x01), registerWrite(kit::DMAL, 0xDF),
                                          registerWrite(kit::DMDI, 0xFF)}));
    const auto chip = recordedChip();
    EXPECT_EQ(chip.codes[0], 0xFF);
    EXPECT_EQ(chip.codes[479], 0xFF);
    // The later write of code 0xFF leaves the attribute that came with the block as it was.
    EXPECT_EQ(chip.attributes[479], 0x80);
}

TEST_F(LinkUpload, AttributesAreShiftedAndEscaped)
{
    startKit();
    const std::vector<int> fileAttributes = {64, 32, 16, 112, 0};
    std::vector<int> codes(390, 0x20), attributes(390, 0);
    std::copy(fileAttributes.begin(), fileAttributes.end(), attributes.begin());
    ASSERT_TRUE(kit::UploadDisplayMemory(connection, screen(false, codes, attributes)));
    const auto block = recordedFrames().at(0).payload;
    // The payload has no command byte in front, so the attributes of cells 0 to 4 stand at the odd
    // places 1 to 9.
    const Bytes sent = {block[1], block[3], block[5], block[7], block[9]};
    EXPECT_EQ(sent, (Bytes{0x80, 0x40, 0x20, 0xE0, 0x00}));
    // An NTSC screen leaves the last 90 cells empty.
    for (int i = 390; i < 480; ++i) {
        ASSERT_EQ(block[2 * i], 0) << i;
        ASSERT_EQ(block[2 * i + 1], 0) << i;
    }
    const Bytes wire = kit->received();
    // The frame is 965 bytes before escaping: start byte, two length bytes, command, 960 data
    // bytes and checksum. The attribute 0x80 of cell 0 alone makes it longer, as it goes out as
    // 0x80 0x01.
    EXPECT_GT(wire.size(), 965u);
    // An 0xAA inside a frame is escaped to 0x80 0x00, so a plain 0xAA on the wire is a start byte:
    // one for the block and one for the DMM write.
    EXPECT_EQ(std::count(wire.begin(), wire.end(), 0xAA), 2);
}

// Every frame of a display upload must be answered: the block, the DMM write and each write of
// the cells that hold 0xFF. The upload stops at the first frame without a valid reply.
TEST_F(LinkUpload, DisplayUploadFailsAtTheFirstFrameWithoutReply)
{
    std::vector<int> codes(480, 0x30), attributes(480, 0);
    codes[5] = codes[300] = 0xFF;
    // Frame 1 is the block, 2 the DMM write, 3 to 5 cell 5 and 6 to 8 cell 300.
    struct Case {
        kitsim::FaultKind kind;
        int frame;
        kit::UploadStep step;
    };
    // Frame 5 is the third write for cell 5, its DMDI, and frame 7 the second for cell 300, its
    // DMAL. A step names the cell only for the writes that belong to one, so the DMM case has
    // none.
    const Case cases[] = {
        {kitsim::FaultKind::Drop, 1, {Step::BlockUnacknowledged}},
        {kitsim::FaultKind::Corrupt, 1, {Step::BlockUnacknowledged}},
        {kitsim::FaultKind::Corrupt, 2, {Step::WriteUnacknowledged, {}, kit::DMM}},
        {kitsim::FaultKind::Drop, 5, {Step::WriteUnacknowledged, {}, kit::DMDI, 5}},
        {kitsim::FaultKind::Delay, 7, {Step::WriteUnacknowledged, {}, kit::DMAL, 300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(kit::uploadStepLine(c.step).toStdString());
        kitsim::SimulatorOptions options;
        // The last number is the delay and matters for the Delay case alone. There the reply comes
        // after twice the deadline, when the upload has already given up.
        options.faults = {{c.frame, c.kind, lateMs}};
        startKit(options);
        kit::UploadStep failedStep;
        EXPECT_FALSE(kit::UploadDisplayMemory(connection, screen(true, codes, attributes), &failedStep));
        EXPECT_EQ(failedStep, c.step);
        // Returns false only after waiting the 300 ms, which gives a wrongly sent further frame
        // time to arrive.
        EXPECT_FALSE(kit->waitForFrames(c.frame + 1, 300ms)) << "nothing is sent after the frame without reply";
        EXPECT_EQ(recordedFrames().size(), static_cast<std::size_t>(c.frame));
        connection.ClosePort();
    }
}

TEST_F(LinkUpload, DisplayUploadFailsWhenNothingAnswers)
{
    SilentLine silent;
    // No reply comes on this line, so the upload waits this deadline out in full.
    connection.setReplyDeadline(kitsLimit);
    ASSERT_TRUE(connection.OpenPort(silent.path()));
    std::vector<int> codes(480, 0x30), attributes(480, 0);
    kit::UploadStep failedStep;
    EXPECT_FALSE(kit::UploadDisplayMemory(connection, screen(true, codes, attributes), &failedStep));
    EXPECT_EQ(failedStep, kit::UploadStep{Step::BlockUnacknowledged});
    const Bytes heard = silent.heard();
    // Start bytes are the only unescaped 0xAA on the wire, so counting them counts the frames
    // without decoding them.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), 0xAA), 1) << "the block alone went out";
}

TEST_F(LinkUpload, DisplayUploadFailures)
{
    startKit();
    std::vector<int> codes(480, 0), attributes(480, 0);
    const QString good = screen(true, codes, attributes);
    const QString broken = folder.filePath("broken.kdm");
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file is closed at the end of this block, so its text is on disk before the upload
        // opens it.
        file.write("KRT2910\r\nSECAM\r\nfont.kcm\r\n");
    }
    struct Case {
        const char* what;
        QString file;
        bool open;
        bool unreadable;
    };
    const Case cases[] = {
        {"empty file name", "", true, true},
        {"missing file", folder.filePath("missing.kdm"), true, true},
        {"not a screen", broken, true, true},
        {"no port open", good, false, false},
    };
    // Each case below uses a connection of its own, so the fixture's lets go of the kit's port
    // first.
    connection.ClosePort();
    for (const auto& c : cases) {
        dialogs.clear();
        // Stays closed unless the case opens it: the last case pairs a good file with a closed
        // port and must report NoPort rather than FileUnread.
        kit::PortConnection port;
        if (c.open) {
            ASSERT_TRUE(port.OpenPort(kit->portPath()));
        }
        kit::UploadStep failedStep;
        EXPECT_FALSE(kit::UploadDisplayMemory(port, c.file, &failedStep)) << c.what;
        EXPECT_EQ(failedStep,
                  (c.unreadable ? kit::UploadStep{Step::FileUnread, c.file} : kit::UploadStep{Step::NoPort}))
            << c.what;
        EXPECT_TRUE(dialogs.shown().empty()) << c.what;
    }
    // Checked once for all cases: each of these failures has to come before the first byte is
    // sent.
    EXPECT_TRUE(kit->received().empty());
}

TEST_F(LinkUpload, FontGoesUpGlyphByGlyph)
{
    startKit();
    const FixtureFont glyphs = patternFont();
    RecordedProgress progress;
    ASSERT_TRUE(kit::UploadCharacterMemory(connection, font(glyphs), progress));
    const auto frames = flatten(recordedFrames());
    ASSERT_EQ(frames.size(), 256u);
    for (int g = 0; g < 256; ++g) {
        // Command byte, glyph number and 54 glyph bytes. Every glyph of patternFont holds 0xAA and
        // 0x80, so each of the 256 frames also goes through escaping.
        ASSERT_EQ(frames[g].size(), 56u);
        ASSERT_EQ(frames[g][0], kitsim::CMD_CHARACTER_MEMORY);
        ASSERT_EQ(frames[g][1], g);
    }
    const auto chip = recordedChip();
    for (int g = 0; g < 256; ++g)
        ASSERT_EQ(chip.glyphs[g], glyphs[g]) << g;
    EXPECT_EQ(progress.captions, std::vector<QString>{"Uploading Character Memory..."});
    // The maximum is the number of the last glyph, not the count of glyphs, so that the last step,
    // 255, fills the bar.
    EXPECT_EQ(progress.top, 255);
    ASSERT_EQ(progress.positions.size(), 256u);
    EXPECT_EQ(progress.positions.back(), 255);
    EXPECT_FALSE(progress.visible);
}

TEST_F(LinkUpload, FontUploadStopsAtTheFirstGlyphWithoutReply)
{
    kitsim::SimulatorOptions options;
    // Frames count from 1 and glyphs from 0, so the tenth frame carries glyph 9.
    options.faults = {{10, kitsim::FaultKind::Drop, 0}};
    startKit(options);
    RecordedProgress progress;
    kit::UploadStep failedStep;
    EXPECT_FALSE(kit::UploadCharacterMemory(connection, font(patternFont()), progress, &failedStep));
    const auto frames = flatten(recordedFrames());
    ASSERT_EQ(frames.size(), 10u);
    EXPECT_EQ(frames.back()[1], 9);
    EXPECT_FALSE(progress.visible);
    EXPECT_EQ(failedStep.kind, Step::GlyphUnacknowledged);
    EXPECT_EQ(failedStep.glyph, 9);
    // Drop withholds the reply, not the frame: the chip has taken glyph 9 although the upload
    // reports it as unacknowledged. Glyph 10 was never sent and is still all zero.
    EXPECT_EQ(recordedChip().glyphs[9], patternFont()[9]);
    EXPECT_EQ(recordedChip().glyphs[10], (std::array<std::uint8_t, 54>{}));
}

TEST_F(LinkUpload, FontUploadFailures)
{
    startKit();
    RecordedProgress progress;
    kit::UploadStep failedStep;
    EXPECT_FALSE(kit::UploadCharacterMemory(connection, "", progress, &failedStep));
    EXPECT_EQ(failedStep, (kit::UploadStep{Step::FileUnread, ""}));
    EXPECT_TRUE(dialogs.shown().empty());
    kit::PortConnection closed;
    dialogs.clear();
    EXPECT_FALSE(kit::UploadCharacterMemory(closed, font(patternFont()), progress));
    EXPECT_TRUE(dialogs.shown().empty());
    // Covers both failures above: the progress may start only once the font is read and the port
    // is found open.
    EXPECT_TRUE(progress.captions.empty());
    EXPECT_TRUE(kit->received().empty());
}

TEST_F(LinkUpload, FontCommandSwitchesTheOsdOffAndBack)
{
    startKit();
    // 0x48 has another bit set besides 0x08, which switches the OSD on. The expected 0x40 below
    // shows that the command clears that one bit and keeps the rest.
    ASSERT_TRUE(kit::WriteRegister(connection, kit::VM0, 0x48));
    RecordedProgress progress;
    ASSERT_TRUE(kit::runCharacterMemoryUpload(connection, font(patternFont()), progress));
    const auto frames = flatten(recordedFrames());
    // The test's own write, the read of VM0 and the write that switches the OSD off, 256 glyphs,
    // and the write that gives VM0 back.
    ASSERT_EQ(frames.size(), 1u + 2 + 256 + 1);
    EXPECT_EQ(frames[1], (Bytes{kitsim::CMD_READ_REGISTER, 0x80}));
    EXPECT_EQ(frames[2], registerWrite(kit::VM0, 0x40));
    EXPECT_EQ(frames.back(), registerWrite(kit::VM0, 0x48));
    EXPECT_EQ(recordedChip().registers[kit::VM0], 0x48);
}

TEST_F(LinkUpload, AFailedFontCommandGivesVideoMode0ItsValueBack)
{
    kitsim::SimulatorOptions options;
    // Frame 1 is the test's write, 2 the read of VM0, 3 the OSD switched off and 4 glyph 0.
    options.faults = {{4, kitsim::FaultKind::Drop, 0}};
    startKit(options);
    ASSERT_TRUE(kit::WriteRegister(connection, kit::VM0, 0x48));
    RecordedProgress progress;
    kit::UploadStep failedStep;
    EXPECT_FALSE(kit::runCharacterMemoryUpload(connection, font(patternFont()), progress, &failedStep));
    // VM0 is given back after the glyph failed, and that later, successful write must not replace
    // the step reported.
    EXPECT_EQ(failedStep.kind, Step::GlyphUnacknowledged);
    EXPECT_EQ(failedStep.glyph, 0);
    const auto frames = flatten(recordedFrames());
    // No second glyph goes out, but the write giving VM0 back still does.
    ASSERT_EQ(frames.size(), 1u + 2 + 1 + 1);
    EXPECT_EQ(frames[2], registerWrite(kit::VM0, 0x40));
    EXPECT_EQ(frames.back(), registerWrite(kit::VM0, 0x48));
    EXPECT_EQ(recordedChip().registers[kit::VM0], 0x48);
}

// A font that went up fails when VM0 given back is not acknowledged, as the chip may be left with
// its overlay off.
TEST_F(LinkUpload, AFontCommandWhoseVideoMode0GivenBackIsNotAcknowledgedFails)
{
    for (const auto kind : {kitsim::FaultKind::Drop, kitsim::FaultKind::Corrupt}) {
        kitsim::SimulatorOptions options;
        // Frame 1 is the test's write, 2 and 3 the read of VM0 and the OSD off, 4 the glyph.
        options.faults = {{5, kind, 0}};
        startKit(options, kitsLimit);
        ASSERT_TRUE(kit::WriteRegister(connection, kit::VM0, 0x0C));
        RecordedProgress progress;
        kit::UploadStep failedStep;
        // Sends glyph 65 alone, so that giving VM0 back is frame 5. With the whole font it would
        // be frame 260.
        EXPECT_FALSE(kit::runCharacterMemoryUpload(connection, font(patternFont()), {65}, progress, &failedStep));
        EXPECT_EQ(failedStep, kit::UploadStep{Step::VideoMode0NotGivenBack});
        ASSERT_TRUE(kit->waitForFrames(5, 1s));
        // The right value did reach the kit. Only its acknowledgement is missing or damaged, and
        // that is enough for the command to fail.
        EXPECT_EQ(flatten(kit->frames()).back(), registerWrite(kit::VM0, 0x0C));
        connection.ClosePort();
    }
}

TEST_F(LinkUpload, AFontFileThatCannotBeReadLeavesTheChipUntouched)
{
    startKit();
    ASSERT_TRUE(kit::WriteRegister(connection, kit::VM0, 0x48));
    const QString shortFont = folder.filePath("short.kcm");
    {
        QFile file(shortFont);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The header and a single value, far fewer than one glyph needs.
        file.write("KRT2910\r\n01010101\r\n");
    }
    for (const QString& file : {folder.filePath("missing.kcm"), shortFont}) {
        dialogs.clear();
        RecordedProgress progress;
        kit::UploadStep failedStep;
        EXPECT_FALSE(kit::runCharacterMemoryUpload(connection, file, progress, &failedStep));
        EXPECT_EQ(failedStep, (kit::UploadStep{Step::FileUnread, file}));
        EXPECT_TRUE(dialogs.texts().isEmpty()) << "the link shows nothing";
        EXPECT_TRUE(progress.captions.empty());
    }
    // The font is read before VM0 is touched, so a bad file costs neither a read of the register
    // nor a moment with the OSD off.
    EXPECT_EQ(recordedFrames().size(), 1u) << "nothing after the test's own write";
    EXPECT_EQ(recordedChip().registers[kit::VM0], 0x48);
}

// Only a value read from the chip is written back to VM0: when the read goes unanswered,
// nothing more is sent. When the OSD cannot be switched off, no glyph goes up and VM0 gets the
// value read back.
TEST_F(LinkUpload, AFontCommandNeedsVideoMode0ReadAndSwitchedOff)
{
    struct Case {
        kitsim::FaultKind kind;
        int frame;
        kit::UploadStep step;
        // The frames expected after the test's own write, in order.
        std::vector<Bytes> after;
    };
    // Frame 1 is the test's own write of VM0, 2 the command's read of it, 3 the OSD switched off.
    const Case cases[] = {
        {kitsim::FaultKind::Drop, 2, {Step::ReadUnanswered, {}, kit::VM0}, {{kitsim::CMD_READ_REGISTER, 0x80}}},
        {kitsim::FaultKind::Corrupt, 2, {Step::ReadUnanswered, {}, kit::VM0}, {{kitsim::CMD_READ_REGISTER, 0x80}}},
        {kitsim::FaultKind::Delay, 2, {Step::ReadUnanswered, {}, kit::VM0}, {{kitsim::CMD_READ_REGISTER, 0x80}}},
        {kitsim::FaultKind::Drop,
         3,
         {Step::WriteUnacknowledged, {}, kit::VM0},
         {{kitsim::CMD_READ_REGISTER, 0x80}, registerWrite(kit::VM0, 0x40), registerWrite(kit::VM0, 0x48)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(kit::uploadStepLine(c.step).toStdString());
        kitsim::SimulatorOptions options;
        options.faults = {{c.frame, c.kind, lateMs}};
        startKit(options);
        ASSERT_TRUE(kit::WriteRegister(connection, kit::VM0, 0x48));
        RecordedProgress progress;
        kit::UploadStep failedStep;
        EXPECT_FALSE(kit::runCharacterMemoryUpload(connection, font(patternFont()), progress, &failedStep));
        EXPECT_EQ(failedStep, c.step);
        // Waits for one frame more than expected, which must not come: the third when the read
        // fails, the fifth when the OSD write fails.
        EXPECT_FALSE(kit->waitForFrames(1 + c.after.size() + 1, 300ms));
        const auto frames = flatten(recordedFrames());
        EXPECT_EQ(std::vector<Bytes>(frames.begin() + 1, frames.end()), c.after);
        // In the last case the chip took 0x40 and only the reply was lost, so this holds because
        // the command wrote 0x48 back. In the others VM0 was never changed.
        EXPECT_EQ(recordedChip().registers[kit::VM0], 0x48);
        // The progress starts only after the OSD is acknowledged as off.
        EXPECT_TRUE(progress.captions.empty());
        connection.ClosePort();
    }
}

TEST_F(LinkUpload, AStoppedFontCommandEndsAfterTheGlyphInFlightAndGivesVideoMode0ItsValueBack)
{
    startKit();
    ASSERT_TRUE(kit::WriteRegister(connection, kit::VM0, 0x48));
    RecordedProgress progress;
    kit::UploadStep failedStep;
    int asked = 0;
    // Asked before each glyph: the sixth time, glyphs 0 to 4 are in the chip.
    const auto stopAfterGlyph4 = [&] { return ++asked == 6; };
    EXPECT_FALSE(
        kit::runCharacterMemoryUpload(connection, font(patternFont()), progress, &failedStep, stopAfterGlyph4));
    // The fields are kind, file, register, cell and glyph. The glyph named is the last one
    // acknowledged, not the one that was about to go.
    EXPECT_EQ(failedStep, (kit::UploadStep{Step::StoppedAfterGlyph, {}, 0, {}, 4}));
    const auto frames = flatten(recordedFrames());
    ASSERT_EQ(frames.size(), 1u + 2 + 5 + 1);
    // The first three frames are the test's write, the read and the OSD switched off, so glyph g
    // is at index 3 + g.
    EXPECT_EQ(frames[3 + 4][1], 4);
    EXPECT_EQ(frames.back(), registerWrite(kit::VM0, 0x48));
    EXPECT_EQ(recordedChip().registers[kit::VM0], 0x48);
    EXPECT_FALSE(progress.visible);
}

// A display upload waits for the block's reply, so every later reply answers its own request,
// even when the block takes a second on the line.
TEST_F(LinkUpload, AfterADisplayUploadTheNextReadGetsTheChipsOwnValue)
{
    kitsim::SimulatorOptions options;
    // The simulator takes bytes at the speed of the line, so a reply to the block that was not
    // waited for would still be outstanding when the next request goes out.
    options.paced = true;
    startKit(options);
    ASSERT_TRUE(kit::WriteRegister(connection, kit::VM0, 0x48));
    // Code 0x80 needs two bytes on the wire, which makes the block take longer.
    std::vector<int> codes(480, 0x80), attributes(480, 0);
    codes[7] = 0xFF;
    ASSERT_TRUE(kit::UploadDisplayMemory(connection, screen(true, codes, attributes)));
    std::uint8_t value = 0;
    ASSERT_TRUE(kit::ReadRegister(connection, kit::ReadAddress(kit::VM0), value));
    EXPECT_EQ(value, 0x48);
    ASSERT_TRUE(kit::ReadRegister(connection, kit::ReadAddress(kit::DMAL), value));
    // The upload wrote DMAL last for cell 7, the only hidden one. A reply left over from an
    // earlier frame would shift the answers and give another value here.
    EXPECT_EQ(value, 7);
}

TEST_F(LinkUpload, DisplayCommandUploadsTheScreen)
{
    startKit();
    std::vector<int> codes(480, 0x55), attributes(480, 16);
    ASSERT_TRUE(kit::runDisplayMemoryUpload(connection, screen(true, codes, attributes)));
    EXPECT_EQ(recordedChip().codes[200], 0x55);
    // The file's 16 shifted left by one, as in a direct call of UploadDisplayMemory.
    EXPECT_EQ(recordedChip().attributes[200], 0x20);
}

// Each step of a failed upload as the user reads it.
TEST(LinkUploadStep, EachStepIsOneSentence)
{
    // A cell left out and cell 0 are different: the DMM step has no cell and its line ends at the
    // register, while DMAL with cell 0 must still say "for cell 0".
    const struct {
        kit::UploadStep step;
        QString line;
    } cases[] = {
        {{Step::FileUnread, "/fonts/a.kcm"}, "Reading /fonts/a.kcm failed."},
        {{Step::NoPort}, "No port is open."},
        {{Step::BlockNotSent}, "Sending the display memory block failed."},
        {{Step::BlockUnacknowledged}, "The kit did not acknowledge the display memory block."},
        {{Step::WriteUnacknowledged, {}, kit::DMM}, "The kit did not acknowledge the write of DMM."},
        {{Step::WriteUnacknowledged, {}, kit::VM0}, "The kit did not acknowledge the write of VM0."},
        {{Step::WriteUnacknowledged, {}, kit::DMAH, 300},
         "The kit did not acknowledge the write of DMAH for cell 300."},
        {{Step::WriteUnacknowledged, {}, kit::DMAL, 0}, "The kit did not acknowledge the write of DMAL for cell 0."},
        {{Step::WriteUnacknowledged, {}, kit::DMDI, 5}, "The kit did not acknowledge the write of DMDI for cell 5."},
        {{Step::ReadUnanswered, {}, kit::VM0}, "The kit did not answer the read of VM0."},
        {{Step::StoppedBeforeGlyph, {}, 0, {}, 65}, "Stopped before glyph 65."},
        {{Step::StoppedAfterGlyph, {}, 0, {}, 4}, "Stopped after glyph 4."},
        {{Step::GlyphNotSent, {}, 0, {}, 9}, "Sending glyph 9 failed."},
        {{Step::GlyphUnacknowledged, {}, 0, {}, 255}, "The kit did not acknowledge glyph 255."},
        {{Step::VideoMode0NotGivenBack}, "The kit did not acknowledge VM0 given back: the OSD may be off."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kit::uploadStepLine(c.step), c.line);
}

}  // namespace
