#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <optional>

namespace krt {

// Write addresses of the chip's registers. A register is read back at its write address with
// bit 7 set; STAT, DMDO and CMDO are read-only and have a read address only.
constexpr std::uint8_t VM0 = 0x00;
constexpr std::uint8_t VM1 = 0x01;
constexpr std::uint8_t HOS = 0x02;
constexpr std::uint8_t VOS = 0x03;
constexpr std::uint8_t DMM = 0x04;
constexpr std::uint8_t DMAH = 0x05;
constexpr std::uint8_t DMAL = 0x06;
constexpr std::uint8_t DMDI = 0x07;
constexpr std::uint8_t CMM = 0x08;
constexpr std::uint8_t CMAH = 0x09;
constexpr std::uint8_t CMAL = 0x0A;
constexpr std::uint8_t CMDI = 0x0B;
constexpr std::uint8_t OSDM = 0x0C;
constexpr std::uint8_t RB0 = 0x10;
constexpr std::uint8_t RB1 = 0x11;
constexpr std::uint8_t RB2 = 0x12;
constexpr std::uint8_t RB3 = 0x13;
constexpr std::uint8_t RB4 = 0x14;
constexpr std::uint8_t RB5 = 0x15;
constexpr std::uint8_t RB6 = 0x16;
constexpr std::uint8_t RB7 = 0x17;
constexpr std::uint8_t RB8 = 0x18;
constexpr std::uint8_t RB9 = 0x19;
constexpr std::uint8_t RB10 = 0x1A;
constexpr std::uint8_t RB11 = 0x1B;
constexpr std::uint8_t RB12 = 0x1C;
constexpr std::uint8_t RB13 = 0x1D;
constexpr std::uint8_t RB14 = 0x1E;
constexpr std::uint8_t RB15 = 0x1F;
constexpr int ROW_COUNT = 16;

// Read-only registers (read addresses).
constexpr std::uint8_t STAT = 0xA0;
constexpr std::uint8_t DMDO = 0xB0;
constexpr std::uint8_t CMDO = 0xC0;

// Bit 7 marks a read address.
constexpr std::uint8_t READ_BIT = 0x80;

constexpr std::uint8_t ReadAddress(std::uint8_t writeAddress)
{
    return writeAddress | READ_BIT;
}

// Bits of the registers that the link itself relies on.
constexpr std::uint8_t VM0_ENABLE_OSD = 0x08;
constexpr std::uint8_t VM0_SOFTWARE_RESET = 0x02;
constexpr std::uint8_t DMM_CLEAR = 0x04;

// The description texts of the registers, by write address and by read address.
struct RegisterNameTable {
    using NameMap = std::map<int, QString>;

    NameMap writeNames;
    NameMap readNames;

    // The description of the address in the map, or nothing when it has none.
    static std::optional<QString> lookup(const NameMap& names, int address);
};

// The program-wide table, filled on first use and never changed afterwards.
const RegisterNameTable& registerNameTable();

// One row of the test registers dialog. Read-only rows hold 0 as their write address.
struct TestRegister {
    const char* label;
    std::uint8_t writeAddress;
    std::uint8_t readAddress;
    bool readOnly;
};

constexpr int TEST_REGISTER_COUNT = 11;

// The test registers by dialog row.
extern const std::array<TestRegister, TEST_REGISTER_COUNT> TestRegisterTable;

}  // namespace krt
