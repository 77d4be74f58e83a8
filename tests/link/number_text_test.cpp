/*
 * Checks a table of texts against the integer parser, which gives a number or nothing, and then
 * its companion, which gives the caller's own default where there is no number to be had.
 */
#include "kit/link/number_text.h"

#include <gtest/gtest.h>

namespace {

TEST(LinkNumberText, ParsesTheFormsUsersType)
{
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // Hexadecimal takes any 32-bit pattern, so $FFFFFFFF is -1 and $100000000, one bit longer,
    // fails; decimal stops at 2147483647. Leading spaces pass, but a tab or a trailing space does
    // not.
    const Case cases[] = {
        {"0x1f", 0x1F},
        {"0X1F", 0x1F},
        {"$1F", 0x1F},
        {"x1F", 0x1F},
        {"X1f", 0x1F},
        {"300", 300},
        {"  42", 42},
        {"+7", 7},
        {"-5", -5},
        {"0", 0},
        {"$FFFFFFFF", -1},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {"-0x10", std::nullopt},
        {"0x", std::nullopt},
        {"$", std::nullopt},
        {"12 ", std::nullopt},
        {"1a", std::nullopt},
        {"0x1G", std::nullopt},
        {"+", std::nullopt},
        {"$100000000", std::nullopt},
        {"2147483648", std::nullopt},
        {"\t5", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kit::parseInteger(c.text), c.value) << '"' << c.text << '"';
}

TEST(LinkNumberText, DefaultStandsForAnythingElse)
{
    EXPECT_EQ(kit::parseIntegerOr("abc", 0), 0);
    EXPECT_EQ(kit::parseIntegerOr("", -1), -1);
    EXPECT_EQ(kit::parseIntegerOr("$2C", 0), 0x2C);
}

}  // namespace
