#include "control/status_texts.h"

namespace kit {

namespace {

QString inputFormat(std::uint8_t status)
{
    switch (status & 0x03) {
    case 0x02: return "NTSC";
    case 0x01: return "PAL";
    case 0x00: return "None";
    default: return "ERROR";
    }
}

}  // namespace

StatusTexts DecodeStatus(std::uint8_t status)
{
    return {
        status & 0x40 ? "Resetting" : "Ready",
        status & 0x20 ? "Busy" : "Ready",
        status & 0x04 ? "Yes" : "No",
        inputFormat(status),
    };
}

StatusTexts UnknownStatus()
{
    const QString unknown = QStringLiteral("Unknown");
    return {unknown, unknown, unknown, unknown};
}

}  // namespace kit
