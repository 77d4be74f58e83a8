// A TrueType or OpenType file made into a font over a base font, as font-from-ttf and the
// character builder make it.
#include "font/truetype_font.h"
#include "input_file.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const auto base = std::make_unique<kit::CharacterPixelImage>();
    const QString path = fuzz::WriteInputFile(data, size);
    static const auto made = std::make_unique<kit::FontFromFontFile>();
    (void)kit::FontFromTrueTypeFile(*made, path, *base);
    return 0;
}
