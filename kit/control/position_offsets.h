#pragma once

#include "chip/chip_registers.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace kit {

// The OSD position offsets: HOS holds 0 to 63 around the centre 32, VOS 0 to 31 around 16.
// An offset is the register value minus its centre.
constexpr int HORIZONTAL_CENTER = krt::HOS_CENTRE;
constexpr int HORIZONTAL_MAX = krt::HOS_MASK;
constexpr int VERTICAL_CENTER = krt::VOS_CENTRE;
constexpr int VERTICAL_MAX = krt::VOS_MASK;

int HorizontalOffset(std::uint8_t registerValue);
int VerticalOffset(std::uint8_t registerValue);

// The label text of an offset, for example "-32 pixels".
QString OffsetText(int offset);

// The register value one step further from the stored offset; nothing at the limit.
std::optional<std::uint8_t> HorizontalOffsetUp(int storedOffset);
std::optional<std::uint8_t> HorizontalOffsetDown(int storedOffset);
std::optional<std::uint8_t> VerticalOffsetUp(int storedOffset);
std::optional<std::uint8_t> VerticalOffsetDown(int storedOffset);

}  // namespace kit
