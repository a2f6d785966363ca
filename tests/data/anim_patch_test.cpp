// The animation patch as text: which documents are read, what they give, and
// which are refused with a message that names the entry and the field.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "data/anim_patch.h"
#include "support/anim_entry_matcher.h"
#include "support/param_name.h"
#include "support/temp_dir.h"

namespace cadrelle {
namespace {

using test::NameFromWhat;

// Wraps entry objects in the top-level object that every accepted patch has: the format string,
// version 1 and the entries list.
std::string document(const std::string& entries)
{
    return R"({"format": "cadrelle animdata patch", "version": 1, "entries": [)" + entries + "]}";
}

// An entry with every field, where the given key-value text replaces the field of that key.
std::string entryWith(const std::string& replaced, const std::string& key = "")
{
    const std::vector<std::pair<std::string, std::string>> fields = {
        {"entry", R"("0E31")"},  {"name", R"("brazier")"}, {"frameCount", "3"}, {"frameInterval", "4"},
        {"frames", "[0, 1, 2]"}, {"byte64", "0"},          {"byte67", "0"}};
    std::string text = "{";
    for (const auto& [name, value] : fields) {
        // The size check adds a comma before every field except the first, because the text holds
        // only "{" until then.
        if (text.size() > 1)
            text += ", ";
        text += "\"" + name + "\": " + (name == key ? replaced : value);
    }
    return text + "}";
}

std::string withField(const std::string& key, const std::string& value)
{
    return document(entryWith(value, key));
}

// The expected numbers of one entry, given in the aggregate order entry, frames, count, interval,
// byte64, byte67. For example, {0x0E31, {0, 1, 2}, 3, 4} leaves both spare bytes at 0.
struct Values {
    int entry;
    std::vector<int> frames; // from frame 0; the rest are 0
    int frameCount = 0;
    int frameInterval = 0;
    int byte64 = 0;
    int byte67 = 0;
};

// Starts from a zeroed entry, so frame slots past the listed ones and every unlisted field stay 0.
// A frame of -1 is cast to the signed byte -1.
AnimEntry bytesOf(const Values& values)
{
    AnimEntry entry{};
    for (std::size_t i = 0; i < values.frames.size(); ++i)
        entry.FrameOffsets[i] = static_cast<std::int8_t>(values.frames[i]);
    entry.FrameCount = static_cast<std::uint8_t>(values.frameCount);
    entry.FrameInterval = static_cast<std::uint8_t>(values.frameInterval);
    entry.Byte64 = static_cast<std::uint8_t>(values.byte64);
    entry.Byte67 = static_cast<std::uint8_t>(values.byte67);
    return entry;
}

struct ValidCase {
    std::string what;
    std::string text;
    std::vector<Values> expected;
};

class ValidPatch : public ::testing::TestWithParam<ValidCase> {};

TEST_P(ValidPatch, GivesEveryByteOfEachEntryInAscendingOrder)
{
    // The cases feed entries in any order, and the patch must list them sorted by entry number.
    const AnimPatch patch = readAnimPatch(GetParam().text);
    const std::vector<Values>& expected = GetParam().expected;
    ASSERT_EQ(patch.entries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(patch.entries[i].entry, expected[i].entry) << i;
        const AnimEntry bytes = bytesOf(expected[i]);
        // SameBytesAs compares all 68 bytes, so a stray value in an unused frame slot also fails.
        EXPECT_THAT(patch.entries[i].values, SameBytesAs(bytes)) << "entry " << expected[i].entry;
    }
}

// For example, frameList(3, -1) gives "[-1, -1, -1]", and a count of 0 gives "[]".
std::string frameList(int count, int value)
{
    std::string text = "[";
    for (int i = 0; i < count; ++i)
        text += (i ? ", " : "") + std::to_string(value);
    return text + "]";
}

// Accepted forms include the following. Entry numbers may be lower case and shorter than four
// digits, so "e3f" is 0xE3F. The name may be left out. Frames may fill all 64 slots or be fewer
// than frameCount. Top-level keys may come in any order with any white space. A UTF-8 byte order
// mark may lead the text.
INSTANTIATE_TEST_SUITE_P(
    Documents, ValidPatch,
    ::testing::Values(
        ValidCase{"the example", document(entryWith("")), {{0x0E31, {0, 1, 2}, 3, 4}}},
        ValidCase{"no entries", document(""), {}},
        ValidCase{"lower case and short numbers",
                  document(R"({"entry": "e3f", "frameCount": 0, "frameInterval": 0, "frames": [], "byte64": 0,
                              "byte67": 0}, {"entry": "7", "frameCount": 0, "frameInterval": 0, "frames": [],
                              "byte64": 0, "byte67": 0})"),
                  {{0x7, {}}, {0xE3F, {}}}},
        ValidCase{"largest number and extreme values",
                  document(R"({"entry": "FFFF", "frameCount": 255, "frameInterval": 255,
                              "frames": [-128, 127], "byte64": 255, "byte67": 1})"),
                  {{0xFFFF, {-128, 127}, 255, 255, 255, 1}}},
        ValidCase{"frames past the count, all 64 slots",
                  withField("frames", frameList(64, -1)),
                  {{0x0E31, std::vector<int>(64, -1), 3, 4}}},
        ValidCase{"fewer frames than the count", withField("frames", "[5]"), {{0x0E31, {5}, 3, 4}}},
        ValidCase{"keys in any order, no name, spaces and lines",
                  "\n{ \"entries\" : [ {\"byte67\": 9, \"frames\": [1,\n2], \"byte64\": 8, \"frameInterval\": 7,"
                  " \"frameCount\": 6, \"entry\": \"10\"} ],\r\n \"version\": 1, \"format\": "
                  "\"cadrelle animdata patch\" }\n",
                  {{0x10, {1, 2}, 6, 7, 8, 9}}},
        ValidCase{"descending entries come out ascending",
                  document(entryWith(R"("0100")", "entry") + ", " + entryWith(R"("0001")", "entry")),
                  {{0x0001, {0, 1, 2}, 3, 4}, {0x0100, {0, 1, 2}, 3, 4}}},
        ValidCase{"white space after the document", document(entryWith("")) + " \r\n\t\n", {{0x0E31, {0, 1, 2}, 3, 4}}},
        ValidCase{"a UTF-8 byte order mark, as PowerShell's Out-File -Encoding utf8 writes",
                  "\xEF\xBB\xBF" + document(entryWith("")),
                  {{0x0E31, {0, 1, 2}, 3, 4}}}),
    NameFromWhat{});

