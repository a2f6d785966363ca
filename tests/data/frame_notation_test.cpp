// The frame values as one typed line: what each text gives, or why it gives nothing.
#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "data/frame_notation.h"
#include "support/param_name.h"

namespace cadrelle {
namespace {

using test::NameFromWhat;

// Inclusive and stepping toward last in either direction. counting(127, 64) gives the 64 values
// from 127 down to 64, and counting(5, 5) gives {5}.
std::vector<int> counting(int first, int last)
{
    std::vector<int> values;
    for (int v = first;; v += last >= first ? 1 : -1) {
        values.push_back(v);
        if (v == last)
            return values;
    }
}

struct ValidCase {
    std::string what;
    std::string text;
    std::vector<int> values;
};

class ValidNotation : public ::testing::TestWithParam<ValidCase> {};

TEST_P(ValidNotation, GivesItsValues)
{
    const FrameNotation notation = parseFrameNotation(GetParam().text);
    // An empty error marks the text as valid; values then hold every value in order.
    EXPECT_EQ(notation.error, "");
    EXPECT_EQ(notation.values, GetParam().values);
}

// A "-" directly before digits, after a blank, a comma, a range's dash or the line's start, is a
// minus sign, so "0 -1 -2" is three values and "-3--1" runs from -3 to -1. A "-" that follows a
// value with blanks around it is a range's dash, as in "0 - 3". Commas are optional separators.
// "0-63" and "127-64" each give 64 values, the most accepted.
INSTANTIATE_TEST_SUITE_P(Texts, ValidNotation,
                         ::testing::Values(ValidCase{"empty", "", {}}, ValidCase{"only blanks", " \t ", {}},
                                           ValidCase{"values", "0 1 2 3 2 1", {0, 1, 2, 3, 2, 1}},
                                           ValidCase{"a range", "0-14", counting(0, 14)},
                                           ValidCase{"ranges up and down", "0-3, 2-1", {0, 1, 2, 3, 2, 1}},
                                           ValidCase{"from a negative value", "-2-2", {-2, -1, 0, 1, 2}},
                                           ValidCase{"between negative values", "-3--1", {-3, -2, -1}},
                                           ValidCase{"down to a negative value", "0--2", {0, -1, -2}},
                                           ValidCase{"a range of one value", "5-5", {5}},
                                           ValidCase{"negative values after blanks", "0 -1 -2", {0, -1, -2}},
                                           ValidCase{"a range after a negative value", "1 -3-0", {1, -3, -2, -1, 0}},
                                           ValidCase{"blanks around the dash", "0 - 3", {0, 1, 2, 3}},
                                           ValidCase{"a blank after the dash", "0- 3", {0, 1, 2, 3}},
                                           ValidCase{"a blank after the dash of a negative end", "0 - -2", {0, -1, -2}},
                                           ValidCase{"commas alone", "1,2,3", {1, 2, 3}},
                                           ValidCase{"blanks around commas and the line", "  1 ,2 ,\t3  ", {1, 2, 3}},
                                           ValidCase{"the lowest and highest values", "-128 127", {-128, 127}},
                                           ValidCase{"leading zeros", "007 -0", {7, 0}},
                                           ValidCase{"as many frames as an entry holds", "0-63", counting(0, 63)},
                                           ValidCase{"as many frames down", "127-64", counting(127, 64)}),
                         NameFromWhat{});

struct InvalidCase {
    std::string what;
    std::string text;
    std::string error;
};

class InvalidNotation : public ::testing::TestWithParam<InvalidCase> {};

TEST_P(InvalidNotation, SaysWhyAndGivesNoValues)
{
    const FrameNotation notation = parseFrameNotation(GetParam().text);
    // Any fault gives no values at all, not even those read before it.
    EXPECT_FALSE(notation.valid());
    EXPECT_EQ(notation.error, GetParam().error);
    EXPECT_TRUE(notation.values.empty());
}

// "0-64" gives 65 values and "0-127 0-127 -128" gives 128 + 128 + 1 = 257, both past the 64 an
// entry holds. A 25-digit number is quoted by its first 21 digits and "...". After "1-", the rest
// "--3" is quoted as the range's end. "0-200 abc" reports the range, the leftmost fault, while
// "0-100 abc" reports "abc" despite its 101 values, so the frame count is judged only after every
// other fault.
INSTANTIATE_TEST_SUITE_P(
    Texts, InvalidNotation,
    ::testing::Values(
        InvalidCase{"a value too high", "0 200", "value 200 is outside -128 to 127"},
        InvalidCase{"a value too low", "-129", "value -129 is outside -128 to 127"},
        InvalidCase{"a range's end too high", "0-200", "value 200 is outside -128 to 127"},
        InvalidCase{"a huge number", "99999999999999999999", "value 99999999999999999999 is outside -128 to 127"},
        InvalidCase{"a number too long to quote", "1234567890123456789012345",
                    "value 123456789012345678901... is outside -128 to 127"},
        InvalidCase{"one frame too many", "0-64", "65 frames: an entry holds 64"},
        InvalidCase{"many frames too many", "0-127 0-127 -128", "257 frames: an entry holds 64"},
        InvalidCase{"a lone comma", ",", "a comma before the first value"},
        InvalidCase{"a comma first", " , 1", "a comma before the first value"},
        InvalidCase{"doubled commas", "1,,2", "two commas with no value between them"},
        InvalidCase{"commas with a blank between", "1, ,2", "two commas with no value between them"},
        InvalidCase{"a comma last", "1, 2, ", "a comma after the last value"},
        InvalidCase{"two minus signs", "--3", "\"--3\" has one minus sign too many"},
        InvalidCase{"two minus signs after a range's dash", "1---3", "\"--3\" has one minus sign too many"},
        InvalidCase{"a range without its end", "3-", "the range \"3-\" has no end"},
        InvalidCase{"a range without its end before a comma", "3-, 4", "the range \"3-\" has no end"},
        InvalidCase{"a dash after a blank at the end", "0 3 -", "the range \"3 -\" has no end"},
        InvalidCase{"a blank after a minus sign", "- 3", "\"- 3\": a minus sign goes right before its digits"},
        InvalidCase{"a blank after a minus sign after a comma", "1, - 3",
                    "\"- 3\": a minus sign goes right before its digits"},
        InvalidCase{"a minus sign alone", "-", "\"-\" alone is not a value"},
        InvalidCase{"a range's end that is a lone minus sign", "0- -", "\"-\" alone is not a value"},
        InvalidCase{"a range with two dashes", "1-2-3", "\"1-2-3\": a range has two ends"},
        InvalidCase{"a range with two dashes and blanks", "1-2 - 3", "\"1-2 - 3\": a range has two ends"},
        InvalidCase{"letters", "abc", "\"abc\" is not a value or a range"},
        InvalidCase{"a letter after digits", "0 1a 2", "\"1a\" is not a value or a range"},
        InvalidCase{"a fraction", "1.5", "\"1.5\" is not a value or a range"},
        InvalidCase{"a plus sign", "+3", "\"+3\" is not a value or a range"},
        InvalidCase{"a minus sign before a letter", "-x", "\"-x\" is not a value or a range"},
        InvalidCase{"a range's end that is no number", "0-x", "\"x\" is not a value or a range"},
        InvalidCase{"hexadecimal with 0x", "0x1F", "\"0x1F\": frame values are written in decimal"},
        InvalidCase{"hexadecimal with $", "-$1F", "\"-$1F\": frame values are written in decimal"},
        InvalidCase{"an en dash",
                    "0\xE2\x80\x93"
                    "14",
                    "\"0\xE2\x80\x93"
                    "14\": type ranges and minus signs with the plain \"-\""},
        InvalidCase{"a minus sign character",
                    "\xE2\x88\x92"
                    "3",
                    "\"\xE2\x88\x92"
                    "3\": type ranges and minus signs with the plain \"-\""},
        InvalidCase{
            "a long word cut between characters",
            "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
            "\"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9...\" is not a "
            "value or a range"},
        InvalidCase{"the first fault from the left", "0-200 abc", "value 200 is outside -128 to 127"},
        InvalidCase{"a fault before too many frames", "0-100 abc", "\"abc\" is not a value or a range"}),
    NameFromWhat{});

struct WrittenCase {
    std::string what;
    std::vector<int> values;
    std::string text;
};

class WrittenNotation : public ::testing::TestWithParam<WrittenCase> {};

TEST_P(WrittenNotation, WritesRunsAsRangesAndReadsBackTheSameValues)
{
    const std::string text = writeFrameNotation(GetParam().values);
    EXPECT_EQ(text, GetParam().text);
    // Besides the exact text, parsing it must give back the same values.
    EXPECT_EQ(parseFrameNotation(text).values, GetParam().values);
}

// Runs of three or more values stepping by one, up or down, are written as ranges. In these cases
// a run of two stays as separate values, as with {-1,-2} or the 2 1 after "0-3". Values are joined
// by one blank without commas, and a negative range end follows the dash directly, as in "0--2".
INSTANTIATE_TEST_SUITE_P(
    Values, WrittenNotation,
    ::testing::Values(
        WrittenCase{"none", {}, ""}, WrittenCase{"one", {5}, "5"}, WrittenCase{"a run", counting(0, 14), "0-14"},
        WrittenCase{"up and back", {0, 1, 2, 3, 2, 1}, "0-3 2 1"}, WrittenCase{"a run down", {3, 2, 1, 0}, "3-0"},
        WrittenCase{"across zero", {-2, -1, 0, 1, 2}, "-2-2"}, WrittenCase{"down below zero", {0, -1, -2}, "0--2"},
        WrittenCase{"two in a row", {-1, -2}, "-1 -2"}, WrittenCase{"repeats", {0, 0, 0}, "0 0 0"},
        WrittenCase{"steps of two", {0, 2, 4}, "0 2 4"}, WrittenCase{"two runs", {1, 2, 3, 5, 6, 7}, "1-3 5-7"},
        WrittenCase{"the extremes", {-128, 127}, "-128 127"}, WrittenCase{"every slot", counting(127, 64), "127-64"}),
    NameFromWhat{});

// Runs, repeats and jumps of every kind: the written text always reads back as the values.
TEST(FrameNotation, AnyValuesReadBackFromTheirWrittenText)
{
    // A fixed seed makes every run draw the same 2000 lists.
    std::mt19937 random(26);
    // count covers 0 to 64 values, so both the empty and the full list occur. step covers repeats,
    // runs of one either way and steps of two.
    std::uniform_int_distribution<int> count(0, 64), step(-2, 2), jump(0, 9), anywhere(-128, 127);
    for (int round = 0; round < 2000; ++round) {
        std::vector<int> values(static_cast<std::size_t>(count(random)));
        int value = anywhere(random);
        for (int& v : values) {
            // jump is 0 about one time in ten, which starts over at any value. Otherwise the value
            // moves by -2 to 2 and is clamped to -128..127 so that it stays writable.
            value = jump(random) == 0 ? anywhere(random) : std::clamp(value + step(random), -128, 127);
            v = value;
        }
        const std::string text = writeFrameNotation(values);
        const FrameNotation read = parseFrameNotation(text);
        // ASSERT stops at the first failing list and prints its text.
        ASSERT_EQ(read.error, "") << text;
        ASSERT_EQ(read.values, values) << text;
    }
}

} // namespace
} // namespace cadrelle
