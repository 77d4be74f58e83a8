// A PNG font sheet read as font-import and the character builder read it.
#include "font/font_sheet.h"
#include "input_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = fuzz::WriteInputFile(data, size);
    static kit::CharacterPixelImage font;
    (void)kit::ReadFontSheetFile(font, path);
    return 0;
}
