/*
 * Copies, clears, flags and pastes rectangles of screen cells, and converts a copied block to and
 * from bytes or plain text. Screen cells are numbered row by row with ScreenColumns to a row,
 * while a block uses its own width as the row length. The byte form keeps the attributes; the text
 * form carries only the codes. Both readers return nothing for input they refuse, and pasteCells
 * cuts off whatever does not fit.
 */
#include "kit/display/cell_block.h"

#include "kit/display/screen_text.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace kit {

namespace {

// The bytes' first four: the format's mark and version.
const QByteArray BlockMark = "KC1\n";

// The ranges are 0x00 to 0x1F and 0x7F to 0x9F. Codes such as a line feed would otherwise break a
// row when written as text.
bool isControlCode(std::uint8_t code)
{
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

// QRect's right and bottom are the last cells inside it, hence the <=. An empty rectangle visits
// nothing. The cells are not checked against the screen, so the caller must pass a rectangle that
// lies on it.
template <typename Visit>
void forEachCell(QRect cells, Visit visit)
{
    for (int row = cells.top(); row <= cells.bottom(); ++row)
        for (int column = cells.left(); column <= cells.right(); ++column)
            visit(row * ScreenColumns + column);
}

}  // namespace

CellBlock copyCells(const DisplayMemoryImage& screen, QRect cells)
{
    CellBlock block{cells.width(), cells.height(), {}, {}};
    forEachCell(cells, [&](int cell) {
        block.codes.push_back(screen.codes[cell]);
        block.attributes.push_back(screen.attributes[cell]);
    });
    return block;
}

void clearCells(DisplayMemoryImage& screen, QRect cells)
{
    forEachCell(cells, [&](int cell) {
        screen.codes[cell] = ' ';
        screen.attributes[cell] = CellAttributes{};
    });
}

void toggleAttribute(DisplayMemoryImage& screen, QRect cells, std::uint8_t CellAttributes::*flag)
{
    // Two passes, because the new value depends on all the cells: flags 1, 0, 1 become 1, 1, 1,
    // and a second call makes them all 0.
    bool all = true;
    forEachCell(cells, [&](int cell) { all = all && screen.attributes[cell].*flag; });
    forEachCell(cells, [&](int cell) { screen.attributes[cell].*flag = all ? 0 : 1; });
}

QRect pasteCells(DisplayMemoryImage& screen, const CellBlock& block, int cell)
{
    const int rows = CellCount(screen.standard) / ScreenColumns;
    const int left = cell % ScreenColumns;
    const int top = cell / ScreenColumns;
    // A block 5 columns wide pasted 3 columns before the right edge writes 3 columns. The source
    // index still steps by the full 5, so the next row starts at the right cell.
    const int columns = std::min(block.columns, ScreenColumns - left);
    const int height = std::min(block.rows, rows - top);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < columns; ++column) {
            const int from = row * block.columns + column;
            const int to = (top + row) * ScreenColumns + left + column;
            screen.codes[to] = block.codes[from];
            screen.attributes[to] = block.attributes[from];
        }
    // The rectangle actually written, empty if nothing fitted.
    return QRect(left, top, std::max(columns, 0), std::max(height, 0));
}

QByteArray cellBlockBytes(const CellBlock& block)
{
    QByteArray bytes = BlockMark;
    // Each dimension takes a single byte, so neither may exceed 255.
    bytes.append(char(block.columns)).append(char(block.rows));
    for (std::size_t i = 0; i < block.codes.size(); ++i) {
        const CellAttributes& flags = block.attributes[i];
        bytes.append(char(block.codes[i]));
        bytes.append(char((flags.background ? BackgroundBit : 0) | (flags.blink ? BlinkBit : 0) |
                          (flags.invert ? InvertBit : 0)));
    }
    return bytes;
}

std::optional<CellBlock> cellBlockFromBytes(const QByteArray& bytes)
{
    if (!bytes.startsWith(BlockMark) || bytes.size() < BlockMark.size() + 2)
        return std::nullopt;
    CellBlock block;
    block.columns = static_cast<unsigned char>(bytes[BlockMark.size()]);
    block.rows = static_cast<unsigned char>(bytes[BlockMark.size() + 1]);
    const int cells = block.columns * block.rows;
    // The length must match exactly: a block of 2 by 3 cells needs 4 + 2 + 12 = 18 bytes. Checking
    // this first keeps the loop's reads inside the array.
    if (cells == 0 || block.columns > ScreenColumns || cells > PalCellCount ||
        bytes.size() != BlockMark.size() + 2 + 2 * cells)
        return std::nullopt;
    for (int i = 0; i < cells; ++i) {
        const auto code = static_cast<std::uint8_t>(bytes[BlockMark.size() + 2 + 2 * i]);
        const auto flags = static_cast<std::uint8_t>(bytes[BlockMark.size() + 3 + 2 * i]);
        block.codes.push_back(code);
        block.attributes.push_back({std::uint8_t(flags & BackgroundBit ? 1 : 0), std::uint8_t(flags & BlinkBit ? 1 : 0),
                                    std::uint8_t(flags & InvertBit ? 1 : 0)});
    }
    return block;
}

QString cellBlockText(const CellBlock& block)
{
    QStringList lines;
    for (int row = 0; row < block.rows; ++row) {
        QString line;
        for (int column = 0; column < block.columns; ++column) {
            const std::uint8_t code = block.codes[row * block.columns + column];
            line += QChar(isControlCode(code) ? ' ' : char16_t(code));
        }
        lines << line;
    }
    return lines.join('\n') + '\n';
}

std::optional<CellBlock> cellBlockFromText(const QString& text, QString& reason)
{
    QString unified = text;
    // The pair goes first; otherwise one Windows line end would count as two breaks.
    unified.replace("\r\n", "\n").replace('\r', '\n');
    // Removes one final break only, the one cellBlockText adds, so further empty lines at the end
    // remain rows.
    if (unified.endsWith('\n'))
        unified.chop(1);
    const QStringList lines = unified.split('\n');
    std::vector<std::vector<std::uint8_t>> rows;
    int columns = 0;
    for (const QString& line : lines) {
        std::vector<std::uint8_t> codes;
        // Going by code points reports a character outside the 16-bit range once, under its full
        // number.
        for (char32_t character : line.toUcs4()) {
            const std::optional<std::uint8_t> code = cellCodeOf(character);
            if (!code) {
                const QString number = QString::number(character, 16).toUpper().rightJustified(4, '0');
                reason = QCoreApplication::translate("kit::Display", "character U+%1 is not in Latin-1").arg(number);
                return std::nullopt;
            }
            codes.push_back(*code);
        }
        columns = std::max(columns, int(codes.size()));
        rows.push_back(std::move(codes));
    }
    // Cut only after every character was checked, so an unsupported one beyond the edge still
    // refuses the text.
    columns = std::min(columns, ScreenColumns);
    // Empty text splits into one empty line and ends here.
    if (columns == 0) {
        reason = QCoreApplication::translate("kit::Display", "no characters");
        return std::nullopt;
    }
    const int height = std::min(int(rows.size()), PalCellCount / ScreenColumns);
    CellBlock block{columns, height, {}, {}};
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < columns; ++column) {
            // Shorter lines are filled with spaces to keep the block rectangular.
            block.codes.push_back(column < int(rows[row].size()) ? rows[row][column] : std::uint8_t(' '));
            block.attributes.push_back({});
        }
    return block;
}

}  // namespace kit
