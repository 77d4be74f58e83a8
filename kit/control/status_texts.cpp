/*
 * Turns a status register value into the four label texts, testing one bit for each of the first
 * three and a group of bits for the input format.
 */
#include "kit/control/status_texts.h"

#include "kit/chip/chip_registers.h"

#include <QCoreApplication>

namespace kit {

namespace {

QString inputFormat(std::uint8_t status)
{
    // The masked bits are compared as one value, so a combination matching neither format nor 0
    // shows ERROR.
    switch (status & kit::STAT_INPUT_MASK) {
    case kit::STAT_INPUT_NTSC:
        return "NTSC";
    case kit::STAT_INPUT_PAL:
        return "PAL";
    case 0:
        return QCoreApplication::translate("kit::Controls", "None");
    default:
        return QCoreApplication::translate("kit::Controls", "ERROR");
    }
}

}  // namespace

StatusTexts decodeStatus(std::uint8_t status)
{
    // The values fill StatusTexts by position, so their order must follow the struct's fields.
    return {
        status & kit::STAT_RESETTING ? QCoreApplication::translate("kit::Controls", "Resetting")
                                     : QCoreApplication::translate("kit::Controls", "Ready"),
        status & kit::STAT_NV_BUSY ? QCoreApplication::translate("kit::Controls", "Busy")
                                   : QCoreApplication::translate("kit::Controls", "Ready"),
        status & kit::STAT_LOSS_OF_SYNC ? QCoreApplication::translate("kit::Controls", "Yes")
                                        : QCoreApplication::translate("kit::Controls", "No"),
        inputFormat(status),
    };
}

StatusTexts unknownStatus()
{
    const QString unknown = QCoreApplication::translate("kit::Controls", "Unknown");
    return {unknown, unknown, unknown, unknown};
}

}  // namespace kit
