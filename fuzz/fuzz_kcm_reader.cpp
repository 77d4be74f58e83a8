// A .kcm file read by the strict reader of the upload and by the builders' reader.
#include "font/kcm_file.h"
#include "input_file.h"
#include "silent_dialogs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static fuzz::SilentDialogs dialogs;
    const QString path = fuzz::WriteInputFile(data, size);
    static kit::CharacterMemoryImage packed;
    static kit::CharacterPixelImage pixels;
    kit::ReadCharacterMemoryFile(packed, path);
    kit::LoadCharacterPixels(pixels, path);
    return 0;
}