struct RefusedCase {
    std::string what;
    std::string text;
    // The parts are matched as substrings, so the test does not depend on the exact wording around
    // them.
    std::vector<std::string> named; // each must be in the message
};

class RefusedPatch : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedPatch, ThrowsAMessageNamingWhatIsWrong)
{
    try {
        readAnimPatch(GetParam().text);
        FAIL() << "read without an error";
    } catch (const PatchError& error) {
        // Every listed part must appear, so an error has to name both the entry, or its position
        // when the number is not known, and the offending field.
        for (const std::string& part : GetParam().named)
            EXPECT_NE(error.message().find(part), std::string::npos) << error.message() << "\nlacks: " << part;
        // A message goes to a terminal or a box: no byte of the text reaches it unescaped.
        EXPECT_TRUE(std::ranges::all_of(error.message(), [](char c) { return c >= ' ' && c <= '~'; }))
            << error.message();
    }
}

// For example, nested(2, "[", "]") gives "[[]]". At a depth of 100000, this checks that deep
// nesting ends in a PatchError.
std::string nested(int depth, const std::string& open, const std::string& close)
{
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += open;
    for (int i = 0; i < depth; ++i)
        text += close;
    return text;
}

// The top-level fields without an entries key, so cases can supply entries, or leave them out, in
// any form.
const std::string Top = R"({"format": "cadrelle animdata patch", "version": 1, )";

