/*
 * Does the arithmetic of canvas zooming: the first factor, stepping within limits, wheel turns,
 * and the way back from widget to picture coordinates.
 */
#include "kit/builder/canvas_zoom.h"

#include <algorithm>
#include <cmath>

namespace kit {

namespace {
constexpr double DesignDpi = 96;
constexpr int WheelNotch = 120;
}  // namespace

int startZoom(double logicalDpi)
{
    return std::clamp(static_cast<int>(std::floor(logicalDpi / DesignDpi + 1e-9)), 1, MaxCanvasZoom);
}

int steppedZoom(int zoom, int steps)
{
    return std::clamp(zoom + steps, 1, MaxCanvasZoom);
}

int wheelSteps(int& pending, int angleDelta)
{
    pending += angleDelta;
    const int steps = pending / WheelNotch;
    // Division truncates toward zero, so the rest keeps its sign: -150 makes -1 step and leaves
    // -30.
    pending -= steps * WheelNotch;
    return steps;
}

int pictureCoordinate(int widgetCoordinate, int zoom, int widgetLength)
{
    // Plain division would turn -1 into pixel 0. At zoom 4, -4 to -1 give -1 and -5 gives -2.
    if (widgetCoordinate < 0)
        return -1 - (-1 - widgetCoordinate) / zoom;
    if (widgetCoordinate >= widgetLength)
        return widgetCoordinate;
    return widgetCoordinate / zoom;
}

}  // namespace kit
