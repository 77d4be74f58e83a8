#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace ctl {

enum class Command { Detect, Read, Write, UploadDisplay, UploadFont };

// What the command line asks for.
struct Request {
    Command command = Command::Detect;
    // The port to use; empty to find the kit on every port.
    QString port;
    std::uint8_t address = 0;
    std::uint8_t value = 0;
    // The .kdm or .kcm file of an upload.
    QString file;
};

// The request of the arguments (without the program name), or nothing when they are not valid.
std::optional<Request> ParseArguments(const QStringList& arguments);

QString UsageText();

}  // namespace ctl
