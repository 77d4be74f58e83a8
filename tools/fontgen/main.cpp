// Makes the default font and screen shipped with the program:
//   krt2910-fontgen FOLDER [FONT]
// writes defaultCM.kcm and defaultDM.kdm into the folder, drawn from the TrueType font. The same
// input gives the same bytes.

#include "tools/fontgen/default_font.h"
#include "tools/fontgen/default_screen.h"

#include "kit/display/kdm_file.h"
#include "kit/files/whole_file.h"
#include "kit/font/kcm_file.h"
#include "ui/text/program_command_line.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <memory>

// Renders the font and builds the screen before saving either, so a font that cannot be loaded
// leaves the folder as it was. That failure and a failed save both end with status 1 and a line on
// stderr.
int main(int argc, char** argv)
{
    kit::failWritesPastTheFileSizeLimit();
    // Qt picks its platform when the application object is made, so this has to come before it.
    // The offscreen platform needs no display server; a value already set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ui::ProgramCommandLine line("krt2910-fontgen", KRT2910_VERSION,
                                "Makes the default font and screen, defaultCM.kcm and defaultDM.kdm, in\n"
                                "FOLDER. The same input gives the same bytes.");
    line.parser.addPositionalArgument("FOLDER", "Where the two files go.");
    line.parser.addPositionalArgument("FONT", "The TrueType font the glyphs are drawn from.", "[FONT]");
    if (const auto ended = line.parse(app.arguments()))
        return *ended;
    const QStringList args = line.parser.positionalArguments();
    // The parser uses the positional arguments only to describe them in the help and does not
    // check their number.
    if (args.isEmpty() || args.size() > 2)
        return line.fail("one output folder and at most one font");
    const QDir folder(args[0]);
    const QString fontFile =
        args.size() == 2 ? args[1] : QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf");

    // Declared outside the if because rendered ends with it, while the glyphs are still needed for
    // saving.
    auto font = std::make_unique<kit::CharacterPixelImage>();
    if (const auto rendered = fontgen::renderDefaultFont(fontFile)) {
        *font = *rendered;
    } else {
        std::fprintf(stderr, "krt2910-fontgen: cannot load the font %s\n", qPrintable(fontFile));
        return 1;
    }
    const kit::DisplayMemoryImage screen = fontgen::defaultScreen();
    const auto written = [](const kit::FileResult& saved) {
        if (!saved)
            std::fprintf(stderr, "krt2910-fontgen: %s: cannot be written (%s)\n", qPrintable(saved.failure().fileName),
                         qPrintable(saved.failure().reason));
        return bool(saved);
    };
    // The font goes first; if saving the screen then fails, the font file stays in the folder.
    if (!written(kit::SaveCharacterPixels(*font, folder.filePath(kit::DefaultFontFileName))))
        return 1;
    // The screen records its font by the bare file name, without the folder.
    if (!written(kit::SaveDisplayMemory(screen.standard, kit::DefaultFontFileName, screen.codes, screen.attributes,
                                        folder.filePath(kit::DefaultScreenFileName))))
        return 1;
    return 0;
}
