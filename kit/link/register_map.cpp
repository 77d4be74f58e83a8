/*
 * Supplies the register descriptions and the rows of the test registers dialog. buildTable fills
 * two maps from constant lists and computed row registers, entering a writable register under both
 * its write address and the read address derived from it. registerNameTable keeps the one filled
 * table, and lookup searches whichever of its maps the caller passes. The test registers stand
 * apart, with both addresses written out.
 */
#include "register_map.h"

namespace krt {

namespace {

struct NamedRegister {
    std::uint8_t writeAddress;
    const char* text;
};

// Registers that have both a write and a read address.
constexpr NamedRegister writableRegisters[] = {
    {VM0, "Video Mode 0: 0 PAL /AutoSync syncInt enOSD updateVsync Reset enVideo"},
    {VM1, "Video Mode 1: bgndMode bgndLevel[3] blinkRate[2] blinkDuty[2]"},
    {HOS, "Horizontal Offset: 0x00 = max left, 0x20 = center, 0x3F = max right"},
    {VOS, "Vertical Offset: 0x00 = max up, 0x10 = center, 0x1F = max down"},
    {DMM, "Display (Character) Memory Mode"},
    {DMAH, "Display (Character) Memory AddrH"},
    {DMAL, "Display (Character) Memory AddrL"},
    {DMDI, "Display (Character) Memory Code In"},
    {CMM, "Font (Shape) Memory Mode"},
    {CMAH, "Font (Shape) Memory AddrH"},
    {CMAL, "Font (Shape) Memory AddrL"},
    {CMDI, "Font (Shape) Memory Code In"},
    {OSDM, "Pixel DAC: x x dacTime[3] pixelTime[3]"},
};

// The writeAddress field holds a read address here, so buildTable uses it without ReadAddress and
// adds nothing to writeNames.
constexpr NamedRegister readOnlyRegisters[] = {
    {STAT, "Status: x resetting NVbusy x x LOS PAL NTSC"},
    {DMDO, "Display (Character) Memory Code Out"},
    {CMDO, "Font (Shape) Memory Code Out"},
};

RegisterNameTable buildTable()
{
    RegisterNameTable table;
    for (const auto& r : writableRegisters) {
        table.writeNames[r.writeAddress] = r.text;
        table.readNames[ReadAddress(r.writeAddress)] = r.text;
    }
    // The row registers lie at consecutive addresses from RB0. The row number is shown as an
    // upper-case hexadecimal digit, so row 10 reads "Row A".
    for (int row = 0; row < ROW_COUNT; ++row) {
        const QString text =
            QString("Row %1: x x x x blackLevel[2] whiteLevel[2]").arg(QString::number(row, 16).toUpper());
        table.writeNames[RB0 + row] = text;
        table.readNames[ReadAddress(RB0 + row)] = text;
    }
    for (const auto& r : readOnlyRegisters)
        table.readNames[r.writeAddress] = r.text;
    return table;
}

}  // namespace

std::optional<QString> RegisterNameTable::lookup(const NameMap& names, int address)
{
    const auto found = names.find(address);
    if (found == names.end())
        return std::nullopt;
    return found->second;
}

const RegisterNameTable& registerNameTable()
{
    // The language runs this initialization once, even when several threads make the first call
    // together.
    static const RegisterNameTable table = buildTable();
    return table;
}

// Where a row can be written, its read address is the write address plus 0x80, as in 0x50 and
// 0xD0. Test readOnly before using writeAddress.
const std::array<TestRegister, TEST_REGISTER_COUNT> TestRegisterTable = {{
    {"Test Mode 0:", 0x50, 0xD0, false},
    {"Test Mode 1:", 0x51, 0xD1, false},
    {"Test Mode 2:", 0x52, 0xD2, false},
    {"Test Mode 3:", 0x5F, 0xDF, false},
    {"Test Status 0:", 0x00, 0xD3, true},
    {"Test Status 1:", 0x00, 0xD4, true},
    {"Test Status 2:", 0x00, 0xD5, true},
    {"Test Trim 0:", 0x60, 0xE0, false},
    {"Test Trim 1:", 0x64, 0xE4, false},
    {"Test Trim 2:", 0x68, 0xE8, false},
    {"Test Trim 3:", 0x6C, 0xEC, false},
}};

}  // namespace krt
