// Makes the default font and screen shipped with the program:
//   krt2910-fontgen OUTPUT_FOLDER [TRUETYPE_FONT]
// writes defaultCM.kcm and defaultDM.kdm into the folder. The same input gives the same bytes.

#include "default_font.h"
#include "default_screen.h"

#include "display/kdm_file.h"
#include "files/whole_file.h"
#include "font/kcm_file.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    kit::FailWritesPastTheFileSizeLimit();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2 || args.size() > 3) {
        std::fprintf(stderr, "Usage: krt2910-fontgen OUTPUT_FOLDER [TRUETYPE_FONT]\n");
        return 2;
    }
    const QDir folder(args[1]);
    const QString fontFile =
        args.size() == 3 ? args[2] : QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf");

    auto font = std::make_unique<kit::CharacterPixelImage>();
    if (const auto rendered = fontgen::RenderDefaultFont(fontFile)) {
        *font = *rendered;
    } else {
        std::fprintf(stderr, "krt2910-fontgen: cannot load the font %s\n", qPrintable(fontFile));
        return 1;
    }
    const kit::DisplayMemoryImage screen = fontgen::DefaultScreen();
    const auto written = [](const kit::FileResult& saved) {
        if (!saved)
            std::fprintf(stderr, "krt2910-fontgen: %s: cannot be written (%s)\n",
                         qPrintable(saved.failure().fileName), qPrintable(saved.failure().reason));
        return bool(saved);
    };
    if (!written(kit::SaveCharacterPixels(*font, folder.filePath(kit::DefaultFontFileName))))
        return 1;
    if (!written(kit::SaveDisplayMemory(screen.standard, kit::DefaultFontFileName, screen.codes, screen.attributes,
                                        folder.filePath(kit::DefaultScreenFileName))))
        return 1;
    return 0;
}
