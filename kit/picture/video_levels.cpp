/*
 * Maps level indexes to per cent of nominal white, and those to grays; the table lookups are
 * unchecked, so black and white indexes must be 0 to 3.
 */
#include "kit/picture/video_levels.h"

#include <array>

namespace kit {

namespace {

constexpr std::array<int, 4> whiteLevels{120, 100, 90, 80};
constexpr std::array<int, 4> blackLevels{0, 10, 20, 30};
constexpr int grayStep = 7;
constexpr int fullScalePercent = 120;

}  // namespace

int whiteLevelPercent(int index)
{
    return whiteLevels[index];
}

int blackLevelPercent(int index)
{
    return blackLevels[index];
}

int grayLevelPercent(int index)
{
    return index * grayStep;
}

QRgb levelColour(int percent)
{
    // Adding half the divisor rounds to the nearest value: 100 % gives 25560 / 120 = 213.
    const int value = (percent * 255 + fullScalePercent / 2) / fullScalePercent;
    return qRgb(value, value, value);
}

}  // namespace kit
