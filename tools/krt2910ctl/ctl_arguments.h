#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace ctl {

enum class Command { Detect, Read, Write, UploadDisplay, UploadFont, Render };

// What the command line asks for.
struct Request {
    Command command = Command::Detect;
    // The port to use; empty to find the kit on every port.
    QString port;
    std::uint8_t address = 0;
    std::uint8_t value = 0;
    // The .kdm or .kcm file of an upload, or the .kdm file to render.
    QString file;
    // Render: the font instead of the one the screen names (empty for that one), the PNG file
    // to write and the picture's scale.
    QString font;
    QString out;
    int scale = 1;
};

// The request of the arguments (without the program name), or nothing when they are not valid.
std::optional<Request> ParseArguments(const QStringList& arguments);

QString UsageText();

}  // namespace ctl
