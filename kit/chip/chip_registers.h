#pragma once

#include <cstdint>

// The KRT2910's registers: where they are, what their bits mean, and how their fields are packed.
// Every part of the program that reads or writes a register takes its meaning from here.
namespace kit {

// Write addresses. A register is read back at its write address with bit 7 set; STAT, DMDO and
// CMDO are read-only and have a read address only.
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

// VM0: bit 7 is always 0.
constexpr std::uint8_t VM0_PAL = 0x40;
constexpr std::uint8_t VM0_SYNC_MASK = 0x30;  // 00 and 01 automatic, 10 external, 11 internal
constexpr std::uint8_t VM0_SYNC_EXTERNAL = 0x20;
constexpr std::uint8_t VM0_SYNC_INTERNAL = 0x30;
constexpr std::uint8_t VM0_ENABLE_OSD = 0x08;
constexpr std::uint8_t VM0_UPDATE_VSYNC = 0x04;
constexpr std::uint8_t VM0_SOFTWARE_RESET = 0x02;
constexpr std::uint8_t VM0_VIDEO_BUFFER_OFF = 0x01;

// DMM: clears the display memory.
constexpr std::uint8_t DMM_CLEAR = 0x04;

// HOS holds 0 to 63 around the centre 32, VOS 0 to 31 around 16.
constexpr std::uint8_t HOS_MASK = 0x3F;
constexpr int HOS_CENTRE = 0x20;
constexpr std::uint8_t VOS_MASK = 0x1F;
constexpr int VOS_CENTRE = 0x10;

// STAT.
constexpr std::uint8_t STAT_RESETTING = 0x40;
constexpr std::uint8_t STAT_NV_BUSY = 0x20;
constexpr std::uint8_t STAT_LOSS_OF_SYNC = 0x04;
constexpr std::uint8_t STAT_INPUT_MASK = 0x03;
constexpr std::uint8_t STAT_INPUT_NTSC = 0x02;
constexpr std::uint8_t STAT_INPUT_PAL = 0x01;

// A field's bits from its value: the value's low width bits, a negative value as 0.
constexpr unsigned fieldBits(int value, unsigned width)
{
    return value < 0 ? 0u : static_cast<unsigned>(value) & ((1u << width) - 1u);
}

// VM1: background mode (bit 7: gray rather than transparent), gray level (6-4), blink rate (3-2)
// and blink duty (1-0).
struct VideoMode1 {
    int grayBackground;
    int grayLevel;
    int blinkRate;
    int blinkDuty;
};

constexpr std::uint8_t encodeVideoMode1(const VideoMode1& fields)
{
    return static_cast<std::uint8_t>(fieldBits(fields.grayBackground, 1) << 7 | fieldBits(fields.grayLevel, 3) << 4 |
                                     fieldBits(fields.blinkRate, 2) << 2 | fieldBits(fields.blinkDuty, 2));
}

constexpr VideoMode1 decodeVideoMode1(std::uint8_t value)
{
    return {value >> 7 & 1, value >> 4 & 7, value >> 2 & 3, value & 3};
}

// RB0 to RB15: black level (bits 3-2) and white level (1-0) of a character row; bits 7-4 are 0.
struct RowLevels {
    int blackLevel;
    int whiteLevel;
};

constexpr std::uint8_t encodeRowLevels(const RowLevels& fields)
{
    return static_cast<std::uint8_t>(fieldBits(fields.blackLevel, 2) << 2 | fieldBits(fields.whiteLevel, 2));
}

constexpr RowLevels decodeRowLevels(std::uint8_t value)
{
    return {value >> 2 & 3, value & 3};
}

// OSDM: the pixel DAC's rise and fall time (bits 5-3) and mux switch time (2-0); bits 7-6 are 0.
struct PixelDacTimes {
    int riseFallTime;
    int muxSwitchTime;
};

constexpr std::uint8_t encodePixelDacTimes(const PixelDacTimes& fields)
{
    return static_cast<std::uint8_t>(fieldBits(fields.riseFallTime, 3) << 3 | fieldBits(fields.muxSwitchTime, 3));
}

constexpr PixelDacTimes decodePixelDacTimes(std::uint8_t value)
{
    return {value >> 3 & 7, value & 7};
}

}  // namespace kit
