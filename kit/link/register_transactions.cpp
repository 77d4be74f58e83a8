/*
 * Packs a register read or write into a command frame and passes back what SendFrame reports.
 */
#include "kit/link/register_transactions.h"

#include "kit/link/link_frame.h"
#include "kit/link/link_transfer.h"

namespace kit {

bool ReadRegister(PortConnection& connection, std::uint8_t readAddress, std::uint8_t& value)
{
    // Cleared before the send, so a value from an earlier call cannot be taken for this one's
    // answer.
    value = 0;
    auto frame = buildFrame(CMD_READ_REGISTER, std::array{readAddress});
    return SendFrame(connection, frame.bytes, frame.length, &value);
}

bool WriteRegister(PortConnection& connection, std::uint8_t writeAddress, std::uint8_t value)
{
    auto frame = buildFrame(CMD_WRITE_REGISTER, std::array{writeAddress, value});
    return SendFrame(connection, frame.bytes, frame.length);
}

}  // namespace kit
