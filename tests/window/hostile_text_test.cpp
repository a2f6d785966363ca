// Whatever lands in the number fields: it is read by the integer rule, and
// nothing outside the selected entry's edited fields ever changes.
#include <cstdint>
#include <cstring>
#include <optional>

#include "table_image.h"
#include "window_fixture.h"

namespace cadrelle::test {
namespace {

constexpr int Entry = 0x1234;
constexpr int FieldLimit = 32767; // what a Qt line edit holds unless told otherwise

struct Hostile {
    const char* what;
    QString text;
    std::optional<std::int32_t> value; // none: no integer by the rule
};

QString withNul(const char* before, const char* after)
{
    return QString::fromLatin1(before) + QChar(0) + QString::fromLatin1(after);
}

const Hostile hostileTexts[] = {
    {"empty", "", std::nullopt},
    {"blanks only", "   ", std::nullopt},
    {"leading blanks", "  7", 7},
    {"a trailing blank", "7 ", std::nullopt},
    {"blanks both sides", " 7 ", std::nullopt},
    {"lone minus", "-", std::nullopt},
    {"lone plus", "+", std::nullopt},
    {"lone dollar", "$", std::nullopt},
    {"lone x", "x", std::nullopt},
    {"lone X", "X", std::nullopt},
    {"lone 0x", "0x", std::nullopt},
    {"lone 0X", "0X", std::nullopt},
    {"plus sign", "+7", 7},
    {"minus zero", "-0", 0},
    {"two signs", "+-7", std::nullopt},
    {"sign before a prefix", "-0x7", std::nullopt},
    {"sign after a prefix", "$-7", std::nullopt},
    {"two prefixes", "0x$7", std::nullopt},
    {"eight hex digits, all ones", "$FFFFFFFF", -1},
    {"eight hex digits, top bit", "0x80000000", INT32_MIN},
    {"eight hex digits, largest", "x7FFFFFFF", INT32_MAX},
    {"nine hex digits", "$100000000", std::nullopt},
    {"nine hex digits, all ones", "0xFFFFFFFFF", std::nullopt},
    {"nine hex digits, a leading zero", "$0FFFFFFFF", -1},
    {"hex digits after decimal ones", "12ab", std::nullopt},
    {"largest decimal", "2147483647", INT32_MAX},
    {"one above the largest", "2147483648", std::nullopt},
    {"smallest decimal", "-2147483648", INT32_MIN},
    {"one below the smallest", "-2147483649", std::nullopt},
    {"thirty-two bits unsigned", "4294967295", std::nullopt},
    {"far out of range", "99999999999999999999", std::nullopt},
    {"accented letter", QString::fromUtf8("\u00e9"), std::nullopt},
    {"full-width digits", QString::fromUtf8("\uff11\uff12"), std::nullopt},
    {"Arabic-Indic digit", QString::fromUtf8("\u0663"), std::nullopt},
    {"digits then a Greek letter", QString::fromUtf8("12\u03bb"), std::nullopt},
    {"no-break space before digits", QString::fromUtf8("\u00a012"), std::nullopt},
    {"tab before digits", "\t12", std::nullopt},
    {"line feed after digits", "12\n", std::nullopt},
    {"delete character", "1\x7f", std::nullopt},
    {"zero character inside", withNul("1", "2"), std::nullopt},
    {"very long number", QString(FieldLimit + 100, u'1'), std::nullopt},
    {"very long run of leading zeros", QString(FieldLimit - 2, u'0') + "42", 42},
};

// How the field gets a pasted text: cut at its length limit, and nothing else.
QString asHeld(const QString& text)
{
    return text.left(FieldLimit);
}

QString conversionError(const QString& text)
{
    return "'" + asHeld(text) + "' is not a valid integer value.";
}

std::uint8_t lowByte(std::int32_t value)
{
    return static_cast<std::uint8_t>(value);
}

class HostileText : public WindowTest {
protected:
    HostileText()
    {
        // Every byte of the table different from its neighbours, so that a
        // write anywhere else shows; the entry itself has frames to pick.
        Bytes file = patternBytes(2048 * 548 + 100, 7);
        AnimEntry selected = animEntry(5, 9, {1, 2, 3, 4, 5});
        selected.Byte64 = 0x64;
        selected.Byte67 = 0x67;
        std::memcpy(file.data() + animEntryOffset(Entry), &selected, sizeof selected);
        const Bytes names = tileDataBytes({{Entry, "Selected"}, {Entry + 1, "Next"}});
        loadFiles(file, &names);
        // Each case loads the file again, dropping what the last one changed.
        dialogs.answerEverySave(SaveChoice::DontSave);
    }

    // Loads the file again, so that each case starts from it.
    AnimEntry freshlySelected()
    {
        click(button("Load"));
        selectEntry(Entry);
        dialogs.errors.clear();
        return table.entry(Entry);
    }

