#pragma once

#include "kit/chip/chip_registers.h"

#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <optional>

namespace kit {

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

}  // namespace kit
