#pragma once

#include "ctl_arguments.h"
#include "ctl_report.h"
#include "display/display_memory_image.h"
#include "font/character_images.h"
#include "memory_uploads.h"
#include "port_connection.h"
#include "upload_progress.h"

#include <cstdint>
#include <optional>

namespace ctl {

// The commands on the link to the kit. Each returns the exit status, after telling a failure
// on standard error.
int RunDetect(const Request& request);
int RunRead(const Request& request);
int RunWrite(const Request& request);
int RunUploadDisplay(const Request& request);
int RunUploadFont(const Request& request);

// The steps of those commands, for them and for other clients of the link: nothing on success,
// otherwise the failure as krt2910ctl tells it.

// Finds the kit on the port, or without one on every serial port in turn; the port with the
// kit stays open.
std::optional<Failure> FindKit(krt::PortConnection& connection, const QString& port);
// Opens the port, or finds the kit when none is named.
std::optional<Failure> ConnectKit(krt::PortConnection& connection, const QString& port);
std::optional<Failure> ReadKitRegister(krt::PortConnection& connection, std::uint8_t address, std::uint8_t& value);
std::optional<Failure> WriteKitRegister(krt::PortConnection& connection, std::uint8_t address, std::uint8_t value);
// A screen file's cells as the chip takes them.
struct DisplayCells {
    kit::CellCodes codes{};
    kit::CellAttributeBytes attributes{};
};

// The files of the uploads, read once without touching the port, so that a bad file changes
// nothing; the uploads then send what was read, the file named in their failure.
std::optional<Failure> ReadDisplayFile(const QString& file, DisplayCells& cells);
std::optional<Failure> ReadFontFile(const QString& file, kit::CharacterMemoryImage& image);
std::optional<Failure> UploadDisplayCells(krt::PortConnection& connection, const QString& file,
                                          const DisplayCells& cells);
// The stop is asked before each glyph; a stopped upload fails, without the kit's check-list.
std::optional<Failure> UploadFontImage(krt::PortConnection& connection, const QString& file,
                                       const kit::CharacterMemoryImage& image, const krt::GlyphSelection& glyphs,
                                       krt::UploadProgress& progress, const krt::UploadStop& stop);

}  // namespace ctl
