#include "register_transactions.h"

#include "link_frame.h"
#include "link_transfer.h"

namespace krt {

bool ReadRegister(PortConnection& connection, std::uint8_t readAddress, std::uint8_t& value)
{
    value = 0;
    LinkFrame<6> frame;
    frame.bytes[0] = FRAME_START;
    frame.bytes[1] = 0x00;
    frame.bytes[2] = 0x02;
    frame.bytes[3] = CMD_READ_REGISTER;
    frame.bytes[4] = readAddress;
    return SendFrame(connection, frame.bytes, frame.length, &value);
}

bool WriteRegister(PortConnection& connection, std::uint8_t writeAddress, std::uint8_t value)
{
    LinkFrame<7> frame;
    frame.bytes[0] = FRAME_START;
    frame.bytes[1] = 0x00;
    frame.bytes[2] = 0x03;
    frame.bytes[3] = CMD_WRITE_REGISTER;
    frame.bytes[4] = writeAddress;
    frame.bytes[5] = value;
    return SendFrame(connection, frame.bytes, frame.length);
}

}  // namespace krt
