#include "platform/errors.h"
#include "platform/int_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace cadrelle {
namespace {

using namespace std::string_literals;

constexpr std::int32_t Fallback = 4711;

struct Accepted {
    std::string text;
    std::int32_t value;
};

void PrintTo(const Accepted& row, std::ostream* out)
{
    *out << '"' << row.text << '"';
}

class IntTextAccepted : public testing::TestWithParam<Accepted> {};

TEST_P(IntTextAccepted, GivesTheValueInEveryForm)
{
    const auto& [text, value] = GetParam();
    EXPECT_EQ(parseIntText(text), value);
    EXPECT_EQ(strToInt(text), value);
    EXPECT_EQ(strToIntDef(text, Fallback), value);
}

INSTANTIATE_TEST_SUITE_P(IntText, IntTextAccepted,
                         testing::Values(Accepted{"0", 0}, Accepted{"012", 12}, Accepted{"0000000000000000000012", 12},
                                         Accepted{"  12", 12}, Accepted{"+7", 7}, Accepted{"-0", 0}, Accepted{"-1", -1},
                                         Accepted{"2147483647", std::numeric_limits<std::int32_t>::max()},
                                         Accepted{"-2147483648", std::numeric_limits<std::int32_t>::min()},
                                         Accepted{"-0002147483648", std::numeric_limits<std::int32_t>::min()},
                                         Accepted{"$1F", 31}, Accepted{"x1F", 31}, Accepted{"X1f", 31},
                                         Accepted{"0x1F", 31}, Accepted{"0Xabcdef", 0xABCDEF}, Accepted{"  $10", 16},
                                         Accepted{"0x0", 0},
                                         Accepted{"$7FFFFFFF", std::numeric_limits<std::int32_t>::max()},
                                         Accepted{"$80000000", std::numeric_limits<std::int32_t>::min()},
                                         Accepted{"$FFFFFFFF", -1}, Accepted{"$fffffffe", -2},
                                         Accepted{"$000000000FFFFFFFF", -1}));

class IntTextRejected : public testing::TestWithParam<std::string> {};

TEST_P(IntTextRejected, FailsWithTheTextQuotedAsHandedOver)
{
    const std::string& text = GetParam();
    EXPECT_EQ(parseIntText(text), std::nullopt);
    EXPECT_EQ(strToIntDef(text, Fallback), Fallback);
    try {
        strToInt(text);
        ADD_FAILURE() << "no error";
    } catch (const ConversionError& error) {
        // what() is a C string: a text with a zero byte is quoted up to the
        // zero there, and whole in message(), which the error box shows.
        const std::string expected = "'" + text + "' is not a valid integer value";
        EXPECT_STREQ(error.what(), expected.c_str());
        EXPECT_EQ(error.message(), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(IntText, IntTextRejected,
                         testing::Values(""s, "   "s, "12 "s, " 12 "s, "\t12"s, "1 2"s, "12a"s, "1e3"s, "0b1"s, "-"s,
                                         "+"s, "--1"s, "- 1"s, "$"s, "x"s, "0x"s, "0X"s, "0xx1"s, "$-1"s, "$ 1"s,
                                         "-$10"s, "+0x10"s, "-x1"s, "$1G"s, "0x1F "s, "2147483648"s, "-2147483649"s,
                                         "99999999999"s, "$100000000"s, "$1FFFFFFFF"s, "0x123456789"s, "1\0"s, "\0"s));

TEST(IntTextMessage, KeepsTheLeadingBlanksOfTheText)
{
    try {
        strToInt("  abc");
        ADD_FAILURE() << "no error";
    } catch (const ConversionError& error) {
        EXPECT_STREQ(error.what(), "'  abc' is not a valid integer value");
    }
}

TEST(IntTextToString, WritesPlainDecimal)
{
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"},
        {7, "7"},
        {-1, "-1"},
        {-128, "-128"},
        {255, "255"},
        {2147483647, "2147483647"},
        {-2147483648LL, "-2147483648"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(intToStr(value), text) << value;
}

TEST(IntTextToHex4, WritesAtLeastFourUpperCaseDigits)
{
    const std::pair<std::uint32_t, const char*> cases[] = {
        {0, "0000"}, {0xAB, "00AB"}, {0x3FFF, "3FFF"}, {0xFFFF, "FFFF"}, {0x12345, "12345"}, {0xFFFFFFFF, "FFFFFFFF"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(intToHex4(value), text) << value;
}

// A frame's offset can point below item 0000 or past FFFF.
TEST(Hex4, WritesASignedNumberAsItsSignAndTheDigitsOfItsSize)
{
    const std::pair<int, const char*> cases[] = {
        {0, "0000"},        {0x0E31, "0E31"},   {-2, "-0002"},
        {-0x1234, "-1234"}, {0x10000, "10000"}, {std::numeric_limits<int>::min(), "-80000000"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(hex4(value), text) << value;
}

} // namespace
} // namespace cadrelle
