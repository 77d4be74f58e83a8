/*
 * Builds one program-wide table that gives a register's description by its write or read address,
 * and holds the rows of the test registers. buildTable merges two fixed lists with a computed run
 * of row registers and translates each text on the way, so translators must be installed before
 * registerNameTable is first called; a later language change does not reach the table. The test
 * labels are only marked for translation and hold their source text, so translating them is left
 * to whoever shows them.
 */
#include "kit/link/register_map.h"

#include <QCoreApplication>

namespace kit {

namespace {

struct NamedRegister {
    // In readOnlyRegisters this holds the address to read at, which buildTable takes as it is,
    // without ReadAddress.
    std::uint8_t writeAddress;
    const char* text;
};

// Registers that have both a write and a read address.
constexpr NamedRegister writableRegisters[] = {
    {VM0, QT_TRANSLATE_NOOP("krt::Registers", "Video Mode 0: 0 PAL /AutoSync syncInt enOSD updateVsync Reset enVideo")},
    {VM1, QT_TRANSLATE_NOOP("krt::Registers", "Video Mode 1: bgndMode bgndLevel[3] blinkRate[2] blinkDuty[2]")},
    {HOS, QT_TRANSLATE_NOOP("krt::Registers", "Horizontal Offset: 0x00 = max left, 0x20 = center, 0x3F = max right")},
    {VOS, QT_TRANSLATE_NOOP("krt::Registers", "Vertical Offset: 0x00 = max up, 0x10 = center, 0x1F = max down")},
    {DMM, QT_TRANSLATE_NOOP("krt::Registers", "Display (Character) Memory Mode")},
    {DMAH, QT_TRANSLATE_NOOP("krt::Registers", "Display (Character) Memory AddrH")},
    {DMAL, QT_TRANSLATE_NOOP("krt::Registers", "Display (Character) Memory AddrL")},
    {DMDI, QT_TRANSLATE_NOOP("krt::Registers", "Display (Character) Memory Code In")},
    {CMM, QT_TRANSLATE_NOOP("krt::Registers", "Font (Shape) Memory Mode")},
    {CMAH, QT_TRANSLATE_NOOP("krt::Registers", "Font (Shape) Memory AddrH")},
    {CMAL, QT_TRANSLATE_NOOP("krt::Registers", "Font (Shape) Memory AddrL")},
    {CMDI, QT_TRANSLATE_NOOP("krt::Registers", "Font (Shape) Memory Code In")},
    {OSDM, QT_TRANSLATE_NOOP("krt::Registers", "Pixel DAC: x x dacTime[3] pixelTime[3]")},
};

constexpr NamedRegister readOnlyRegisters[] = {
    {STAT, QT_TRANSLATE_NOOP("krt::Registers", "Status: x resetting NVbusy x x LOS PAL NTSC")},
    {DMDO, QT_TRANSLATE_NOOP("krt::Registers", "Display (Character) Memory Code Out")},
    {CMDO, QT_TRANSLATE_NOOP("krt::Registers", "Font (Shape) Memory Code Out")},
};

RegisterNameTable buildTable()
{
    RegisterNameTable table;
    for (const auto& r : writableRegisters) {
        // A second entry with the same address would silently replace the first, since the maps
        // keep one text per key.
        table.writeNames[r.writeAddress] = QCoreApplication::translate("krt::Registers", r.text);
        table.readNames[ReadAddress(r.writeAddress)] = QCoreApplication::translate("krt::Registers", r.text);
    }
    // The row registers must lie one after another from RB0. The number is shown in upper-case
    // hex, so row 10 would read "Row A".
    for (int row = 0; row < ROW_COUNT; ++row) {
        const QString text =
            QCoreApplication::translate("krt::Registers", "Row %1: x x x x blackLevel[2] whiteLevel[2]")
                .arg(QString::number(row, 16).toUpper());
        table.writeNames[RB0 + row] = text;
        table.readNames[ReadAddress(RB0 + row)] = text;
    }
    for (const auto& r : readOnlyRegisters)
        table.readNames[r.writeAddress] = QCoreApplication::translate("krt::Registers", r.text);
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
    static const RegisterNameTable table = buildTable();
    return table;
}

// Where a row can be written, its read address is the write address plus 0x80, as with 0x5F and
// 0xDF. The status rows have only a read address, so readOnly must be checked before the write
// address is used. With fewer rows than TEST_REGISTER_COUNT the rest would get a null label, while
// one too many does not compile.
const std::array<TestRegister, TEST_REGISTER_COUNT> TestRegisterTable = {{
    {QT_TRANSLATE_NOOP("krt::Registers", "Test Mode 0:"), 0x50, 0xD0, false},
    {QT_TRANSLATE_NOOP("krt::Registers", "Test Mode 1:"), 0x51, 0xD1, false},
    {QT_TRANSLATE_NOOP("krt::Registers", "Test Mode 2:"), 0x52, 0xD2, false},
    {QT_TRANSLATE_NOOP("krt::Registers", "Test Mode 3:"), 0x5F, 0xDF, false},
    {QT_TRANSLATE_NOOP("krt::Registers", "Test Status 0:"), 0x00, 0xD3, true},
    {QT_TRANSLATE_NOOP("krt::Registers", "Test Status 1:"), 0x00, 0xD4, true},
    {QT_TRANSLATE_NOOP("krt::Registers", "Test Status 2:"), 0x00, 0xD5, true},
    {QT_TRANSLATE_NOOP("krt::Registers", "Test Trim 0:"), 0x60, 0xE0, false},
    {QT_TRANSLATE_NOOP("krt::Registers", "Test Trim 1:"), 0x64, 0xE4, false},
    {QT_TRANSLATE_NOOP("krt::Registers", "Test Trim 2:"), 0x68, 0xE8, false},
    {QT_TRANSLATE_NOOP("krt::Registers", "Test Trim 3:"), 0x6C, 0xEC, false},
}};

}  // namespace kit
