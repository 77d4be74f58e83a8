// The text of a screen, made into a screen of either standard.
#include "kit/display/screen_text.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), int(size));
    kit::DisplayMemoryImage screen;
    (void)kit::screenFromText(screen, text, kit::VideoStandard::NTSC, QString());
    (void)kit::screenFromText(screen, text, kit::VideoStandard::PAL, QString());
    return 0;
}