// Positions count from 1. document("") is 66 bytes long, so the NUL appended after it is byte and
// column 67. In " {}" the space is column 67, and the error falls at the brace in column 68. In a
// repeated entry, "e31" and "0E31" are the same number. When frameCount precedes the entry key,
// only the entry's position can be named.
INSTANTIATE_TEST_SUITE_P(
    Documents, RefusedPatch,
    ::testing::Values(
        RefusedCase{"empty text", "", {"not JSON"}},
        RefusedCase{"cut short", document(entryWith("")).substr(0, 60), {"not JSON"}},
        RefusedCase{"text after the document", document("") + " {}", {"not JSON (line 1, column 68)"}},
        RefusedCase{"a NUL and bytes that are no UTF-8 after the document",
                    document("") + std::string("\0\xFF\xFE\x80 junk", 9),
                    {"line 1, column 67", "byte 67 is a NUL byte"}},
        RefusedCase{"a NUL inside a name",
                    withField("name", std::string("\"bra\0zier\"", 10)),
                    {"line 1, column 95", "byte 95 is a NUL byte"}},
        RefusedCase{"UTF-16 as Windows PowerShell 5.1 writes it",
                    std::string("\xFF\xFE{\0\"\0", 6),
                    {"UTF-16", "Out-File -Encoding utf8"}},
        RefusedCase{"big-endian UTF-16", std::string("\xFE\xFF\0{", 4), {"UTF-16"}},
        RefusedCase{"control characters and other letters in a key",
                    document(R"({"entry": "0E31", "\u001b[31mcaf\u00e9\u202e": 1})"),
                    {R"("\u001b[31mcaf\u00e9\u202e")"}},
        RefusedCase{"a comment", "// patch\n" + document(""), {"not JSON"}},
        RefusedCase{"a name that is no UTF-8", withField("name", "\"caf\xE9\""), {"not JSON"}},
        RefusedCase{"a list, not an object", "[]", {"JSON object"}},
        RefusedCase{
            "another format", R"({"format": "animdata", "version": 1, "entries": []})", {"\"format\"", "\"animdata\""}},
        RefusedCase{"another version",
                    R"({"format": "cadrelle animdata patch", "version": 2, "entries": []})",
                    {"\"version\"", "2"}},
        RefusedCase{"the version as text",
                    R"({"format": "cadrelle animdata patch", "version": "1", "entries": []})",
                    {"\"version\"", "text"}},
        RefusedCase{"no format", R"({"version": 1, "entries": []})", {"\"format\"", "missing"}},
        RefusedCase{"no entries", R"({"format": "cadrelle animdata patch", "version": 1})", {"\"entries\"", "missing"}},
        RefusedCase{"an unknown key at the top", Top + R"("entries": [], "author": "me"})", {"unknown", "\"author\""}},
        RefusedCase{"entries twice", Top + R"("entries": [], "entries": []})", {"\"entries\"", "twice"}},
        RefusedCase{"entries as an object", Top + R"("entries": {}})", {"\"entries\"", "list"}},
        RefusedCase{"an entry that is a number", document(entryWith("") + ", 5"), {"position 2", "object"}},
        RefusedCase{"an unknown key in an entry",
                    document(R"({"entry": "0E31", "colour": 1})"),
                    {"entry 0E31", "unknown", "\"colour\""}},
        RefusedCase{"a key twice in an entry",
                    document(R"({"entry": "0E31", "byte64": 1, "byte64": 1})"),
                    {"entry 0E31", "\"byte64\"", "twice"}},
        RefusedCase{"a count above 255", withField("frameCount", "256"), {"entry 0E31", "\"frameCount\"", "256"}},
        RefusedCase{"a negative interval", withField("frameInterval", "-1"), {"entry 0E31", "\"frameInterval\"", "-1"}},
        RefusedCase{"a fraction", withField("frameInterval", "1.5"), {"entry 0E31", "\"frameInterval\"", "fraction"}},
        RefusedCase{"a huge number",
                    withField("byte64", "123456789012345678901234567890"),
                    {"entry 0E31", "\"byte64\" is 123456789012345678901234567890, outside"}},
        RefusedCase{"a number just past 64 bits",
                    withField("frameCount", "18446744073709551615"),
                    {"entry 0E31", "\"frameCount\" is 18446744073709551615, outside"}},
        RefusedCase{"a huge negative frame",
                    withField("frames", "[-99999999999999999999]"),
                    {"entry 0E31", "is -99999999999999999999, outside -128 to 127"}},
        RefusedCase{"an exponent", withField("frameCount", "1e2"), {"entry 0E31", "\"frameCount\"", "exponent"}},
        RefusedCase{"a byte as text", withField("byte64", R"("0")"), {"entry 0E31", "\"byte64\"", "text"}},
        RefusedCase{"a byte that is null", withField("byte67", "null"), {"entry 0E31", "\"byte67\"", "null"}},
        RefusedCase{"a missing byte",
                    document(R"({"entry": "0E31", "frameCount": 3, "frameInterval": 4,
                                                  "frames": [], "byte64": 0})"),
                    {"entry 0E31", "\"byte67\"", "missing"}},
        RefusedCase{
            "65 frame values", withField("frames", frameList(65, 0)), {"entry 0E31", "\"frames\"", "more than 64"}},
        RefusedCase{"a frame above 127", withField("frames", "[0, 128]"), {"entry 0E31", "\"frames\"", "128"}},
        RefusedCase{"a frame below -128", withField("frames", "[-129]"), {"entry 0E31", "\"frames\"", "-129"}},
        RefusedCase{"frames as an object", withField("frames", "{}"), {"entry 0E31", "\"frames\"", "object"}},
        RefusedCase{"a list inside the frames", withField("frames", "[[1]]"), {"entry 0E31", "\"frames\"", "list"}},
        RefusedCase{"a name that is a number", withField("name", "7"), {"entry 0E31", "\"name\""}},
        RefusedCase{"five digits", withField("entry", R"("10000")"), {"\"entry\"", "\"10000\"", "hexadecimal"}},
        RefusedCase{"no digits", withField("entry", R"("")"), {"\"entry\"", "hexadecimal"}},
        RefusedCase{"a 0x prefix", withField("entry", R"("0x10")"), {"\"entry\"", "\"0x10\"", "hexadecimal"}},
        RefusedCase{"not a hexadecimal digit", withField("entry", R"("0G31")"), {"\"entry\"", "\"0G31\""}},
        RefusedCase{"the number as a number", withField("entry", "3633"), {"\"entry\"", "number"}},
        RefusedCase{"a repeated entry",
                    document(entryWith("") + ", " + entryWith(R"("e31")", "entry")),
                    {"entry 0E31", "\"entry\"", "earlier"}},
        RefusedCase{"a bad field before the number",
                    document(entryWith("") + R"(, {"frameCount": 300, "entry": "0001"})"),
                    {"position 2", "\"frameCount\"", "300"}},
        RefusedCase{"deep lists", nested(100000, "[", "]"), {"JSON object"}},
        RefusedCase{"deep objects in the entries",
                    Top + R"("entries": )" + nested(100000, "[", "]") + "}",
                    {"position 1", "object", "list"}},
        RefusedCase{"deep frames", withField("frames", nested(100000, "[", "]")), {"entry 0E31", "\"frames\""}}),
    NameFromWhat{});

// What a reader sees of text that is no JSON at all, word for word: the
// window puts "The clipboard holds no animation patch: " before it.
TEST(PatchNotJson, SaysSoInWordsAndWhere)
{
    // Each message is compared in full. Lines and columns count from 1, and a NUL is reported by
    // its byte position.
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {"brazier", "it is not JSON (line 1, column 1)"},
        {"", "it is empty, not JSON"},
        {" \n\t", "it is empty, not JSON"},
        {R"({"format": "cadrelle animdata patch", "ver)", "it is not JSON (line 1, column 43): it is cut short"},
        {R"({"format": "cadrelle animdata patch", "version": 1, "entries": [)"
         "\n  {\"entry\": \"0E31\", \"name\": \"caf\xC3\xA9\" \"x\"}]}",
         "it is not JSON (line 2, column 38)"},
        {std::string("\n\n\0", 3), "it is not JSON (line 3, column 1): byte 3 is a NUL byte, which no text holds"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            readAnimPatch(c.text);
            ADD_FAILURE() << "read without an error";
        } catch (const PatchError& error) {
            EXPECT_EQ(error.message(), c.message);
        }
    }
}

