/*
 * Draws the chip's overlay over a video frame. RenderPicture takes the frame for the standard set
 * in the registers, then walks the cells row by row, with the row's two colours worked out once
 * and every cell moved by the same offset. DrawCell writes only pixels that have a colour, so the
 * frame must be in place before the first cell.
 */
#include "chip_picture.h"

#include "packed_glyphs.h"
#include "register_fields.h"
#include "video_levels.h"

#include <optional>

namespace picture {

namespace {

struct RowColours {
    QRgb white;
    QRgb black;
};

RowColours ColoursOfRow(const ChipRegisters& registers, int row)
{
    return {LevelColour(WhiteLevelPercent(WhiteLevelIndex(registers, row))),
            LevelColour(BlackLevelPercent(BlackLevelIndex(registers, row)))};
}

// The colour of a glyph pixel in a cell, or nothing where the video shows through.
std::optional<QRgb> CellPixelColour(kit::PixelCode pixel, const kit::CellAttributes& attributes, const RowColours& row,
                                    std::optional<QRgb> background)
{
    if (pixel == kit::PixelCode::Transparent)
        return background;
    // The comparison works as an exclusive or: a white pixel with invert set gives false and is
    // drawn black. Transparent pixels have already returned, so invert does not affect them.
    const bool white = (pixel == kit::PixelCode::White) != bool(attributes.invert);
    return white ? row.white : row.black;
}

void DrawCell(QImage& image, const ChipScreen& screen, int cellIndex, QPoint origin, const RowColours& row,
              BlinkPhase phase)
{
    const ScreenCell& cell = screen.cells[cellIndex];
    // Stays empty, letting the video through, unless both the cell's attribute and the registers
    // ask for gray.
    std::optional<QRgb> background;
    if (cell.attributes.background && GrayBackground(screen.registers))
        background = LevelColour(GrayLevelPercent(GrayLevelIndex(screen.registers)));
    // A hidden glyph is drawn as all transparent instead of skipping the cell, so its gray
    // background stays visible while it blinks.
    const bool glyphHidden = cell.attributes.blink && phase == BlinkPhase::Hidden;
    for (int y = 0; y < kit::GlyphHeight; ++y) {
        const int line = origin.y() + y;
        // The offset can push a cell partly or wholly off the picture. Lines and columns outside
        // are skipped, which also keeps the writes within the image's memory.
        if (line < 0 || line >= image.height())
            continue;
        // The cast needs an image with 32 bits a pixel, so VideoFrame has to supply one.
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(line));
        for (int x = 0; x < kit::GlyphWidth; ++x) {
            const int column = origin.x() + x;
            if (column < 0 || column >= image.width())
                continue;
            const kit::PixelCode pixel =
                glyphHidden ? kit::PixelCode::Transparent : PackedPixel(screen.glyphs, cell.code, x, y);
            if (const auto colour = CellPixelColour(pixel, cell.attributes, row, background))
                pixels[column] = *colour;
        }
    }
}

}  // namespace

int ScreenRows(kit::VideoStandard standard)
{
    return kit::CellCount(standard) / kit::ScreenColumns;
}

QSize PictureSize(kit::VideoStandard standard)
{
    return {kit::ScreenColumns * kit::GlyphWidth, ScreenRows(standard) * kit::GlyphHeight};
}

QImage RenderPicture(const ChipScreen& screen, BlinkPhase phase, const Background& background)
{
    const kit::VideoStandard standard = StandardOf(screen.registers);
    QImage image = VideoFrame(background, standard);
    // With the OSD off the frame is the whole picture, and the phase has no effect.
    if (!OsdEnabled(screen.registers))
        return image;
    const QPoint offset = OverlayOffset(screen.registers);
    for (int row = 0; row < ScreenRows(standard); ++row) {
        const RowColours colours = ColoursOfRow(screen.registers, row);
        for (int column = 0; column < kit::ScreenColumns; ++column) {
            const QPoint origin(column * kit::GlyphWidth + offset.x(), row * kit::GlyphHeight + offset.y());
            // Cells are stored row after row, so the index is the row times the column count, plus
            // the column.
            DrawCell(image, screen, row * kit::ScreenColumns + column, origin, colours, phase);
        }
    }
    return image;
}

}  // namespace picture
