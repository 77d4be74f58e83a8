#include "kit/font/outlined_glyphs.h"

#include <QImage>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_BBOX_H

#include <algorithm>
#include <cmath>

namespace kit {

namespace {

constexpr qreal LargestPixelSize = 15;
constexpr int SizesTried = 7;
constexpr int Baselines[] = {13, 14, 15};
constexpr int InkWidth = GlyphWidth - 2;  // the widest ink with its outline inside the cell
constexpr qreal NarrowingStep = 0.02;
constexpr qreal NarrowestScale = 0.4;
constexpr char32_t CapitalMeasured = U'H';

// A glyph drawn with its baseline on a row of the cell and its width scaled, hinted and
// antialiased by FreeType and cut at half coverage, on a canvas wide enough for any glyph of its
// pixel size.
struct DrawnGlyph {
    QImage canvas;
    int margin = 0;  // the cell's top left corner on the canvas
    QRect ink;       // in cell coordinates; empty for a glyph without ink
};

QRect inkOf(const QImage& canvas, int margin)
{
    int left = canvas.width(), right = -1, top = canvas.height(), bottom = -1;
    for (int y = 0; y < canvas.height(); ++y) {
        const uchar* line = canvas.constScanLine(y);
        for (int x = 0; x < canvas.width(); ++x) {
            if (line[x] >= 128) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom)).translated(-margin, -margin);
}

// Whether the glyph's outline, loaded into the face's slot, is larger than the canvas: such a
// glyph fits no cell and is not rendered, whatever its size.
bool outlineExceeds(FT_Outline& outline, const QImage& canvas)
{
    FT_BBox box;
    if (FT_Outline_Get_BBox(&outline, &box) != 0)
        return true;
    return (box.xMax - box.xMin) / 64 > canvas.width() || (box.yMax - box.yMin) / 64 > canvas.height();
}

// Copies the slot's bitmap onto the canvas with the glyph's origin at (x, y).
void copyBitmap(const FT_GlyphSlot slot, QImage& canvas, int x, int y)
{
    const FT_Bitmap& bitmap = slot->bitmap;
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        const int canvasY = y - slot->bitmap_top + int(row);
        if (canvasY < 0 || canvasY >= canvas.height())
            continue;
        uchar* line = canvas.scanLine(canvasY);
        const unsigned char* source = bitmap.buffer + std::ptrdiff_t(row) * bitmap.pitch;
        for (unsigned column = 0; column < bitmap.width; ++column) {
            const int canvasX = x + slot->bitmap_left + int(column);
            if (canvasX >= 0 && canvasX < canvas.width())
                line[canvasX] = source[column];
        }
    }
}

DrawnGlyph draw(FT_Face face, FT_UInt glyph, qreal pixelSize, int baseline, qreal widthScale)
{
    DrawnGlyph drawn;
    drawn.margin = 8 + int(std::ceil(2 * pixelSize));
    drawn.canvas = QImage(GlyphWidth + 2 * drawn.margin, GlyphHeight + 2 * drawn.margin, QImage::Format_Grayscale8);
    drawn.canvas.fill(0);
    const auto toFixed = [](qreal pixels) { return FT_F26Dot6(std::lround(pixels * 64)); };
    // At 72 dots per inch a point is a pixel: the width scale narrows the grid the hints snap to.
    if (FT_Set_Char_Size(face, toFixed(pixelSize * widthScale), toFixed(pixelSize), 72, 72) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_NORMAL | FT_LOAD_NO_BITMAP) != 0 ||
        face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        return drawn;
    if (outlineExceeds(face->glyph->outline, drawn.canvas)) {
        drawn.ink = QRect(-drawn.margin, -drawn.margin, drawn.canvas.width(), drawn.canvas.height());
        return drawn;
    }
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0 ||
        face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY)
        return drawn;
    copyBitmap(face->glyph, drawn.canvas, drawn.margin + 1, drawn.margin + baseline);
    drawn.ink = inkOf(drawn.canvas, drawn.margin);
    return drawn;
}

bool fitsInHeight(const QRect& ink)
{
    return ink.isEmpty() || (ink.top() >= 1 && ink.bottom() <= GlyphHeight - 2);
}

bool fitsInWidth(const QRect& ink)
{
    return ink.isEmpty() || ink.width() <= InkWidth;
}

// The ink of a drawn glyph that fits the cell with its outline, centred across the cell.
GlyphInk centredInk(const DrawnGlyph& drawn)
{
    GlyphInk ink{};
    if (drawn.ink.isEmpty())
        return ink;
    const int shift = (GlyphWidth - drawn.ink.width()) / 2 - drawn.ink.left();
    for (int y = drawn.ink.top(); y <= drawn.ink.bottom(); ++y) {
        const uchar* line = drawn.canvas.constScanLine(y + drawn.margin);
        for (int x = drawn.ink.left(); x <= drawn.ink.right(); ++x)
            ink[y][x + shift] = line[x + drawn.margin] >= 128;
    }
    return ink;
}

