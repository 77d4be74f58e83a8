#pragma once

#include <QString>

#include <cstdint>

namespace kit {

// The four status labels of the Controls tab, as shown for a value of the status register.
struct StatusTexts {
    QString deviceStatus;
    QString nvMemoryStatus;
    QString lossOfSync;
    QString inputFormat;
};

StatusTexts decodeStatus(std::uint8_t status);

// The labels while no kit is read: nothing is known.
StatusTexts unknownStatus();

}  // namespace kit
