#pragma once

#include "tools/krt2910ctl/ctl_arguments.h"
#include "tools/krt2910ctl/ctl_report.h"
#include "kit/display/display_memory_image.h"
#include "kit/font/character_images.h"
#include "kit/link/memory_uploads.h"
#include "kit/link/port_connection.h"
#include "kit/link/upload_progress.h"

#include <cstdint>
#include <optional>

namespace ctl {

// The commands on the link to the kit. Each returns the exit status, after telling a failure
// on standard error.
int runDetect(const Request& request);
int runRead(const Request& request);
int runWrite(const Request& request);
int runUploadDisplay(const Request& request);
int runUploadFont(const Request& request);

// The steps of those commands, for them and for other clients of the link: nothing on success,
// otherwise the failure as krt2910ctl tells it.

// Finds the kit on the port, or without one on every serial port in turn; the port with the
// kit stays open.
std::optional<Failure> findKit(kit::PortConnection& connection, const QString& port);
// Opens the port, or finds the kit when none is named.
std::optional<Failure> connectKit(kit::PortConnection& connection, const QString& port);
std::optional<Failure> readKitRegister(kit::PortConnection& connection, std::uint8_t address, std::uint8_t& value);
std::optional<Failure> writeKitRegister(kit::PortConnection& connection, std::uint8_t address, std::uint8_t value);
// A screen file's cells as the chip takes them.
struct DisplayCells {
    kit::CellCodes codes{};
    kit::CellAttributeBytes attributes{};
};

// The files of the uploads, read once without touching the port, so that a bad file changes
// nothing; the uploads then send what was read, the file named in their failure.
std::optional<Failure> readDisplayFile(const QString& file, DisplayCells& cells);
std::optional<Failure> readFontFile(const QString& file, kit::CharacterMemoryImage& image);
std::optional<Failure> uploadDisplayCells(kit::PortConnection& connection, const QString& file,
                                          const DisplayCells& cells);
// The stop is asked before each glyph; a stopped upload fails, without the kit's check-list.
std::optional<Failure> uploadFontImage(kit::PortConnection& connection, const QString& file,
                                       const kit::CharacterMemoryImage& image, const kit::GlyphSelection& glyphs,
                                       kit::UploadProgress& progress, const kit::UploadStop& stop);

}  // namespace ctl
