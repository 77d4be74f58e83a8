/*
 * Translates the bits of one status byte into label texts, each label from its own mask.
 */
#include "control/status_texts.h"

#include "chip/chip_registers.h"

namespace kit {

namespace {

QString inputFormat(std::uint8_t status)
{
    // Masking keeps the other status bits out of the choice; a masked value that matches no case
    // reads as ERROR.
    switch (status & krt::STAT_INPUT_MASK) {
    case krt::STAT_INPUT_NTSC:
        return "NTSC";
    case krt::STAT_INPUT_PAL:
        return "PAL";
    case 0:
        return "None";
    default:
        return "ERROR";
    }
}

}  // namespace

StatusTexts DecodeStatus(std::uint8_t status)
{
    return {
        status & krt::STAT_RESETTING ? "Resetting" : "Ready",
        status & krt::STAT_NV_BUSY ? "Busy" : "Ready",
        status & krt::STAT_LOSS_OF_SYNC ? "Yes" : "No",
        inputFormat(status),
    };
}

StatusTexts UnknownStatus()
{
    const QString unknown = QStringLiteral("Unknown");
    return {unknown, unknown, unknown, unknown};
}

}  // namespace kit
