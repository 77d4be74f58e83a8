// A TrueType or OpenType file made into a font over a base font, as font-from-ttf and the
// character builder make it.
#include "font/truetype_font.h"
#include "input_file.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const auto base = std::make_unique<kit::CharacterPixelImage>();
    const QString path = fuzz::WriteInputFile(data, size);
    QString reason;
    kit::FontFromTrueTypeFile(path, *base, reason);
    return 0;
}
