// A TrueType or OpenType file made into a font over a base font, as font-from-ttf and the
// character builder make it.
#include "kit/font/truetype_font.h"
#include "fuzz/input_file.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const auto base = std::make_unique<kit::CharacterPixelImage>();
    const QString path = fuzz::writeInputFile(data, size);
    static const auto made = std::make_unique<kit::FontFromFontFile>();
    (void)kit::fontFromTrueTypeFile(*made, path, *base);
    return 0;
}
