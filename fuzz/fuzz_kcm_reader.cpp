// A .kcm file read by the strict reader of the upload and by the builders' reader.
#include "kit/font/kcm_file.h"
#include "fuzz/input_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = fuzz::writeInputFile(data, size);
    static kit::CharacterMemoryImage packed;
    static kit::CharacterPixelImage pixels;
    (void)kit::ReadCharacterMemoryFile(packed, path);
    (void)kit::LoadCharacterPixels(pixels, path);
    return 0;
}
