#pragma once

#include "ctl_arguments.h"
#include "ctl_report.h"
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
// The files of the uploads read without touching the port, so that a bad file changes nothing.
std::optional<Failure> CheckDisplayFile(const QString& file);
std::optional<Failure> CheckFontFile(const QString& file);
std::optional<Failure> UploadDisplayFile(krt::PortConnection& connection, const QString& file);
// The stop is asked before each glyph; a stopped upload fails, without the kit's check-list.
std::optional<Failure> UploadFontFile(krt::PortConnection& connection, const QString& file,
                                      const krt::GlyphSelection& glyphs, krt::UploadProgress& progress,
                                      const krt::UploadStop& stop);

}  // namespace ctl
