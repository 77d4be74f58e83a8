#pragma once

// A rectangle of screen cells taken out of a screen, to be put into one again: what Cut, Copy
// and Paste move, within the program as bytes of its own and for other programs as text lines.

#include "kit/display/display_memory_image.h"

#include <QByteArray>
#include <QRect>
#include <QString>

#include <optional>
#include <vector>

namespace kit {

// The clipboard format that carries cells with their attributes within the program.
inline const char* const CellBlockMimeType = "application/x-krt2910-cells";

struct CellBlock {
    int columns = 0;
    int rows = 0;
    // Row after row.
    std::vector<std::uint8_t> codes;
    std::vector<CellAttributes> attributes;

    bool operator==(const CellBlock&) const = default;
};

// The cells of the rectangle (columns as x, rows as y), which lies on the screen.
CellBlock copyCells(const DisplayMemoryImage& screen, QRect cells);

// The rectangle's cells blank: code 0x20 (a space, as a screen text leaves them), no attributes.
void clearCells(DisplayMemoryImage& screen, QRect cells);

// Sets an attribute flag on every cell of the rectangle: to 1, or to 0 when all have it already.
void toggleAttribute(DisplayMemoryImage& screen, QRect cells, std::uint8_t CellAttributes::*flag);

// Puts the block with its top left cell at the cell given; what lies beyond the last column or
// the standard's last row is left out. The cells written.
QRect pasteCells(DisplayMemoryImage& screen, const CellBlock& block, int cell);

// The block as the clipboard format's bytes, and back; nothing for bytes that are not a block.
QByteArray cellBlockBytes(const CellBlock& block);
std::optional<CellBlock> cellBlockFromBytes(const QByteArray& bytes);

// The block as text lines for other programs: each code its Latin-1 character, a control code
// (below 0x20, 0x7F to 0x9F) a space.
QString cellBlockText(const CellBlock& block);
// Text from another program as a block without attributes, each character the code a screen
// text gives it, short lines filled with blanks; a line end at the very end starts no row.
// Nothing, with the reason, for a character outside Latin-1 or a text of no characters.
std::optional<CellBlock> cellBlockFromText(const QString& text, QString& reason);

}  // namespace kit
