#pragma once

#include "kit/chip/chip_registers.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace kit {

// The OSD position offsets: HOS holds 0 to 63 around the centre 32, VOS 0 to 31 around 16.
// An offset is the register value minus its centre.
constexpr int HORIZONTAL_CENTER = kit::HOS_CENTRE;
constexpr int HORIZONTAL_MAX = kit::HOS_MASK;
constexpr int VERTICAL_CENTER = kit::VOS_CENTRE;
constexpr int VERTICAL_MAX = kit::VOS_MASK;

int HorizontalOffset(std::uint8_t registerValue);
int VerticalOffset(std::uint8_t registerValue);

// The label text of an offset, for example "-32 pixels".
QString offsetText(int offset);

// The register value one step further from the stored offset; nothing at the limit.
std::optional<std::uint8_t> horizontalOffsetUp(int storedOffset);
std::optional<std::uint8_t> horizontalOffsetDown(int storedOffset);
std::optional<std::uint8_t> verticalOffsetUp(int storedOffset);
std::optional<std::uint8_t> verticalOffsetDown(int storedOffset);

}  // namespace kit
