/*
 * Checks how krt2910ctl turns its argument list into a request, without starting the program. Most
 * tests walk a table of command lines through ctl::parseArguments(), which gives either a request
 * or one line of error text, and compare the result field by field or word for word. The last two
 * read the command table itself, so a command added there is checked against the help text and the
 * shared option names without a change here.
 */
#include "tools/krt2910ctl/ctl_arguments.h"
#include "tools/krt2910ctl/ctl_command_line.h"
#include "tools/krt2910ctl/ctl_command_table.h"

#include <gtest/gtest.h>

namespace {

// Options may stand before or after the command, and a field the command line does not set must
// keep its default: an empty string, 0 or false.
TEST(ToolsCtlArguments, ValidCommandLines)
{
    struct Case {
        QStringList arguments;
        const char* command;
        const char* port;
        int address;
        int value;
        const char* file;
        bool verbose;
    };
    // The same address may be written 0xA0, $a0, xA0 or 160, all giving 160, and a leading blank
    // is allowed. After "--" the word "-odd.kcm" is a file name and not an option; a lone "-" is a
    // file name even without it.
    const Case cases[] = {
        {{"detect"}, "detect", "", 0, 0, "", false},
        {{"--port", "/dev/pts/3", "detect"}, "detect", "/dev/pts/3", 0, 0, "", false},
        {{"detect", "--port", "/dev/pts/3"}, "detect", "/dev/pts/3", 0, 0, "", false},
        {{"--port=ttyS0", "read", "0xA0"}, "read", "ttyS0", 0xA0, 0, "", false},
        {{"read", "0xA0", "--port=ttyS0", "-v"}, "read", "ttyS0", 0xA0, 0, "", true},
        {{"read", "$a0"}, "read", "", 0xA0, 0, "", false},
        {{"read", "xA0"}, "read", "", 0xA0, 0, "", false},
        {{"read", "160", "--verbose"}, "read", "", 0xA0, 0, "", true},
        {{"read", " 0X80"}, "read", "", 0x80, 0, "", false},
        {{"write", "0", "255"}, "write", "", 0x00, 0xFF, "", false},
        {{"--port", "ttyUSB0", "write", "0x01", "$AA"}, "write", "ttyUSB0", 0x01, 0xAA, "", false},
        {{"upload-display", "screen.kdm"}, "upload-display", "", 0, 0, "screen.kdm", false},
        {{"upload-font", "my font.kcm", "--port", "ttyS0"}, "upload-font", "ttyS0", 0, 0, "my font.kcm", false},
        {{"upload-font", "--", "-odd.kcm"}, "upload-font", "", 0, 0, "-odd.kcm", false},
        {{"upload-font", "-"}, "upload-font", "", 0, 0, "-", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const auto parsed = ctl::parseArguments(c.arguments);
        // Must be an ASSERT: the lines below dereference the request, which is empty when parsing
        // failed.
        ASSERT_TRUE(parsed.request) << parsed.error.toStdString();
        const ctl::Request& request = *parsed.request;
        ASSERT_NE(request.command, nullptr);
        EXPECT_STREQ(request.command->name, c.command);
        EXPECT_EQ(request.port.toStdString(), c.port);
        EXPECT_EQ(request.address, c.address);
        EXPECT_EQ(request.value, c.value);
        EXPECT_EQ(request.file.toStdString(), c.file);
        EXPECT_EQ(request.verbose, c.verbose);
    }
}

// Help asked after a command is that command's help; after anything else the program's.
TEST(ToolsCtlArguments, HelpAndVersionWinOverTheCommand)
{
    struct Case {
        QStringList arguments;
        const char* command;
    };
    // Help wins over mistakes too: "frob" is no command and "read 1 2" has an argument too many,
    // yet both give a help request and no error.
    const Case cases[] = {
        {{"--help"}, nullptr},
        {{"-h"}, nullptr},
        {{"frob", "-h"}, nullptr},
        {{"read", "--help"}, "read"},
        {{"-v", "read", "1", "2", "-h"}, "read"},
        {{"render", "--port", "p", "--help"}, "render"},
    };
    for (const auto& c : cases) {
        const auto parsed = ctl::parseArguments(c.arguments);
        ASSERT_TRUE(parsed.request) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(parsed.request->help);
        // A null command stands for the program's own help, so it is compared as a pointer;
        // EXPECT_STREQ needs a command to read the name from.
        if (c.command)
            EXPECT_STREQ(parsed.request->command->name, c.command);
        else
            EXPECT_EQ(parsed.request->command, nullptr);
    }
    const auto parsed = ctl::parseArguments({"detect", "--version"});
    ASSERT_TRUE(parsed.request);
    EXPECT_TRUE(parsed.request->version);
}

// Each wrong command line is told by the one thing wrong with it.
TEST(ToolsCtlArguments, InvalidCommandLines)
{
    struct Case {
        QStringList arguments;
        const char* error;
    };
    // The text starts with the option when the option itself is malformed, repeated or unknown,
    // and with the command when the option or argument does not suit that command. So "read -1"
    // complains of an unknown option, while "read -- -1" gets as far as the number check and is
    // refused as out of range.
    const Case cases[] = {
        {{}, "no command given"},
        {{"--port", "ttyS0"}, "no command given"},
        {{"frob"}, "frob: unknown command"},
        {{"detect", "extra"}, "detect: unexpected argument 'extra'"},
        {{"read"}, "read: missing ADDR"},
        {{"read", "0x100"}, "read: '0x100' is not a number from 0 to 255"},
        {{"read", "-1"}, "-1: unknown option"},
        {{"read", "--", "-1"}, "read: '-1' is not a number from 0 to 255"},
        {{"read", "abc"}, "read: 'abc' is not a number from 0 to 255"},
        {{"read", ""}, "read: '' is not a number from 0 to 255"},
        {{"read", "1", "2"}, "read: unexpected argument '2'"},
        {{"write", "1"}, "write: missing VALUE"},
        {{"write", "1", "256"}, "write: '256' is not a number from 0 to 255"},
        {{"write", "1", "2", "3"}, "write: unexpected argument '3'"},
        {{"--port"}, "--port: needs a value"},
        {{"detect", "--port"}, "--port: needs a value"},
        {{"--port", "", "detect"}, "--port: needs a value"},
        {{"--port=", "detect"}, "--port: needs a value"},
        {{"--port", "a", "--port", "b", "detect"}, "--port: given twice"},
        {{"--port", "a", "--port=b", "detect"}, "--port: given twice"},
        {{"--verbose=yes", "detect"}, "--verbose: takes no value"},
        {{"--speed", "9600", "detect"}, "--speed: unknown option"},
        {{"-x", "detect"}, "-x: unknown option"},
        {{"read", "0xA0", "--out", "a.png"}, "read: --out does not apply"},
        {{"upload-display"}, "upload-display: missing FILE.kdm"},
        {{"upload-font", ""}, "upload-font: FILE.kcm is empty"},
        {{"upload-font", "a.kcm", "b.kcm"}, "upload-font: unexpected argument 'b.kcm'"},
        {{"upload-font", "a.kcm", "--codes", "0x41-"},
         "upload-font: --codes: '0x41-' is not a code from 0 to 255 or a range LOW-HIGH of them"},
        {{"upload-font", "a.kcm", "--codes", "256"},
         "upload-font: --codes: '256' is not a code from 0 to 255 or a range LOW-HIGH of them"},
        {{"upload-font", "a.kcm", "--codes=1,,2"},
         "upload-font: --codes: '' is not a code from 0 to 255 or a range LOW-HIGH of them"},
        {{"upload-font", "a.kcm", "--codes", "1-2-3"},
         "upload-font: --codes: '1-2-3' is not a code from 0 to 255 or a range LOW-HIGH of them"},
        {{"upload-font", "a.kcm", "--codes", "0x5A-0x41"},
         "upload-font: --codes: '0x5A-0x41' runs downwards; write it LOW-HIGH"},
        {{"upload-display", "a.kdm", "--codes", "1"}, "upload-display: --codes does not apply"},
    };
    for (const auto& c : cases) {
        const auto parsed = ctl::parseArguments(c.arguments);
        // The request must be absent as well as the error present, so a caller can test either
        // one.
        EXPECT_FALSE(parsed.request) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(parsed.error.toStdString(), c.error) << c.arguments.join(' ').toStdString();
    }
}

// --codes picks glyphs by code and by range, each once and in ascending order whatever the order given.
TEST(ToolsCtlArguments, GlyphCodesOfTheFontUpload)
{
    struct Case {
        QString codes;
        std::vector<int> glyphs;
    };
    // In the third case blanks around a code are ignored and each end of a range may have its own
    // notation: 255 gives 0xFF, $FE gives 0xFE, x0-1 gives 0 and 1, and the final 1 is already
    // there, which leaves {0, 1, 0xFE, 0xFF}. A range may also hold a single code, as 7-7 does.
    const Case cases[] = {
        {"0x41", {0x41}},
        {"0x41-0x43,0x30", {0x30, 0x41, 0x42, 0x43}},
        {"255, $FE ,x0-1,1", {0, 1, 0xFE, 0xFF}},
        {"7-7", {7}},
    };
    for (const auto& c : cases) {
        const auto parsed = ctl::parseArguments({"upload-font", "a.kcm", "--codes", c.codes});
        ASSERT_TRUE(parsed.request) << parsed.error.toStdString();
        EXPECT_EQ(parsed.request->glyphs, c.glyphs) << c.codes.toStdString();
    }
    // Without --codes the list holds all 256 codes and is not left empty, so the upload needs no
    // special case for "everything".
    const auto whole = ctl::parseArguments({"upload-font", "a.kcm"});
    ASSERT_TRUE(whole.request);
    EXPECT_EQ(whole.request->glyphs.size(), 256u);
}

TEST(ToolsCtlArguments, HelpListsEveryCommandAndTheExitStatuses)
{
    const QString help = ctl::helpText();
    // The line break and two blanks before the name tie the match to the start of a help line; the
    // name turning up inside a sentence does not count.
    for (const ctl::CommandEntry& command : ctl::commandTable())
        EXPECT_TRUE(help.contains(QString("\n  ") + command.name)) << command.name;
    for (const char* status : {"  0  success", "  1  the kit did not answer", "  2  usage error",
                               "  3  the port or a file could not be opened"})
        EXPECT_TRUE(help.contains(status)) << status;
}

// One name is one option: a name several commands share takes a value for all of them or for none.
TEST(ToolsCtlArguments, SharedOptionNamesTakeTheSameKindOfValue)
{
    QMap<QString, bool> takesValue;
    for (const ctl::CommandEntry& command : ctl::commandTable()) {
        for (const ctl::CommandOption& option : command.options) {
            // An empty valueName marks an option that is a plain switch. The pointer itself must
            // not be null, since it is dereferenced here.
            const bool value = *option.valueName != 0;
            // The default passed to value() is the value being checked, so the first command with
            // a given option name passes and later ones are compared with what was stored before.
            EXPECT_EQ(takesValue.value(option.name, value), value) << command.name << " --" << option.name;
            takesValue.insert(option.name, value);
        }
    }
}

}  // namespace
