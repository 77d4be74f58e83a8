#include "ctl_arguments.h"

#include <gtest/gtest.h>

namespace {

using ctl::Command;

TEST(ToolsCtlArguments, ValidCommandLines)
{
    struct Case {
        QStringList arguments;
        Command command;
        const char* port;
        int address;
        int value;
    };
    const Case cases[] = {
        {{"detect"}, Command::Detect, "", 0, 0},
        {{"--port", "/dev/pts/3", "detect"}, Command::Detect, "/dev/pts/3", 0, 0},
        {{"--port=ttyS0", "read", "0xA0"}, Command::Read, "ttyS0", 0xA0, 0},
        {{"read", "$a0"}, Command::Read, "", 0xA0, 0},
        {{"read", "xA0"}, Command::Read, "", 0xA0, 0},
        {{"read", "160"}, Command::Read, "", 0xA0, 0},
        {{"read", " 0X80"}, Command::Read, "", 0x80, 0},
        {{"write", "0", "255"}, Command::Write, "", 0x00, 0xFF},
        {{"--port", "ttyUSB0", "write", "0x01", "$AA"}, Command::Write, "ttyUSB0", 0x01, 0xAA},
        {{"upload-display", "screen.kdm"}, Command::UploadDisplay, "", 0, 0},
        {{"--port", "ttyS0", "upload-font", "my font.kcm"}, Command::UploadFont, "ttyS0", 0, 0},
    };
    for (const auto& c : cases) {
        const auto request = ctl::ParseArguments(c.arguments);
        ASSERT_TRUE(request) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(request->command, c.command);
        EXPECT_EQ(request->port.toStdString(), c.port);
        EXPECT_EQ(request->address, c.address);
        EXPECT_EQ(request->value, c.value);
        if (c.command == Command::UploadDisplay || c.command == Command::UploadFont) {
            EXPECT_EQ(request->file, c.arguments.back());
        }
    }
}

TEST(ToolsCtlArguments, InvalidCommandLines)
{
    const QStringList cases[] = {
        {},
        {"frob"},
        {"detect", "extra"},
        {"read"},
        {"read", "0x100"},
        {"read", "-1"},
        {"read", "abc"},
        {"read", ""},
        {"read", "1", "2"},
        {"write", "1"},
        {"write", "1", "256"},
        {"write", "1", "2", "3"},
        {"--port"},
        {"--port", "detect"},
        {"--port", "", "detect"},
        {"--port=", "detect"},
        {"detect", "--port", "ttyS0"},
        {"upload-display"},
        {"upload-font", ""},
        {"upload-font", "a.kcm", "b.kcm"},
    };
    for (const auto& arguments : cases)
        EXPECT_FALSE(ctl::ParseArguments(arguments)) << arguments.join(' ').toStdString();
}

}  // namespace
