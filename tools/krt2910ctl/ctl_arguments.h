#pragma once

#include "kit/link/memory_uploads.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace ctl {

struct CommandEntry;

// What the command line asks for.
struct Request {
    // The command to run, or whose help is asked for; nullptr for the program's help or version.
    const CommandEntry* command = nullptr;
    bool help = false;
    bool version = false;
    // With an error, the kit program's whole message (its check-list) follows the one line.
    bool verbose = false;
    // The port to use; empty to find the kit on every port.
    QString port;
    // The command's own options by name without the dashes ("out", "font", "scale"), as given;
    // an empty value for an option without one ("ntsc").
    QMap<QString, QString> options;

    // Filled by the command's operand check.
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
    // Render: what the picture lies over ("bars" or a picture file; empty for the flat colour).
    QString background;
    // Font from a TrueType file: the font of the codes it does not draw (empty for the default).
    QString base;
    // Font from a TrueType file: the height of its capitals in pixels (--height), or as large as fits.
    std::optional<int> capHeight;
    // Screen from text: an NTSC screen instead of PAL.
    bool ntsc = false;
    // Font upload: the glyphs to send (--codes), every one unless given.
    kit::GlyphSelection glyphs = kit::allGlyphs();
};

// The command line taken apart: the request, or the one thing wrong with it ("what: reason").
struct ParsedArguments {
    std::optional<Request> request;
    QString error;
};

// Options may come before or after the command; "--" ends them. Each option at most once,
// as "--name value" or "--name=value".
ParsedArguments parseArguments(const QStringList& arguments);

}  // namespace ctl
