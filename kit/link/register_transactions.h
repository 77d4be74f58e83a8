#pragma once

#include "kit/link/port_connection.h"

#include <cstdint>

namespace kit {

// Reads the register at the read address as given. The value is 0 unless the kit answered.
bool ReadRegister(PortConnection& connection, std::uint8_t readAddress, std::uint8_t& value);

// Writes the value to the register at the write address as given.
bool WriteRegister(PortConnection& connection, std::uint8_t writeAddress, std::uint8_t value);

}  // namespace kit
