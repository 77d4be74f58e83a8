// A TrueType or OpenType file made into a font over a base font, as font-from-ttf and the
// character builder make it.
#include "font/truetype_font.h"
#include "input_file.h"

#include <QGuiApplication>

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The font engine needs the GUI application, never a display.
    static int argc = 1;
    static char name[] = "fuzz_truetype_font";
    static char* argv[] = {name, nullptr};
    static const bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(argc, argv);
    static const auto base = std::make_unique<kit::CharacterPixelImage>();
    Q_UNUSED(offscreen);
    const QString path = fuzz::WriteInputFile(data, size);
    QString reason;
    kit::FontFromTrueTypeFile(path, *base, reason);
    return 0;
}
