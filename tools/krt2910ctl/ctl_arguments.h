#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace ctl {

enum class Command { Detect, Read, Write, UploadDisplay, UploadFont, Render, FontExport, FontImport, FontFromTtf,
                     ScreenFromText };

// What the command line asks for.
struct Request {
    Command command = Command::Detect;
    // The port to use; empty to find the kit on every port.
    QString port;
    std::uint8_t address = 0;
    std::uint8_t value = 0;
    // The .kdm or .kcm file of an upload, the .kdm file to render, or the file a font or screen
    // command reads.
    QString file;
    // Render: the font instead of the one the screen names (empty for that one).
    // Screen from text: the font name the screen file names (empty for the default font).
    QString font;
    // The file written by render and by the font and screen commands.
    QString out;
    // The scale of render's picture and of a font sheet.
    int scale = 1;
    // Font from a TrueType file: the font of the codes it does not draw (empty for the default).
    QString base;
    // Screen from text: an NTSC screen instead of PAL.
    bool ntsc = false;
};

// The request of the arguments (without the program name), or nothing when they are not valid.
std::optional<Request> ParseArguments(const QStringList& arguments);

QString UsageText();

}  // namespace ctl
