#include "font/outlined_glyphs.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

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
constexpr QChar CapitalMeasured = QLatin1Char('H');

// A glyph drawn with its baseline on a row of the cell and its width scaled, antialiased and cut
// at half coverage, on a canvas wide enough for any glyph of its pixel size.
struct DrawnGlyph {
    QImage canvas;
    int margin = 0;  // the cell's top left corner on the canvas
    QRect ink;       // in cell coordinates; empty for a glyph without ink
};

DrawnGlyph Draw(const QRawFont& font, quint32 glyph, int baseline, qreal widthScale)
{
    DrawnGlyph drawn;
    drawn.margin = 8 + int(std::ceil(2 * font.pixelSize()));
    drawn.canvas = QImage(GlyphWidth + 2 * drawn.margin, GlyphHeight + 2 * drawn.margin, QImage::Format_Grayscale8);
    drawn.canvas.fill(0);
    QPainter painter(&drawn.canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(drawn.margin + 1, drawn.margin + baseline);
    painter.scale(widthScale, 1);
    painter.fillPath(font.pathForGlyph(glyph), Qt::white);
    painter.end();

    int left = drawn.canvas.width(), right = -1, top = drawn.canvas.height(), bottom = -1;
    for (int y = 0; y < drawn.canvas.height(); ++y) {
        const uchar* line = drawn.canvas.constScanLine(y);
        for (int x = 0; x < drawn.canvas.width(); ++x) {
            if (line[x] >= 128) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
    }
    if (right >= 0)
        drawn.ink = QRect(QPoint(left, top), QPoint(right, bottom)).translated(-drawn.margin, -drawn.margin);
    return drawn;
}

bool FitsInHeight(const QRect& ink)
{
    return ink.isEmpty() || (ink.top() >= 1 && ink.bottom() <= GlyphHeight - 2);
}

bool FitsInWidth(const QRect& ink)
{
    return ink.isEmpty() || ink.width() <= InkWidth;
}

// The ink of a drawn glyph that fits the cell with its outline, centred across the cell.
GlyphInk CentredInk(const DrawnGlyph& drawn)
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

// The glyph drawn at the font's size, fitted by height with the first baseline that takes it,
// and narrowed until it fits across; nothing when no baseline takes it or it would have to be
// narrowed below NarrowestScale.
std::optional<GlyphInk> InkAtSize(const QRawFont& font, quint32 glyph)
{
    for (int baseline : Baselines) {
        const DrawnGlyph drawn = Draw(font, glyph, baseline, 1);
        if (FitsInHeight(drawn.ink) && FitsInWidth(drawn.ink))
            return CentredInk(drawn);
    }
    for (int baseline : Baselines) {
        if (!FitsInHeight(Draw(font, glyph, baseline, 1).ink))
            continue;
        for (qreal scale = 1 - NarrowingStep; scale >= NarrowestScale; scale -= NarrowingStep) {
            const DrawnGlyph drawn = Draw(font, glyph, baseline, scale);
            if (FitsInHeight(drawn.ink) && FitsInWidth(drawn.ink))
                return CentredInk(drawn);
        }
    }
    return std::nullopt;
}

// The height in pixels of the font's capital H drawn at its size.
int CapitalHeight(const QRawFont& font)
{
    const QVector<quint32> glyphs = font.glyphIndexesForString(QString(CapitalMeasured));
    if (glyphs.size() == 1 && glyphs[0] != 0)
        return Draw(font, glyphs[0], GlyphHeight / 2, 1).ink.height();
    return int(std::lround(font.capHeight()));
}

// The largest pixel size in steps of `step` at which the font's capitals are `capHeight` pixels
// tall; nothing when none is.
std::optional<qreal> PixelSizeForCapitalHeight(QRawFont& font, int capHeight, qreal step)
{
    std::optional<qreal> found;
    for (qreal size = step; size <= 8 * capHeight; size += step) {
        font.setPixelSize(size);
        const int height = CapitalHeight(font);
        if (height > capHeight)
            break;
        if (height == capHeight)
            found = size;
    }
    return found;
}

// The pixel size at which the font's capitals are `capHeight` pixels tall: the largest whole
// size, else the largest in quarter pixels, else the largest at which they are lower; 0 when the
// bytes hold no font.
qreal PixelSizeForCapitalHeight(const QByteArray& fontData, int capHeight)
{
    QRawFont font(fontData, LargestPixelSize, QFont::PreferFullHinting);
    if (!font.isValid())
        return 0;
    for (qreal step : {1.0, 0.25}) {
        if (const auto size = PixelSizeForCapitalHeight(font, capHeight, step))
            return *size;
    }
    for (int lower = capHeight - 1; lower > 0; --lower) {
        if (const auto size = PixelSizeForCapitalHeight(font, lower, 0.25))
            return *size;
    }
    return LargestPixelSize;
}

}  // namespace

TextGlyphRenderer::TextGlyphRenderer(const QByteArray& fontData, std::optional<int> capHeight)
{
    const qreal largest = capHeight ? PixelSizeForCapitalHeight(fontData, *capHeight) : LargestPixelSize;
    if (largest <= 0)
        return;
    for (int step = 0; step < SizesTried && largest - step >= 1; ++step) {
        QRawFont font(fontData, largest - step, QFont::PreferFullHinting);
        if (!font.isValid())
            break;
        sizes.push_back(font);
    }
}

bool TextGlyphRenderer::isValid() const
{
    return !sizes.empty();
}

std::optional<GlyphInk> TextGlyphRenderer::fittedInk(char32_t character) const
{
    for (const QRawFont& font : sizes) {
        const QVector<quint32> glyphs = font.glyphIndexesForString(QString::fromUcs4(&character, 1));
        if (glyphs.size() != 1 || glyphs[0] == 0)
            return std::nullopt;
        if (const auto ink = InkAtSize(font, glyphs[0]))
            return ink;
    }
    return std::nullopt;
}

void PutOutlined(CharacterPixelImage& image, int code, const GlyphInk& ink)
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
            image[FontPixelIndex(code, x, y)] = pixel;
        }
    }
}

}  // namespace kit
