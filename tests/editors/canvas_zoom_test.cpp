// How far a canvas is zoomed, and which picture pixel a widget position shows.
#include "kit/builder/canvas_zoom.h"

#include <gtest/gtest.h>

#include <vector>

namespace kit::test {
namespace {

// The zoom is the DPI divided by 96, rounded down and kept between 1 and the maximum: 191 gives 1,
// 192 gives 2, and 72 is raised to 1.
TEST(CanvasZoom, StartsAtTheWholePixelsOfTheDpi)
{
    const struct {
        double dpi;
        int zoom;
    } cases[] = {{72, 1}, {96, 1}, {120, 1}, {144, 1}, {191, 1}, {192, 2}, {288, 3}, {2000, MaxCanvasZoom}};
    for (const auto& c : cases)
        EXPECT_EQ(startZoom(c.dpi), c.zoom) << c.dpi;
}

// The steps are added first and the sum is then limited, so 1 with -5 steps stays at 1 and 20
// steps from 3 end at the maximum.
TEST(CanvasZoom, StepsStayWithinOneAndTheMaximum)
{
    const struct {
        int zoom;
        int steps;
        int after;
    } cases[] = {
        {1, 1, 2}, {2, -1, 1}, {1, -1, 1}, {1, -5, 1}, {MaxCanvasZoom, 1, MaxCanvasZoom}, {3, 20, MaxCanvasZoom},
        {4, 0, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(steppedZoom(c.zoom, c.steps), c.after) << c.zoom << " " << c.steps;
}

// A notch is 120 units. What does not fill a notch stays in `pending` for the next turn: 40 and 40
// make no step and leave 80, and 80 followed by -200 is -120, one step out with nothing left.
TEST(CanvasZoom, WheelTurnsMakeOneStepANotchAndKeepTheRest)
{
    const struct {
        const char* name;
        std::vector<int> deltas;
        int steps;
        int pending;
    } cases[] = {
        {"one notch in", {120}, 1, 0},
        {"one notch out", {-120}, -1, 0},
        {"two notches at once", {240}, 2, 0},
        {"fine wheel, half notches", {60, 60}, 1, 0},
        {"fine wheel, not a notch yet", {40, 40}, 0, 80},
        {"back and forth", {100, -100}, 0, 0},
        {"out after pending in", {80, -200}, -1, 0},
    };
    for (const auto& c : cases) {
        int pending = 0;
        int steps = 0;
        for (int delta : c.deltas)
            steps += wheelSteps(pending, delta);
        EXPECT_EQ(steps, c.steps) << c.name;
        EXPECT_EQ(pending, c.pending) << c.name;
    }
}

// The division rounds down, so at zoom 3 position -1 gives -1 and not 0, which would be a pixel of
// the picture; -4 gives -2. A position at or past the length comes back undivided: 300 of 300
// stays 300, well outside the 100 pixels.
TEST(CanvasZoom, WidgetPositionsMapToThePixelShownAndOutsideStaysOutside)
{
    const struct {
        int widget;
        int zoom;
        int length;
        int picture;
    } cases[] = {
        {0, 1, 100, 0},     {99, 1, 100, 99},   {0, 3, 300, 0},   {2, 3, 300, 0},   {3, 3, 300, 1},   {299, 3, 300, 99},
        {300, 3, 300, 300}, {450, 3, 300, 450}, {-1, 3, 300, -1}, {-3, 3, 300, -1}, {-4, 3, 300, -2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pictureCoordinate(c.widget, c.zoom, c.length), c.picture)
            << c.widget << " at zoom " << c.zoom << " of " << c.length;
}

}  // namespace
}  // namespace kit::test
