// The text of a screen, made into a screen of either standard.
#include "display/screen_text.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), int(size));
    QString reason;
    kit::ScreenFromText(text, kit::VideoStandard::NTSC, reason);
    kit::ScreenFromText(text, kit::VideoStandard::PAL, reason);
    return 0;
}
