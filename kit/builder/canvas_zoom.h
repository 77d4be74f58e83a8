#pragma once

namespace kit {

// How far a canvas (the glyph list, the glyph editor, the screen grid) is zoomed: each picture
// pixel is shown as zoom x zoom screen pixels.
constexpr int MaxCanvasZoom = 8;

// The zoom a canvas starts with at the given logical DPI: one screen pixel a picture pixel up
// to 191 DPI (the size the canvases always had), two from 192 DPI, and so on.
int startZoom(double logicalDpi);

// The zoom after the given steps (positive zooms in), kept within 1 and MaxCanvasZoom.
int steppedZoom(int zoom, int steps);

// Adds a wheel turn (in eighths of a degree) to what is pending and returns the whole steps it
// makes (one a notch of 120); the rest stays pending for fine-grained wheels.
int wheelSteps(int& pending, int angleDelta);

// The picture coordinate shown at a widget coordinate along one axis. Inside the widget it is
// the pixel shown there; outside it lies outside the picture too, so that a release outside the
// widget is not taken for a click.
int pictureCoordinate(int widgetCoordinate, int zoom, int widgetLength);

}  // namespace kit
