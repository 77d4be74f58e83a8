// A PNG font sheet read as font-import and the character builder read it.
#include "kit/font/font_sheet.h"
#include "fuzz/input_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = fuzz::writeInputFile(data, size);
    static kit::CharacterPixelImage font;
    (void)kit::readFontSheetFile(font, path);
    return 0;
}
