/*
 * Converts register values to signed pixel offsets and works out the register value one step away.
 * A step adds the centre back to the stored offset, so that offset must come from the same axis.
 */
#include "kit/control/position_offsets.h"

#include <QCoreApplication>

namespace kit {

namespace {

// One step up is allowed below the maximum, one step down above 0, as checked on the stored offset.
std::optional<std::uint8_t> up(int storedOffset, int center, int max)
{
    // Horizontally, offset 30 is register value 62 and gives 63; offset 31 is already 63 and gives
    // nothing.
    if (storedOffset + center >= max)
        return std::nullopt;
    return static_cast<std::uint8_t>(storedOffset + center + 1);
}

std::optional<std::uint8_t> down(int storedOffset, int center)
{
    // Only the lower limit is checked here: horizontal offset -32 is register value 0, so no step
    // is left.
    if (storedOffset + center <= 0)
        return std::nullopt;
    return static_cast<std::uint8_t>(storedOffset + center - 1);
}

}  // namespace

int HorizontalOffset(std::uint8_t registerValue)
{
    return registerValue - HORIZONTAL_CENTER;
}

int VerticalOffset(std::uint8_t registerValue)
{
    return registerValue - VERTICAL_CENTER;
}

QString offsetText(int offset)
{
    return QCoreApplication::translate("kit::Controls", "%1 pixels").arg(offset);
}

std::optional<std::uint8_t> horizontalOffsetUp(int storedOffset)
{
    return up(storedOffset, HORIZONTAL_CENTER, HORIZONTAL_MAX);
}

std::optional<std::uint8_t> horizontalOffsetDown(int storedOffset)
{
    return down(storedOffset, HORIZONTAL_CENTER);
}

std::optional<std::uint8_t> verticalOffsetUp(int storedOffset)
{
    return up(storedOffset, VERTICAL_CENTER, VERTICAL_MAX);
}

std::optional<std::uint8_t> verticalOffsetDown(int storedOffset)
{
    return down(storedOffset, VERTICAL_CENTER);
}

}  // namespace kit
