#include "default_font.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

#include <array>

namespace fontgen {

namespace {

using kit::GlyphHeight;
using kit::GlyphWidth;
using kit::PixelCode;

// Ink of one glyph: true where it is white.
using Ink = std::array<std::array<bool, GlyphWidth>, GlyphHeight>;

// Codes 0x80 to 0x8A: single box-drawing lines, as the four arms each one has.
enum Arm { Left = 1, Right = 2, Up = 4, Down = 8 };
constexpr int FirstBoxCode = 0x80;
constexpr std::array<int, 11> BoxArms = {
    Left | Right, Up | Down, Right | Down, Left | Down, Right | Up, Left | Up,
    Up | Down | Right, Up | Down | Left, Left | Right | Down, Left | Right | Up, Left | Right | Up | Down,
};
constexpr char32_t BoxCharacters[] = {U'─', U'│', U'┌', U'┐', U'└', U'┘', U'├', U'┤', U'┬', U'┴', U'┼'};

// Codes 0x8B to 0x8F: blocks, as the rectangle of the cell they fill (x, y, width, height).
constexpr int FirstBlockCode = 0x8B;
constexpr std::array<std::array<int, 4>, 5> Blocks = {{
    {0, 0, 12, 18}, {0, 0, 12, 9}, {0, 9, 12, 9}, {0, 0, 6, 18}, {6, 0, 6, 18},
}};
constexpr char32_t BlockCharacters[] = {U'█', U'▀', U'▄', U'▌', U'▐'};

// Codes 0x90 to 0x9B: bar graph pieces, 1 to 12 columns filled from the left.
constexpr int FirstBarCode = 0x90;
constexpr int BarCount = 12;
constexpr int BarTop = 4;
constexpr int BarHeight = 10;

// Codes 0x01 to 0x1F: arrows and symbols, rendered from the font.
constexpr char32_t Symbols[] = {
    U'←', U'↑', U'→', U'↓', U'↔', U'↕', U'▲', U'▶', U'▼', U'◀', U'•', U'°', U'±', U'µ', U'Ω', U'✓',
    U'✗', U'♪', U'♥', U'★', U'■', U'□', U'●', U'○', U'€', U'∞', U'≤', U'≥', U'≠', U'½', U'¼',
};

bool IsRenderedText(int code)
{
    return (code >= 0x01 && code <= 0x1F) || (code >= 0x21 && code <= 0x7F) || (code >= 0xA1 && code <= 0xFF);
}

void Fill(Ink& ink, int x, int y, int width, int height)
{
    for (int row = y; row < y + height; ++row)
        for (int column = x; column < x + width; ++column)
            ink[row][column] = true;
}

Ink BoxInk(int arms)
{
    Ink ink{};
    if (arms & Left)
        Fill(ink, 0, 8, 7, 2);
    if (arms & Right)
        Fill(ink, 5, 8, 7, 2);
    if (arms & Up)
        Fill(ink, 5, 0, 2, 10);
    if (arms & Down)
        Fill(ink, 5, 8, 2, 10);
    return ink;
}

// The ink of a character drawn at a pixel size with its baseline at a row, antialiased and cut at
// half coverage, its ink centred across the cell; nothing when it does not fit with its outline.
std::optional<Ink> TextInk(const QRawFont& font, char32_t character, int baseline)
{
    const QString text = QString::fromUcs4(&character, 1);
    const QVector<quint32> glyphs = font.glyphIndexesForString(text);
    if (glyphs.size() != 1 || glyphs[0] == 0)
        return std::nullopt;
    const int margin = 8;
    QImage canvas(GlyphWidth + 2 * margin, GlyphHeight + 2 * margin, QImage::Format_Grayscale8);
    canvas.fill(0);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath path = font.pathForGlyph(glyphs[0]);
    painter.translate(margin + 1, margin + baseline);
    painter.fillPath(path, Qt::white);
    painter.end();

    int left = canvas.width(), right = -1, top = canvas.height(), bottom = -1;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            if (canvas.pixelColor(x, y).red() >= 128) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0)
        return std::nullopt;
    const int width = right - left + 1;
    if (width > GlyphWidth - 2 || top < margin + 1 || bottom > margin + GlyphHeight - 2)
        return std::nullopt;
    const int shift = (GlyphWidth - width) / 2 - (left - margin);
    Ink ink{};
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            ink[y - margin][x - margin + shift] = canvas.pixelColor(x, y).red() >= 128;
    return ink;
}

// The largest rendering of the character that fits the cell with its outline.
std::optional<Ink> FittedTextInk(const QString& fontFile, char32_t character)
{
    for (int pixelSize = 15; pixelSize >= 9; --pixelSize) {
        const QRawFont font(fontFile, pixelSize, QFont::PreferFullHinting);
        for (int baseline : {13, 14, 15}) {
            if (auto ink = TextInk(font, character, baseline))
                return ink;
        }
    }
    return std::nullopt;
}

// White where the ink is, black around it (its eight neighbours within the cell), transparent
// elsewhere.
void PutOutlined(kit::CharacterPixelImage& image, int code, const Ink& ink)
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
            image[kit::FontPixelIndex(code, x, y)] = pixel;
        }
    }
}

}  // namespace

char32_t CharacterOfCode(int code)
{
    if (code >= 0x01 && code <= 0x1F)
        return Symbols[code - 0x01];
    if (code == 0x7F)
        return U'⌂';
    if ((code >= 0x20 && code <= 0x7E) || (code >= 0xA0 && code <= 0xFF))
        return char32_t(code);
    if (code >= FirstBoxCode && code < FirstBoxCode + int(BoxArms.size()))
        return BoxCharacters[code - FirstBoxCode];
    if (code >= FirstBlockCode && code < FirstBlockCode + int(Blocks.size()))
        return BlockCharacters[code - FirstBlockCode];
    return 0;
}

std::optional<std::uint8_t> CodeOfCharacter(char32_t character)
{
    for (int code = 1; code < kit::GlyphCount; ++code)
        if (CharacterOfCode(code) == character)
            return std::uint8_t(code);
    return std::nullopt;
}

std::optional<kit::CharacterPixelImage> RenderDefaultFont(const QString& fontFile)
{
    if (!QRawFont(fontFile, 15).isValid())
        return std::nullopt;
    kit::CharacterPixelImage image;
    image.fill(PixelCode::Transparent);
    for (int code = 0; code < kit::GlyphCount; ++code) {
        if (IsRenderedText(code)) {
            if (const auto ink = FittedTextInk(fontFile, CharacterOfCode(code)))
                PutOutlined(image, code, *ink);
        }
    }
    for (int i = 0; i < int(BoxArms.size()); ++i)
        PutOutlined(image, FirstBoxCode + i, BoxInk(BoxArms[i]));
    for (int i = 0; i < int(Blocks.size()); ++i) {
        Ink ink{};
        Fill(ink, Blocks[i][0], Blocks[i][1], Blocks[i][2], Blocks[i][3]);
        PutOutlined(image, FirstBlockCode + i, ink);
    }
    for (int columns = 1; columns <= BarCount; ++columns) {
        Ink ink{};
        Fill(ink, 0, BarTop, columns, BarHeight);
        PutOutlined(image, FirstBarCode + columns - 1, ink);
    }
    return image;
}

}  // namespace fontgen