TEST(PatchSize, ATextLongerThanTheBoundIsRefusedBeforeItIsParsed)
{
    // The spaces added after the document are allowed white space, so only the length decides the
    // outcome.
    std::string text = document("");
    text.resize(MaxPatchBytes + 1, ' ');
    try {
        readAnimPatch(text);
        FAIL() << "read without an error";
    } catch (const PatchError& error) {
        // The message states the refused length. Here that is MaxPatchBytes + 1, which is
        // 67108865.
        EXPECT_NE(error.message().find(std::to_string(MaxPatchBytes + 1) + " bytes"), std::string::npos)
            << error.message();
    }
    text.resize(MaxPatchBytes); // spaces after the document are allowed up to the bound
    // A text of exactly MaxPatchBytes is still parsed, so the bound is inclusive.
    EXPECT_TRUE(readAnimPatch(text).entries.empty());
}

// Sparse: the file's size costs no disk, and reading it would cost its size in memory.
TEST(PatchFile, AFileLargerThanTheBoundIsRefusedWithItsSize)
{
    const test::TempDir dir;
    const std::filesystem::path path = dir.path() / "huge.json";
    test::writeBytes(path, {});
    // Growing an empty file with resize_file leaves it all zeros, so its length alone is over the
    // bound.
    std::filesystem::resize_file(path, MaxPatchBytes + 1);
    try {
        readPatchText(path);
        FAIL() << "read without an error";
    } catch (const PatchError& error) {
        // The size comes from the file's length, and the limit of 67108864 is MaxPatchBytes.
        EXPECT_EQ(error.message(), "it holds 67108865 bytes, more than the 67108864 that a patch may hold");
    }
}

