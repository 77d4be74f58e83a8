#pragma once

#include "kit/display/display_memory_image.h"
#include "kit/font/character_images.h"
#include "kit/link/port_connection.h"
#include "kit/link/upload_progress.h"
#include "kit/link/upload_step.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace kit {

// Glyph codes 0 to 255 to upload.
using GlyphSelection = std::vector<int>;

// Every code of the font, in order.
GlyphSelection allGlyphs();

// Sends the cells of a screen to the chip in one frame (codes 0xFF as 0), then writes 0 to DMM
// and each 0xFF cell through DMAH, DMAL and DMDI. True when the kit acknowledged the block and
// every write; the upload stops at the first frame without a valid reply. On failure, failedStep
// (when given) says where the upload stopped.
bool uploadDisplayCells(PortConnection& connection, kit::CellCodes codes, const kit::CellAttributeBytes& attributes,
                        UploadStep* failedStep = nullptr);

// The same for the cells of a .kdm file; a file that cannot be read fails with the step
// FileUnread (a program that tells why reads the file itself first).
bool UploadDisplayMemory(PortConnection& connection, const QString& fileName, UploadStep* failedStep = nullptr);

// Asked before each glyph whether the upload is to stop there; never asked when empty.
using UploadStop = std::function<bool()>;

// Sends the 256 glyphs of a .kcm file, one frame each, every one waiting for its reply, under
// the progress. Stops at the first glyph without a valid reply, or before the next glyph once
// the stop is asked for.
bool UploadCharacterMemory(PortConnection& connection, const QString& fileName, UploadProgress& progress,
                           UploadStep* failedStep = nullptr, const UploadStop& stop = {});

// The display memory block as the display upload puts it on the line (codes 0xFF as 0, the
// frame checksummed and escaped), and the cells whose code is 0xFF, ascending.
struct DisplayBlockOnLine {
    std::vector<std::uint8_t> bytes;
    std::vector<int> hiddenCells;
};
DisplayBlockOnLine encodeDisplayBlock(kit::CellCodes codes, const kit::CellAttributeBytes& attributes);

// The two steps of that upload: the font read from its file (a failure is the step FileUnread),
// then its glyphs sent.
std::optional<kit::CharacterMemoryImage> readFontForUpload(const QString& fileName, UploadStep* failedStep = nullptr);
bool uploadCharacterImage(PortConnection& connection, const kit::CharacterMemoryImage& image, UploadProgress& progress,
                          UploadStep* failedStep = nullptr, const UploadStop& stop = {});
// Sends only the named glyphs of the font, in the given order, each framed and acknowledged as
// in the whole upload.
bool uploadGlyphs(PortConnection& connection, const kit::CharacterMemoryImage& image, const GlyphSelection& glyphs,
                  UploadProgress& progress, UploadStep* failedStep = nullptr, const UploadStop& stop = {});

}  // namespace kit