    void expectOnly(const Bytes& before, const AnimEntry& entry, const std::optional<std::int32_t>& value,
                    const QString& text)
    {
        EXPECT_EQ(firstDifference(withEntry(before, Entry, entry), tableImage(table)), "");
        EXPECT_EQ(dialogs.errors, value ? std::vector<QString>{} : std::vector<QString>{conversionError(text)});
        EXPECT_TRUE(dialogs.notices.empty());
    }
};

TEST_F(HostileText, InFrameCountStoresItsLowByteOrStoresNothing)
{
    for (const Hostile& h : hostileTexts) {
        SCOPED_TRACE(h.what);
        AnimEntry expected = freshlySelected();
        const Bytes before = tableImage(table);
        paste(field("FrameCount"), h.text);
        paste(field("FrameInterval"), "77");
        click(button("Button1"));
        if (h.value) {
            expected.FrameCount = lowByte(*h.value);
            expected.FrameInterval = 77;
        }
        expectOnly(before, expected, h.value, h.text);
    }
}

TEST_F(HostileText, InFrameIntervalStoresItsLowByteBesideTheCount)
{
    for (const Hostile& h : hostileTexts) {
        SCOPED_TRACE(h.what);
        AnimEntry expected = freshlySelected();
        const Bytes before = tableImage(table);
        paste(field("FrameCount"), "3");
        paste(field("FrameInterval"), h.text);
        click(button("Button1"));
        // The count is stored before the interval is read.
        expected.FrameCount = 3;
        if (h.value)
            expected.FrameInterval = lowByte(*h.value);
        expectOnly(before, expected, h.value, h.text);
    }
}

TEST_F(HostileText, InFrameOffsetStoresItsLowByteInTheSelectedFrame)
{
    for (const Hostile& h : hostileTexts) {
        SCOPED_TRACE(h.what);
        AnimEntry expected = freshlySelected();
        const Bytes before = tableImage(table);
        selectFrame(4);
        paste(field("FrameOffset"), h.text);
        click(button("Button2"));
        if (h.value)
            expected.FrameOffsets[4] = static_cast<std::int8_t>(lowByte(*h.value));
        expectOnly(before, expected, h.value, h.text);
    }
}

constexpr int JumpIDLimit = 5;
constexpr int Unchanged = -1;
constexpr int Before = 5;

struct HostileJump {
    const char* what;
    QString text;
    int selected; // Unchanged: entry Before stays selected
};

const HostileJump hostileJumps[] = {
    {"empty", "", 0},
    {"blanks only", "   ", 0},
    {"a leading blank", " 12", 0},
    {"a trailing blank", "12 ", 0},
    {"lone minus", "-", 0},
    {"minus one", "-1", 0},
    {"plus and digits", "+12", 0},
    {"a prefix of its own", "0x12", 0},
    {"a dollar prefix", "$12", 0},
    {"lone x", "x", 0},
    {"the last entry", "3FFF", 0x3FFF},
    {"the last entry, lower case with a leading zero", "03fff", 0x3FFF},
    {"one past the last entry", "4000", Unchanged},
    {"the largest five digits", "FFFFF", Unchanged},
    {"nine digits, cut to five", "123456789", Unchanged},
    {"eight hex digits, cut to five", "ffffffff", Unchanged},
    {"leading zeros, cut before the digit", "0000000012", 0},
    {"cut to a number inside the table", "002ab9999", 0x2AB},
    {"accented letter", QString::fromUtf8("\u00e9"), 0},
    {"full-width digits", QString::fromUtf8("\uff11\uff12"), 0},
    {"tab before digits", "\t12", 0},
    {"line feed after digits", "12\n", 0},
    {"zero character inside", withNul("1", "2"), 0},
    {"very long", QString(FieldLimit + 100, u'1'), Unchanged},
};

TEST_F(HostileText, InJumpIDSelectsAnEntryOrEntryZeroOrLeavesTheSelection)
{
    const Bytes before = tableImage(table);
    for (const HostileJump& h : hostileJumps) {
        SCOPED_TRACE(h.what);
        selectEntry(Before);
        paste(field("JumpID"), h.text);
        EXPECT_EQ(field("JumpID")->text(), h.text.left(JumpIDLimit));
        click(button("Jump"));
        const int selected = h.selected == Unchanged ? Before : h.selected;
        EXPECT_EQ(selectedEntryLine(), selected);
        EXPECT_EQ(field("FrameInterval")->text(), QString::number(table.entry(selected).FrameInterval));
    }
    EXPECT_EQ(firstDifference(before, tableImage(table)), "");
    EXPECT_TRUE(dialogs.errors.empty());
    EXPECT_TRUE(dialogs.notices.empty());
}

// Typing, pasting and setting the text from the program all stop at the
// limit, so a jump never sees more than five characters.
TEST_F(HostileText, JumpIDHoldsFiveCharactersHoweverTheTextArrives)
{
    enum class Way { Typed, Pasted, Set };
    for (const Way way : {Way::Typed, Way::Pasted, Way::Set}) {
        SCOPED_TRACE(way == Way::Typed ? "typed" : way == Way::Pasted ? "pasted" : "set by the program");
        selectEntry(Before);
        const QString text = "002ab9999";
        if (way == Way::Typed)
            type(field("JumpID"), text);
        else if (way == Way::Pasted)
            paste(field("JumpID"), text);
        else
            field("JumpID")->setText(text);
        EXPECT_EQ(field("JumpID")->text(), "002ab");
        click(button("Jump"));
        EXPECT_EQ(selectedEntryLine(), 0x2AB);
    }
}

} // namespace
} // namespace cadrelle::test
