/*
 * Paints the chip's cells over a video frame that videoFrame makes. renderPicture reads the
 * standard and offsets from the registers, works out the colours once per row and calls drawCell
 * for the row's 30 cells. drawCell decodes one glyph from packed memory and asks cellPixelColour
 * about each pixel that falls inside the frame.
 */
#include "kit/picture/chip_picture.h"

#include "kit/picture/packed_glyphs.h"
#include "kit/picture/register_fields.h"
#include "kit/picture/video_levels.h"

#include <optional>

namespace kit {

namespace {

struct RowColours {
    QRgb white;
    QRgb black;
};

RowColours coloursOfRow(const ChipRegisters& registers, int row)
{
    return {levelColour(whiteLevelPercent(whiteLevelIndex(registers, row))),
            levelColour(blackLevelPercent(blackLevelIndex(registers, row)))};
}

// The colour of a glyph pixel in a cell, or nothing where the video shows through.
std::optional<QRgb> cellPixelColour(kit::PixelCode pixel, const kit::CellAttributes& attributes, const RowColours& row,
                                    std::optional<QRgb> background)
{
    if (pixel == kit::PixelCode::Transparent)
        return background;
    // The comparison works as an exclusive or: with invert set, a white pixel gives true != true,
    // so black, and a black one gives false != true, so white. Transparent pixels have already
    // returned, so inverting does not touch them.
    const bool white = (pixel == kit::PixelCode::White) != bool(attributes.invert);
    return white ? row.white : row.black;
}

void drawCell(QImage& image, const ChipScreen& screen, int cellIndex, QPoint origin, const RowColours& row,
              BlinkPhase phase)
{
    const ScreenCell& cell = screen.cells[cellIndex];
    std::optional<QRgb> background;
    if (cell.attributes.background && GrayBackground(screen.registers))
        background = levelColour(grayLevelPercent(grayLevelIndex(screen.registers)));
    // A hidden glyph counts as transparent throughout, so the cell still shows its gray background
    // if it has one.
    const bool glyphHidden = cell.attributes.blink && phase == BlinkPhase::Hidden;
    for (int y = 0; y < kit::GlyphHeight; ++y) {
        const int line = origin.y() + y;
        if (line < 0 || line >= image.height())
            continue;
        // Relies on videoFrame giving an image of 32 bits a pixel.
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(line));
        for (int x = 0; x < kit::GlyphWidth; ++x) {
            const int column = origin.x() + x;
            if (column < 0 || column >= image.width())
                continue;
            const kit::PixelCode pixel =
                glyphHidden ? kit::PixelCode::Transparent : packedPixel(screen.glyphs, cell.code, x, y);
            if (const auto colour = cellPixelColour(pixel, cell.attributes, row, background))
                pixels[column] = *colour;
        }
    }
}

}  // namespace

int screenRows(kit::VideoStandard standard)
{
    // A PAL screen of 480 cells gives 480 / 30 = 16 rows.
    return kit::CellCount(standard) / kit::ScreenColumns;
}

QSize pictureSize(kit::VideoStandard standard)
{
    return {kit::ScreenColumns * kit::GlyphWidth, screenRows(standard) * kit::GlyphHeight};
}

QImage renderPicture(const ChipScreen& screen, BlinkPhase phase, const Background& background)
{
    const kit::VideoStandard standard = standardOf(screen.registers);
    QImage image = videoFrame(background, standard);
    if (!osdEnabled(screen.registers))
        return image;
    const QPoint offset = overlayOffset(screen.registers);
    for (int row = 0; row < screenRows(standard); ++row) {
        const RowColours colours = coloursOfRow(screen.registers, row);
        for (int column = 0; column < kit::ScreenColumns; ++column) {
            const QPoint origin(column * kit::GlyphWidth + offset.x(), row * kit::GlyphHeight + offset.y());
            drawCell(image, screen, row * kit::ScreenColumns + column, origin, colours, phase);
        }
    }
    return image;
}

}  // namespace kit
