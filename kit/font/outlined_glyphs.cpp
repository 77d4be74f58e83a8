#include "font/outlined_glyphs.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace kit {

namespace {

constexpr int LargestPixelSize = 15;
constexpr int SmallestPixelSize = 9;
constexpr int Baselines[] = {13, 14, 15};

// The ink of a glyph drawn with its baseline at a row, antialiased and cut at half coverage, its
// ink centred across the cell; false when it does not fit with its outline.
bool TextInk(const QRawFont& font, quint32 glyph, int baseline, GlyphInk& ink)
{
    const int margin = 8;
    QImage canvas(GlyphWidth + 2 * margin, GlyphHeight + 2 * margin, QImage::Format_Grayscale8);
    canvas.fill(0);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath path = font.pathForGlyph(glyph);
    painter.translate(margin + 1, margin + baseline);
    painter.fillPath(path, Qt::white);
    painter.end();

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
    ink = {};
    if (right < 0)
        return true;
    const int width = right - left + 1;
    if (width > GlyphWidth - 2 || top < margin + 1 || bottom > margin + GlyphHeight - 2)
        return false;
    const int shift = (GlyphWidth - width) / 2 - (left - margin);
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            ink[y - margin][x - margin + shift] = canvas.constScanLine(y)[x] >= 128;
    return true;
}

}  // namespace

TextGlyphRenderer::TextGlyphRenderer(const QByteArray& fontData)
{
    for (int pixelSize = LargestPixelSize; pixelSize >= SmallestPixelSize; --pixelSize) {
        QRawFont font(fontData, pixelSize, QFont::PreferFullHinting);
        if (!font.isValid())
            break;
        sizes.push_back(font);
    }
}

bool TextGlyphRenderer::isValid() const
{
    return sizes.size() == LargestPixelSize - SmallestPixelSize + 1;
}

std::optional<GlyphInk> TextGlyphRenderer::fittedInk(char32_t character) const
{
    for (const QRawFont& font : sizes) {
        const QVector<quint32> glyphs = font.glyphIndexesForString(QString::fromUcs4(&character, 1));
        if (glyphs.size() != 1 || glyphs[0] == 0)
            return std::nullopt;
        for (int baseline : Baselines) {
            GlyphInk ink;
            if (TextInk(font, glyphs[0], baseline, ink))
                return ink;
        }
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
