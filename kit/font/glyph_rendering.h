#pragma once

// How the builders draw glyphs, and which glyph, pixel or cell a pointer position is on.
// Each drawing paints into a QImage of its picture's exact size (see the sizes below): first
// the whole area, then every item, so nothing earlier survives.

#include "kit/font/character_images.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <optional>
#include <span>

namespace kit {

constexpr int DisplayCellCount = 480;
using DisplayCodes = std::span<const std::uint8_t, DisplayCellCount>;

// The pictures, each the size of its image control.
constexpr QSize CharacterListSize{260, 356};
constexpr QSize GlyphEditorSize{157, 235};
constexpr QSize DisplayScreenSize{391, 305};
constexpr QSize DisplayZoomSize{112, 166};

// A new picture of the size, ready to draw into.
QImage newPicture(QSize size);

// The colour a pixel is drawn with: gray, white or black.
QRgb pixelColour(PixelCode code);

// The 12 x 18 picture of glyph g of the font, one picture pixel a glyph pixel.
QImage GlyphBitmap(const CharacterPixelImage& font, std::uint8_t glyph);

// All 256 glyphs, 16 a row, glyph (row * 16 + column) at (column * 16 + 4, row * 22 + 4).
void DrawCharacterList(QImage& picture, const CharacterPixelImage& font);

// The glyph zoomed, each pixel a 12 x 12 square on a one-pixel black grid, and its pixels
// copied into the edit buffer.
void LoadGlyphIntoEditor(QImage& picture, std::uint8_t glyph, const CharacterPixelImage& font, GlyphPixels& editBuffer);

// The edit buffer zoomed as LoadGlyphIntoEditor draws it.
void DrawGlyphZoom(QImage& picture, const GlyphPixels& glyph);

// All 480 cells, 30 a row, cell i at ((i mod 30) * 13 + 1, (i / 30) * 19 + 1).
void DrawDisplayScreen(QImage& picture, DisplayCodes codes, const CharacterPixelImage& font);

// The centre cell of the 3 x 3 block the zoom shows around a cell: never in the first or last
// row (of 16) or column.
int displayZoomCentre(int cell);

// The 3 x 3 cells around displayZoomCentre(cell), each glyph pixel a 3 x 3 square. cell: 0 to 479.
void DrawDisplayZoom(QImage& picture, int cell, DisplayCodes codes, const CharacterPixelImage& font);

// The blank editor: gray except for its last pixel column and row, which keep their colour.
void blankGlyphEditor(QImage& picture);

// The blank zoom: all in the given colour (the system's button face).
void blankDisplayZoom(QImage& picture, QColor buttonFace);

// The item under a pointer position on each picture; nothing outside the items.
std::optional<int> characterListGlyphAt(QPoint position);
std::optional<QPoint> glyphEditorPixelAt(QPoint position);  // (column, row) of the glyph pixel
std::optional<int> displayScreenCellAt(QPoint position);

// The selection frames, placed from the pointer position that selected the item. A frame is
// drawn white to highlight the item and black to take the highlight away.
QRect characterListFrame(QPoint position);
// The frame of a glyph of the character list by its code.
QRect characterListGlyphFrame(int glyph);
QRect displayScreenFrame(QPoint position);
void drawSelectionFrame(QImage& picture, QRect frame, bool highlighted);

}  // namespace kit
