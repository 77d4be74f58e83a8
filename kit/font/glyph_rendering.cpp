/*
 * Paints glyphs, the character list and the screen into pictures, and turns positions in them back
 * into glyphs, pixels and cells. Drawing starts from a black fill, and the pitches exceed the
 * glyph sizes, so the black left between forms the grid. Drawing, position lookups and frames
 * share the pitch constants, but the lookups' upper limits are plain numbers that must be changed
 * along with them.
 */
#include "kit/font/glyph_rendering.h"

#include <QPainter>

namespace kit {

namespace {

constexpr QRgb Gray = 0xFF808080;
constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Black = 0xFF000000;

constexpr int ListColumns = 16;
constexpr int ListPitchX = 16;
constexpr int ListPitchY = 22;
constexpr int ListOrigin = 4;
constexpr int EditorPitch = 13;
constexpr int ScreenPitchX = 13;
constexpr int ScreenPitchY = 19;
constexpr int ScreenColumns = 30;
constexpr int ZoomCellPitchX = 37;
constexpr int ZoomCellPitchY = 55;
constexpr int ZoomScale = 3;

// The temporary painter ends with this statement, so callers can then open their own; a picture
// takes one active painter at a time.
void fillAll(QImage& picture, QRgb colour)
{
    QPainter(&picture).fillRect(picture.rect(), QColor::fromRgb(colour));
}

// Fills the rectangle from (x1, y1) up to, not including, (x2, y2).
void fillRect(QPainter& painter, int x1, int y1, int x2, int y2, QRgb colour)
{
    painter.fillRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), QColor::fromRgb(colour));
}

// Squares are 12 pixels wide at a pitch of 13: column 2 covers x 27 to 38 and leaves x 39 black.
void drawZoomedGlyph(QImage& picture, const PixelCode* pixels)
{
    fillAll(picture, Black);
    QPainter painter(&picture);
    for (int x = 0; x < GlyphWidth; ++x)
        for (int y = 0; y < GlyphHeight; ++y)
            fillRect(painter, x * EditorPitch + 1, y * EditorPitch + 1, x * EditorPitch + 13, y * EditorPitch + 13,
                     pixelColour(pixels[glyphPixelIndex(x, y)]));
}

}  // namespace

QImage newPicture(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels until it is filled.
    picture.fill(Qt::black);
    return picture;
}

QRgb pixelColour(PixelCode code)
{
    switch (code) {
    case PixelCode::White:
        return White;
    case PixelCode::Black:
        return Black;
    case PixelCode::Transparent:
        break;
    }
    return Gray;
}

QImage GlyphBitmap(const CharacterPixelImage& font, std::uint8_t glyph)
{
    QImage bitmap(GlyphWidth, GlyphHeight, QImage::Format_RGB32);
    for (int y = 0; y < GlyphHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(bitmap.scanLine(y));
        for (int x = 0; x < GlyphWidth; ++x)
            line[x] = pixelColour(font[fontPixelIndex(glyph, x, y)]);
    }
    return bitmap;
}

void DrawCharacterList(QImage& picture, const CharacterPixelImage& font)
{
    fillAll(picture, Black);
    QPainter painter(&picture);
    for (int g = 0; g < GlyphCount; ++g)
        painter.drawImage(g % ListColumns * ListPitchX + ListOrigin, g / ListColumns * ListPitchY + ListOrigin,
                          GlyphBitmap(font, std::uint8_t(g)));
}

void LoadGlyphIntoEditor(QImage& picture, std::uint8_t glyph, const CharacterPixelImage& font, GlyphPixels& editBuffer)
{
    // Copied before drawing, so that the picture shows what the edit buffer holds.
    std::copy_n(font.begin() + glyph * GlyphPixelCount, GlyphPixelCount, editBuffer.begin());
    drawZoomedGlyph(picture, editBuffer.data());
}

void DrawGlyphZoom(QImage& picture, const GlyphPixels& glyph)
{
    drawZoomedGlyph(picture, glyph.data());
}

void DrawDisplayScreen(QImage& picture, DisplayCodes codes, const CharacterPixelImage& font)
{
    fillAll(picture, Black);
    QPainter painter(&picture);
    for (int i = 0; i < DisplayCellCount; ++i)
        painter.drawImage(i % ScreenColumns * ScreenPitchX + 1, i / ScreenColumns * ScreenPitchY + 1,
                          GlyphBitmap(font, codes[i]));
}

