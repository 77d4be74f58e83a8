/*
 * Sends the display and character memories to the kit as checksummed, escaped frames and waits for
 * the reply to each. A display upload is one block followed by register writes for the cells held
 * back from it; a character upload is one frame per glyph. The functions that read files or choose
 * all glyphs end in uploadDisplayCells and uploadGlyphs. The first failure ends an upload, with no
 * retry or rollback, and is recorded in failedStep unless that is null.
 */
#include "kit/link/memory_uploads.h"

#include "kit/display/kdm_file.h"
#include "kit/font/kcm_file.h"
#include "kit/link/link_frame.h"
#include "kit/link/link_transfer.h"
#include "kit/link/register_map.h"
#include "kit/link/register_transactions.h"

#include <numeric>
#include <vector>

namespace kit {

namespace {

constexpr int cellCount = kit::PalCellCount;
constexpr int glyphSize = kit::PackedGlyphSize;
constexpr std::uint8_t hiddenCode = 0xFF;

void tell(UploadStep* failedStep, const UploadStep& step)
{
    if (failedStep)
        *failedStep = step;
}

UploadStep glyphStep(UploadStep::Kind kind, int glyph)
{
    UploadStep step{kind};
    step.glyph = glyph;
    return step;
}

// Cells are interleaved as code, then attribute: cell 5 fills bytes 10 and 11. Each attribute
// moves up one bit, so 0x03 goes out as 0x06.
auto displayBlock(const kit::CellCodes& codes, const kit::CellAttributeBytes& attributes)
{
    std::array<std::uint8_t, 2 * cellCount> cells{};
    for (int i = 0; i < cellCount; ++i) {
        cells[2 * i] = codes[i];
        cells[2 * i + 1] = static_cast<std::uint8_t>(attributes[i] << 1);
    }
    return buildFrame(CMD_DISPLAY_MEMORY, cells);
}

auto glyphFrame(const kit::CharacterMemoryImage& image, int glyph)
{
    std::array<std::uint8_t, 1 + glyphSize> payload{};
    payload[0] = static_cast<std::uint8_t>(glyph);
    // The image is packed glyph after glyph, so glyph 2 starts at 2 * glyphSize; payload byte 0
    // holds the glyph's number.
    std::copy_n(image.begin() + glyph * glyphSize, glyphSize, payload.begin() + 1);
    return buildFrame(CMD_CHARACTER_MEMORY, payload);
}

}  // namespace

bool UploadDisplayMemory(PortConnection& connection, const QString& fileName, UploadStep* failedStep)
{
    kit::CellCodes codes{};
    kit::CellAttributeBytes attributes{};
    if (!kit::ReadDisplayMemoryFile(codes, attributes, fileName)) {
        tell(failedStep, {UploadStep::Kind::FileUnread, fileName});
        return false;
    }
    return uploadDisplayCells(connection, codes, attributes, failedStep);
}

bool uploadDisplayCells(PortConnection& connection, kit::CellCodes codes, const kit::CellAttributeBytes& attributes,
                        UploadStep* failedStep)
{
    if (!connection.isOpen()) {
        tell(failedStep, {UploadStep::Kind::NoPort});
        return false;
    }
    std::vector<int> hiddenCells;
    for (int i = 0; i < cellCount; ++i) {
        if (codes[i] == hiddenCode) {
            hiddenCells.push_back(i);
            // The block carries 0 in place of the hidden code; the cell is remembered and gets
            // 0xFF afterwards by register writes. codes is a copy, so the caller's cells keep
            // their values.
            codes[i] = 0;
        }
    }
    auto frame = displayBlock(codes, attributes);
    // Written and awaited separately, not through SendFrame, so that a failure tells an unsent
    // block from an unanswered one.
    if (!writeFrame(connection, frame.bytes, frame.length)) {
        tell(failedStep, {UploadStep::Kind::BlockNotSent});
        return false;
    }
    if (!ReadReply(connection)) {
        tell(failedStep, {UploadStep::Kind::BlockUnacknowledged});
        return false;
    }
    if (!WriteRegister(connection, DMM, 0x00)) {
        tell(failedStep, {UploadStep::Kind::WriteUnacknowledged, {}, DMM});
        return false;
    }
    for (int cell : hiddenCells) {
        // The cell's address is split over two registers and set before the data: cell 300 would
        // give 1 and 44.
        const struct {
            std::uint8_t address;
            std::uint8_t value;
        } writes[] = {
            {DMAH, static_cast<std::uint8_t>(cell >> 8)},
            {DMAL, static_cast<std::uint8_t>(cell & 0xFF)},
            {DMDI, hiddenCode},
        };
        for (const auto& write : writes) {
            if (!WriteRegister(connection, write.address, write.value)) {
                tell(failedStep, {UploadStep::Kind::WriteUnacknowledged, {}, write.address, cell});
                return false;
            }
        }
    }
    return true;
}

// Yields the bytes uploadDisplayCells would write, without needing a connection; the hidden cells
// are handed back for the caller to deal with.
DisplayBlockOnLine encodeDisplayBlock(kit::CellCodes codes, const kit::CellAttributeBytes& attributes)
{
    DisplayBlockOnLine block;
    for (int i = 0; i < cellCount; ++i) {
        if (codes[i] == hiddenCode) {
            block.hiddenCells.push_back(i);
            codes[i] = 0;
        }
    }
    auto frame = displayBlock(codes, attributes);
    FillChecksum(frame.bytes, frame.length);
    const int encoded = StuffFrame(frame.bytes, frame.length);
    // The buffer has room for the worst case, so only the encoded length is kept.
    block.bytes.assign(frame.bytes.begin(), frame.bytes.begin() + encoded);
    return block;
}

std::optional<kit::CharacterMemoryImage> readFontForUpload(const QString& fileName, UploadStep* failedStep)
{
    kit::CharacterMemoryImage image{};
    if (!kit::ReadCharacterMemoryFile(image, fileName)) {
        tell(failedStep, {UploadStep::Kind::FileUnread, fileName});
        return std::nullopt;
    }
    return image;
}

bool UploadCharacterMemory(PortConnection& connection, const QString& fileName, UploadProgress& progress,
                           UploadStep* failedStep, const UploadStop& stop)
{
    // The whole file is read before anything is sent, so an unreadable one leaves the kit
    // untouched.
    const auto image = readFontForUpload(fileName, failedStep);
    return image && uploadCharacterImage(connection, *image, progress, failedStep, stop);
}

GlyphSelection allGlyphs()
{
    GlyphSelection glyphs(kit::GlyphCount);
    std::iota(glyphs.begin(), glyphs.end(), 0);
    return glyphs;
}

bool uploadCharacterImage(PortConnection& connection, const kit::CharacterMemoryImage& image, UploadProgress& progress,
                          UploadStep* failedStep, const UploadStop& stop)
{
    return uploadGlyphs(connection, image, allGlyphs(), progress, failedStep, stop);
}

bool uploadGlyphs(PortConnection& connection, const kit::CharacterMemoryImage& image, const GlyphSelection& glyphs,
                  UploadProgress& progress, UploadStep* failedStep, const UploadStop& stop)
{
    if (!connection.isOpen()) {
        tell(failedStep, {UploadStep::Kind::NoPort});
        return false;
    }
    // Steps report zero-based positions, so four glyphs run from 0 to a maximum of 3.
    progress.start("Uploading Character Memory...", static_cast<int>(glyphs.size()) - 1);
    for (std::size_t position = 0; position < glyphs.size(); ++position) {
        const int glyph = glyphs[position];
        // Asked only between glyphs, when no reply is awaited, so a stop never cuts a frame short.
        if (stop && stop()) {
            progress.finish();
            // For glyphs 5 and 9, a stop before 9 reports 5 as the last one done; a stop before 5
            // reports 5 as not yet sent.
            tell(failedStep, position ? glyphStep(UploadStep::Kind::StoppedAfterGlyph, glyphs[position - 1])
                                      : glyphStep(UploadStep::Kind::StoppedBeforeGlyph, glyph));
            return false;
        }
        auto frame = glyphFrame(image, glyph);
        if (!writeFrame(connection, frame.bytes, frame.length)) {
            // Each exit after start calls finish, as the progress form refuses to close before
            // that.
            progress.finish();
            tell(failedStep, glyphStep(UploadStep::Kind::GlyphNotSent, glyph));
            return false;
        }
        // Reported between write and reply; ReadReply starts its deadline only when called, so
        // slow drawing here does not use it up.
        progress.step(static_cast<int>(position));
        if (!ReadReply(connection)) {
            progress.finish();
            tell(failedStep, glyphStep(UploadStep::Kind::GlyphUnacknowledged, glyph));
            return false;
        }
    }
    progress.finish();
    return true;
}

}  // namespace kit