// The glyph drawn at a pixel size, fitted by height with the first baseline that takes it, and
// narrowed until it fits across; nothing when no baseline takes it or it would have to be
// narrowed below NarrowestScale.
std::optional<GlyphInk> inkAtSize(FT_Face face, FT_UInt glyph, qreal pixelSize)
{
    for (int baseline : Baselines) {
        const DrawnGlyph drawn = draw(face, glyph, pixelSize, baseline, 1);
        if (fitsInHeight(drawn.ink) && fitsInWidth(drawn.ink))
            return centredInk(drawn);
    }
    for (int baseline : Baselines) {
        if (!fitsInHeight(draw(face, glyph, pixelSize, baseline, 1).ink))
            continue;
        for (qreal scale = 1 - NarrowingStep; scale >= NarrowestScale; scale -= NarrowingStep) {
            const DrawnGlyph drawn = draw(face, glyph, pixelSize, baseline, scale);
            if (fitsInHeight(drawn.ink) && fitsInWidth(drawn.ink))
                return centredInk(drawn);
        }
    }
    return std::nullopt;
}

// The height in pixels of the font's capital H drawn at a pixel size; 0 when it has none.
int capitalHeight(FT_Face face, qreal pixelSize)
{
    const FT_UInt glyph = FT_Get_Char_Index(face, CapitalMeasured);
    if (glyph == 0)
        return 0;
    return draw(face, glyph, pixelSize, GlyphHeight / 2, 1).ink.height();
}

// The largest pixel size in steps of `step` at which the font's capitals are `capHeight` pixels
// tall; nothing when none is.
std::optional<qreal> pixelSizeForCapitalHeight(FT_Face face, int capHeight, qreal step)
{
    std::optional<qreal> found;
    for (qreal size = step; size <= 8 * capHeight; size += step) {
        const int height = capitalHeight(face, size);
        if (height > capHeight)
            break;
        if (height == capHeight)
            found = size;
    }
    return found;
}

// The pixel size at which the font's capitals are `capHeight` pixels tall: the largest whole
// size, else the largest in quarter pixels, else the largest at which they are lower.
qreal pixelSizeForCapitalHeight(FT_Face face, int capHeight)
{
    for (qreal step : {1.0, 0.25}) {
        if (const auto size = pixelSizeForCapitalHeight(face, capHeight, step))
            return *size;
    }
    for (int lower = capHeight - 1; lower > 0; --lower) {
        if (const auto size = pixelSizeForCapitalHeight(face, lower, 0.25))
            return *size;
    }
    return LargestPixelSize;
}

}  // namespace

struct TextGlyphRenderer::Face {
    QByteArray data;  // FreeType reads the font from these bytes while the face lives
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    ~Face()
    {
        if (face)
            FT_Done_Face(face);
        if (library)
            FT_Done_FreeType(library);
    }
};

TextGlyphRenderer::TextGlyphRenderer(const QByteArray& fontData, std::optional<int> capHeight)
    : font(std::make_unique<Face>())
{
    font->data = fontData;
    if (FT_Init_FreeType(&font->library) != 0 ||
        FT_New_Memory_Face(font->library, reinterpret_cast<const FT_Byte*>(font->data.constData()),
                           FT_Long(font->data.size()), 0, &font->face) != 0 ||
        !FT_IS_SFNT(font->face) || !FT_IS_SCALABLE(font->face)) {
        font.reset();
        return;
    }
    const qreal largest = capHeight ? pixelSizeForCapitalHeight(font->face, *capHeight) : LargestPixelSize;
    for (int step = 0; step < SizesTried && largest - step >= 1; ++step)
        sizes.push_back(largest - step);
}

TextGlyphRenderer::~TextGlyphRenderer() = default;

bool TextGlyphRenderer::isValid() const
{
    return font != nullptr;
}

std::optional<GlyphInk> TextGlyphRenderer::fittedInk(char32_t character) const
{
    if (!font)
        return std::nullopt;
    const FT_UInt glyph = FT_Get_Char_Index(font->face, character);
    if (glyph == 0)
        return std::nullopt;
    for (qreal size : sizes) {
        if (const auto ink = inkAtSize(font->face, glyph, size))
            return ink;
    }
    return std::nullopt;
}

void putOutlined(CharacterPixelImage& image, int code, const GlyphInk& ink)
{
    for (int y = 0; y < GlyphHeight; ++y) {
        for (int x = 0; x < GlyphWidth; ++x) {
            PixelCode pixel = PixelCode::Transparent;
            if (ink[y][x]) {
                pixel = PixelCode::White;
            } else {
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (y + dy >= 0 && y + dy < GlyphHeight && x + dx >= 0 && x + dx < GlyphWidth &&
                            ink[y + dy][x + dx])
                            pixel = PixelCode::Black;
            }
            image[fontPixelIndex(code, x, y)] = pixel;
        }
    }
}

}  // namespace kit