// Moves an edge cell inward so that the 3 x 3 block around it stays on the screen. The row is
// settled first, then the column: cell 0 becomes 30, then 31; cell 29 becomes 59, then 58.
int displayZoomCentre(int cell)
{
    int c = cell;
    if (c < ScreenColumns)
        c += ScreenColumns;
    if (c >= DisplayCellCount - ScreenColumns)
        c -= ScreenColumns;
    if (c % ScreenColumns == 0)
        c += 1;
    if (c % ScreenColumns == ScreenColumns - 1)
        c -= 1;
    return c;
}

void DrawDisplayZoom(QImage& picture, int cell, DisplayCodes codes, const CharacterPixelImage& font)
{
    Q_ASSERT(cell >= 0 && cell < DisplayCellCount);
    const int c = displayZoomCentre(cell);
    fillAll(picture, Black);
    QPainter painter(&picture);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // Here i counts columns and j rows: around centre 31, i = 0 and j = 0 give cell 0, and
            // i = 2 and j = 1 give cell 32.
            const std::uint8_t glyph = codes[c + (j - 1) * ScreenColumns + (i - 1)];
            for (int k = 0; k < GlyphWidth; ++k) {
                for (int l = 0; l < GlyphHeight; ++l) {
                    const int x = i * ZoomCellPitchX + k * ZoomScale + 1;
                    const int y = j * ZoomCellPitchY + l * ZoomScale + 1;
                    fillRect(painter, x, y, x + ZoomScale, y + ZoomScale,
                             pixelColour(font[fontPixelIndex(glyph, k, l)]));
                }
            }
        }
    }
}

void blankGlyphEditor(QImage& picture)
{
    QPainter painter(&picture);
    fillRect(painter, 0, 0, GlyphEditorSize.width() - 1, GlyphEditorSize.height() - 1, Gray);
}

void blankDisplayZoom(QImage& picture, QColor buttonFace)
{
    QPainter(&picture).fillRect(QRect(QPoint(0, 0), DisplayZoomSize), buttonFace);
}

// A cell starts 2 pixels before its glyph. The limits keep the result within the font: (256 - 2) /
// 16 and (352 - 2) / 22 are both 15, so the last glyph is 255.
std::optional<int> characterListGlyphAt(QPoint position)
{
    const int column = (position.x() - 2) / ListPitchX;
    const int row = (position.y() - 2) / ListPitchY;
    if (position.x() > 256 || position.y() > 352 || column < 0 || row < 0)
        return std::nullopt;
    return row * ListColumns + column;
}

// The limits are the last positions of column 11 and row 17: 155 / 13 = 11 and 233 / 13 = 17.
std::optional<QPoint> glyphEditorPixelAt(QPoint position)
{
    const int column = position.x() / EditorPitch;
    const int row = position.y() / EditorPitch;
    if (column < 0 || column >= GlyphWidth || row < 0 || row >= GlyphHeight || position.x() > 155 || position.y() > 233)
        return std::nullopt;
    return QPoint(column, row);
}

// The limits give at most column 389 / 13 = 29 and row 303 / 19 = 15, which is cell 479.
std::optional<int> displayScreenCellAt(QPoint position)
{
    const int column = position.x() / ScreenPitchX;
    const int row = position.y() / ScreenPitchY;
    if (position.x() > 389 || position.y() > 303 || column < 0 || row < 0)
        return std::nullopt;
    return row * ScreenColumns + column;
}

// Leaves 2 pixels on each side of the 12 x 18 glyph. The position is not checked against the list:
// one past the last cell gives a frame past it.
QRect characterListFrame(QPoint position)
{
    const int column = (position.x() - 2) / ListPitchX;
    const int row = (position.y() - 2) / ListPitchY;
    return QRect(column * ListPitchX + 2, row * ListPitchY + 2, 16, 22);
}

QRect characterListGlyphFrame(int glyph)
{
    // The added 2 cancels the 2 that characterListFrame takes off: glyph 17 gives (18, 24), which
    // divides back to column 1, row 1.
    return characterListFrame(QPoint(glyph % ListColumns * ListPitchX + 2, glyph / ListColumns * ListPitchY + 2));
}

// One pixel larger than the pitch both ways, so neighbouring frames share an edge, which lies on
// the black line between glyphs.
QRect displayScreenFrame(QPoint position)
{
    const int column = position.x() / ScreenPitchX;
    const int row = position.y() / ScreenPitchY;
    return QRect(column * ScreenPitchX, row * ScreenPitchY, 14, 20);
}

void drawSelectionFrame(QImage& picture, QRect frame, bool highlighted)
{
    QPainter painter(&picture);
    painter.setPen(QColor::fromRgb(highlighted ? White : Black));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen makes drawRect cover one pixel more than the rectangle's width and height;
    // the adjustment keeps the line inside the frame.
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
}

}  // namespace kit