TEST(PatchText, IsTheDocumentedLayoutOneEntryALine)
{
    AnimPatch patch;
    AnimEntry brazier{};
    brazier.FrameOffsets[1] = 1;
    brazier.FrameOffsets[2] = 2;
    brazier.FrameCount = 3;
    brazier.FrameInterval = 4;
    AnimEntry unnamed{};
    unnamed.Byte67 = 200;
    unnamed.FrameOffsets[63] = -5;
    // An empty name leaves the name key out of that entry's line.
    patch.entries = {{0x0E31, brazier, "brazier"}, {0xFFFF, unnamed, ""}};
    // The unnamed entry has a nonzero value only in frame 63, so all 64 frames are written: 63
    // zeros, then -5.
    std::string zeros;
    for (int i = 0; i < 63; ++i)
        zeros += "0, ";
    // Frames stop after the last nonzero slot, so the brazier writes [0, 1, 2] and not 64 values.
    // Entry numbers are four upper-case hex digits.
    EXPECT_EQ(writeAnimPatch(patch),
              "{\"format\": \"cadrelle animdata patch\", \"version\": 1,\n"
              " \"entries\": [\n"
              "  {\"entry\": \"0E31\", \"name\": \"brazier\", \"frameCount\": 3, \"frameInterval\": 4, "
              "\"frames\": [0, 1, 2], \"byte64\": 0, \"byte67\": 0},\n"
              "  {\"entry\": \"FFFF\", \"frameCount\": 0, \"frameInterval\": 0, \"frames\": [" +
                  zeros + "-5], \"byte64\": 0, \"byte67\": 200}\n ]}\n");
    // A patch without entries still writes the header lines and an empty list.
    EXPECT_EQ(writeAnimPatch({}), "{\"format\": \"cadrelle animdata patch\", \"version\": 1,\n \"entries\": []}\n");
}

// Every byte value in every place, and names that need escaping, come back as they went.
TEST(PatchText, ReadsBackEveryByteAndNameItWrote)
{
    AnimPatch written;
    // Entry numbers are n * 211. The largest, 299 * 211 = 63089, stays below 65536, so all 300
    // numbers are distinct and need no wrap.
    for (int n = 0; n < 300; ++n) {
        PatchEntry entry{n * 211 % 65536, {}, ""};
        // The 68 bytes are filled through a byte pointer, so every field, including the two spare
        // bytes and the count, takes many byte values.
        auto* bytes = reinterpret_cast<std::uint8_t*>(&entry.values);
        // For example, entry n = 1 gets bytes 31, 38, 45, and so on, wrapping modulo 256.
        for (int i = 0; i < 68; ++i)
            bytes[i] = static_cast<std::uint8_t>(n * 31 + i * 7);
        if (n % 3 == 0)
            std::fill_n(entry.values.FrameOffsets + 10 + n % 50, 54 - n % 50, std::int8_t{0}); // trailing zeros
        written.entries.push_back(entry);
    }
    // A quote, a backslash, a control byte and a tab must each be escaped when written and
    // restored when read.
    written.entries[1].name = "quote \" back\\slash \x01 tab\t";
    written.entries[2].name = "caf\xC3\xA9 \xE2\x82\xAC";
    // Reading returns entries in ascending order, so the written list is sorted the same way
    // before the two are compared index by index.
    std::ranges::sort(written.entries, {}, &PatchEntry::entry);

    const AnimPatch read = readAnimPatch(writeAnimPatch(written));
    ASSERT_EQ(read.entries.size(), written.entries.size());
    for (std::size_t i = 0; i < read.entries.size(); ++i) {
        EXPECT_EQ(read.entries[i].entry, written.entries[i].entry);
        EXPECT_THAT(read.entries[i].values, SameBytesAs(written.entries[i].values))
            << "entry " << written.entries[i].entry;
        EXPECT_EQ(read.entries[i].name, written.entries[i].name);
    }
}

} // namespace
} // namespace cadrelle
