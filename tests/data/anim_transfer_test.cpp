// Comparing two tables and moving entries between them through a patch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "data/anim_data_file.h"
#include "data/anim_transfer.h"
#include "support/anim_entry_matcher.h"
#include "support/game_file_layouts.h"
#include "support/temp_dir.h"

namespace cadrelle {
namespace {

std::unique_ptr<AnimTable> tableOf(int entryCount, std::uint8_t seed)
{
    // Entries have to exist before setEntryCount can resize them.
    auto table = std::make_unique<AnimTable>();
    table->ensureEntries();
    table->setEntryCount(entryCount);
    for (int n = 0; n < entryCount; ++n) {
        auto* bytes = reinterpret_cast<std::uint8_t*>(&table->entry(n));
        // Entry n, byte i becomes n * 13 + i * 5 + seed, modulo 256. For example, seed 1 gives 14
        // in byte 0 of entry 1. Two tables built with the same seed therefore match byte for byte.
        for (int i = 0; i < 68; ++i)
            bytes[i] = static_cast<std::uint8_t>(n * 13 + i * 5 + seed);
    }
    for (int block = 0; block < table->blockCount(); ++block)
        table->header(block) = {seed, static_cast<std::uint8_t>(block), 0, 1};
    return table;
}

std::unique_ptr<AnimTable> copyOf(const AnimTable& table)
{
    return std::make_unique<AnimTable>(table);
}

bool sameEntries(const AnimTable& a, const AnimTable& b)
{
    // The entries are compared in one memcmp starting at entry(0), which treats the table's
    // entries as a single contiguous run.
    return a.entryCount() == b.entryCount() &&
           std::memcmp(&a.entry(0), &b.entry(0), static_cast<std::size_t>(a.entryCount()) * sizeof(AnimEntry)) == 0;
}

bool sameHeaders(const AnimTable& a, const AnimTable& b)
{
    for (int block = 0; block < a.blockCount(); ++block)
        if (a.header(block) != b.header(block))
            return false;
    return a.blockCount() == b.blockCount();
}

std::vector<int> numbersOf(const std::vector<EntryDifference>& differences)
{
    std::vector<int> numbers;
    for (const EntryDifference& difference : differences)
        numbers.push_back(difference.entry);
    return numbers;
}

// One change in each part of an entry that only a byte-exact copy keeps.
struct Change {
    int entry;
    std::size_t byte;
    std::string what;
};

std::vector<Change> changesFor(int entryCount)
{
    // Each change targets a different byte role: a frame, the last frame slot, byte 64, the count,
    // the interval, byte 67 and an unused slot of the last entry. Only a copy of the whole entry
    // carries all of them.
    std::vector<Change> changes = {
        {0, 0, "frame 0 of the first entry"},
        {0x0E31, 63, "the last frame slot, past the count"},
        {0x0E32, 64, "byte 64"},
        {0x0E33, 65, "the count"},
        {0x0E34, 66, "the interval"},
        {0x0E35, 67, "byte 67"},
        {entryCount - 1, 40, "an unused slot of the last entry"},
    };
    // A table larger than the classic size also gets a change in entry 0x4000, the first entry
    // past the classic range.
    if (entryCount > ClassicEntryCount)
        changes.push_back({ClassicEntryCount, 5, "the first entry past the classic ones"});
    // differingEntries lists entries in ascending order, so the changes are sorted to match.
    std::ranges::sort(changes, {}, &Change::entry);
    return changes;
}

class RoundTrip : public ::testing::TestWithParam<int> {};

TEST_P(RoundTrip, ThePatchOfTheDifferencesMakesTheBaseEqualToTheOther)
{
    const int entryCount = GetParam();
    const auto base = tableOf(entryCount, 1);
    const auto other = copyOf(*base);
    // The header change in other must not reach the patch, because patches carry entries only.
    other->header(3) = {9, 9, 9, 9};
    std::vector<int> changed;
    for (const Change& change : changesFor(entryCount)) {
        // XOR with 0x80 flips the top bit, which changes the byte whatever its value.
        reinterpret_cast<std::uint8_t*>(&other->entry(change.entry))[change.byte] ^= 0x80;
        changed.push_back(change.entry);
    }

    EXPECT_EQ(numbersOf(differingEntries(*base, *other)), changed);
    for (const EntryDifference& difference : differingEntries(*base, *other))
        EXPECT_EQ(difference.sides, EntrySides::Both);

    // The patch goes through text and back, so the round trip covers the writer and reader as
    // well.
    const AnimPatch patch = readAnimPatch(writeAnimPatch(differencePatch(*other, differingEntries(*base, *other))));
    const auto applied = copyOf(*base);
    // entriesChangedBy predicts the same list that applyPatch then returns, without changing the
    // table.
    EXPECT_EQ(entriesChangedBy(patch, *applied), changed);
    EXPECT_EQ(applyPatch(patch, *applied), changed);
    EXPECT_TRUE(sameEntries(*applied, *other));
    EXPECT_TRUE(sameHeaders(*applied, *base)) << "a patch carries entries only";
    EXPECT_TRUE(differingEntries(*applied, *other).empty());
    // A second apply finds every entry already equal. This shows that applyPatch lists only
    // entries whose bytes actually changed.
    EXPECT_TRUE(applyPatch(patch, *applied).empty()) << "a second apply changes nothing";
}

TEST_P(RoundTrip, EqualTablesHaveNoDifferencesAndAnEmptyPatch)
{
    const auto base = tableOf(GetParam(), 7);
    const auto other = copyOf(*base);
    EXPECT_TRUE(differingEntries(*base, *other).empty());
    EXPECT_TRUE(differencePatch(*other, differingEntries(*base, *other)).entries.empty());
}

INSTANTIATE_TEST_SUITE_P(Tables, RoundTrip, ::testing::Values(ClassicEntryCount, MaxEntryCount),
                         [](const auto& tested) { return std::to_string(tested.param) + "_entries"; });

TEST(DifferentLengths, EntriesOnOneSideOnlyAreListedAsSuch)
{
    const auto classic = tableOf(ClassicEntryCount, 1);
    const auto longer = tableOf(ClassicEntryCount + 16, 1);
    // Both tables share seed 1, so entry 5 and the 16 extra entries of longer are the only
    // differences.
    classic->entry(5).FrameCount ^= 1;

    std::vector<EntryDifference> expected = {{5, EntrySides::Both}};
    for (int n = ClassicEntryCount; n < ClassicEntryCount + 16; ++n)
        expected.push_back({n, EntrySides::OtherOnly});
    EXPECT_EQ(differingEntries(*classic, *longer), expected);

    for (EntryDifference& difference : expected)
        if (difference.sides == EntrySides::OtherOnly)
            difference.sides = EntrySides::BaseOnly;
    EXPECT_EQ(differingEntries(*longer, *classic), expected);
}

TEST(DifferentLengths, ThePatchOfAShorterOtherHoldsOnlyItsOwnEntries)
{
    const auto longer = tableOf(ClassicEntryCount + 8, 1);
    const auto classic = tableOf(ClassicEntryCount, 1);
    classic->entry(9).Byte67 ^= 1;

    // The 8 entries found only in longer are not in classic, so the patch built from classic holds
    // entry 9 alone.
    const AnimPatch patch = differencePatch(*classic, differingEntries(*longer, *classic));
    ASSERT_EQ(patch.entries.size(), 1u);
    EXPECT_EQ(patch.entries[0].entry, 9);
    EXPECT_EQ(applyPatch(patch, *longer), std::vector<int>{9});
    // Applying the patch has made entry 9 equal, so the first remaining difference is entry
    // 0x4000, the first one-sided entry.
    EXPECT_EQ(numbersOf(differingEntries(*longer, *classic)).front(), ClassicEntryCount);
}

// A missing entry and an entry of zeros both mean "not animated".
TEST(DifferentLengths, ZeroEntriesThatOnlyOneTableHasAreNoDifference)
{
    const auto classic = tableOf(ClassicEntryCount, 1);
    const auto longer = copyOf(*classic);
    // Growing the count adds zero entries, which count as equal to entries that are missing.
    longer->setEntryCount(ClassicEntryCount + 16); // entries 4000 to 400F, all zero
    EXPECT_TRUE(differingEntries(*classic, *longer).empty());
    EXPECT_TRUE(differingEntries(*longer, *classic).empty());

    longer->entry(0x4003).Byte64 = 1;
    longer->entry(0x400F).FrameOffsets[63] = 1;
    // Even the last byte of a one-sided entry must be noticed, as the change at frame slot 63 of
    // 0x400F shows.
    EXPECT_EQ(differingEntries(*classic, *longer),
              (std::vector<EntryDifference>{{0x4003, EntrySides::OtherOnly}, {0x400F, EntrySides::OtherOnly}}));
    EXPECT_EQ(differingEntries(*longer, *classic),
              (std::vector<EntryDifference>{{0x4003, EntrySides::BaseOnly}, {0x400F, EntrySides::BaseOnly}}));
    const AnimPatch patch = differencePatch(*longer, differingEntries(*classic, *longer));
    ASSERT_EQ(patch.entries.size(), 2u);
    EXPECT_EQ(patch.entries[0].entry, 0x4003);
    EXPECT_EQ(patch.entries[1].entry, 0x400F);
}

TEST(PastTheEnd, APatchWithAnEntryPastTheTableIsRefusedWholeAndNamesIt)
{
    const auto longer = tableOf(ClassicEntryCount + 8, 3);
    const auto classic = tableOf(ClassicEntryCount, 1);
    // The seeds differ, so every entry differs, and the patch holds all 16384 + 8 entries.
    AnimPatch patch = differencePatch(*longer, differingEntries(*classic, *longer)); // every entry differs
    ASSERT_EQ(patch.entries.size(), static_cast<std::size_t>(ClassicEntryCount + 8));

    const auto before = copyOf(*classic);
    // The unary plus turns each capture-less lambda into a function pointer, so both fit in one
    // braced list.
    for (auto* attempt : {+[](const AnimPatch&p, AnimTable&t) { entriesChangedBy(p, t); },
                          +[](const AnimPatch&p, AnimTable&t) { applyPatch(p, t); }}) {
        try {
            attempt(patch, *classic);
            ADD_FAILURE() << "no error";
        } catch (const PatchError& error) {
            EXPECT_NE(error.message().find("entry 4000"), std::string::npos) << error.message();
            // The message names the first entry past the end (4000) and the table's last entry
            // (3FFF).
            EXPECT_NE(error.message().find("3FFF"), std::string::npos) << error.message();
        }
        // The whole patch is checked before anything is written, so even the entries that would
        // fit stay unchanged.
        EXPECT_TRUE(sameEntries(*classic, *before)) << "nothing changes, not even the entries before it";
    }

    // The trimmed patch holds entries 0 to 3FFF, and applying it makes classic equal to longer
    // across that range.
    patch.entries.resize(ClassicEntryCount); // the entries that the table has go in
    applyPatch(patch, *classic);
    EXPECT_EQ(std::memcmp(&classic->entry(0), &longer->entry(0), ClassicEntryCount * sizeof(AnimEntry)), 0);
}

TEST(SplitByTable, GivesTheEntriesThatTheTableHasAndThosePastItsEnd)
{
    const auto table = tableOf(ClassicEntryCount, 1);
    const int entries[] = {0x0010, 0x3FFF, 0x4000, 0x4005};
    // The split uses the table's entry count: 0x3FFF is the last entry that fits, and 0x4000 is
    // the first past the end.
    const TableFit fit = splitByTable(entries, *table);
    EXPECT_EQ(fit.fitting, (std::vector<int>{0x0010, 0x3FFF}));
    EXPECT_EQ(fit.pastEnd, (std::vector<int>{0x4000, 0x4005}));
    // A default table has no entries, so every number falls past its end.
    EXPECT_TRUE(splitByTable(entries, AnimTable()).fitting.empty()) << "a table without entries has room for none";
}

TEST(AnimatedPastEnd, NamesTheOtherTablesEntriesBeyondTheTableThatHoldAnyByte)
{
    const auto table = tableOf(ClassicEntryCount, 1);
    auto other = std::make_unique<AnimTable>();
    other->ensureEntries();
    other->setEntryCount(ClassicEntryCount + 16);
    other->entry(0x4003).Byte67 = 1;
    other->entry(0x400F).FrameCount = 2;
    other->entry(0x0001).FrameCount = 2; // within the table: no concern of this
    // Only entries past table's count that hold a nonzero byte are listed. Entry 0x0001 is inside
    // the table, and the zero entries past the end are left out.
    EXPECT_EQ(animatedPastEnd(*other, *table), (std::vector<int>{0x4003, 0x400F}));
    // The other table is the longer one, so nothing of the table lies beyond its end.
    EXPECT_TRUE(animatedPastEnd(*table, *other).empty());
}

TEST(PastEndText, NamesTheEntryOrTheirRangeAndTheTablesLastEntry)
{
    const struct {
        std::vector<int> entries;
        int entryCount;
        const char* text;
    } cases[] = {
        {{0x4000}, ClassicEntryCount, "entry 4000 lies past the end of the table, whose last entry is 3FFF"},
        {{0x4000, 0x4001, 0x4005},
         ClassicEntryCount,
         "3 entries, from 4000 to 4005, lie past the end of the table, whose last entry is 3FFF"},
        {{0x0005}, 0, "entry 0005 lies past the end of the table, which holds no entries"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pastEndText(c.entries, c.entryCount), c.text);
}

TEST(PatchOfEntries, NamesEachEntryFromTheTablesNamesInUtf8)
{
    const auto table = tableOf(ClassicEntryCount, 1);
    const char name[] = "caf\xE9 \x80"; // Windows-1252: e acute, euro sign
    // The copy includes the terminating zero byte, which ends the name there.
    std::memcpy(table->names().slot(0x0E31).data(), name, sizeof name);
    const int entries[] = {0x0E30, 0x0E31};

    const AnimPatch patch = patchOfEntries(*table, entries);
    ASSERT_EQ(patch.entries.size(), 2u);
    EXPECT_EQ(patch.entries[0].name, "");
    // The Windows-1252 bytes are converted to UTF-8: 0xE9 becomes C3 A9 and 0x80 becomes E2 82 AC.
    // The entry with an empty name gets "".
    EXPECT_EQ(patch.entries[1].name, "caf\xC3\xA9 \xE2\x82\xAC");
    EXPECT_THAT(patch.entries[1].values, SameBytesAs(table->entry(0x0E31)));
}

// The blocks whose headers differ, a block that one table lacks counting as zeros.
std::vector<int> differingHeaders(const AnimTable& a, const AnimTable& b)
{
    std::vector<int> blocks;
    for (int block = 0; block < std::max(a.blockCount(), b.blockCount()); ++block) {
        // A block that one table lacks counts as an all-zero header. For example, an extra block
        // of zeros is no difference, while an extra block with a nonzero header is.
        const BlockHeader inA = block < a.blockCount() ? a.header(block) : BlockHeader{};
        const BlockHeader inB = block < b.blockCount() ? b.header(block) : BlockHeader{};
        if (inA != inB)
            blocks.push_back(block);
    }
    return blocks;
}

// Files of every kind of length, each pair compared piece by piece, must give
// what comparing the tables that reading them gives does.
struct FileShape {
    std::size_t size;
    std::uint8_t seed;
};

TEST(FileComparison, GivesWhatComparingTheReadTablesGives)
{
    using test::AnimLayout;
    const std::size_t classic = AnimLayout::ClassicSize, block = AnimLayout::BlockBytes;
    const std::vector<FileShape> shapes = {
        {0, 0},
        {AnimLayout::entryOffset(0x0E31) + 30, 1}, // ends inside an entry
        {classic, 1},
        {classic, 2},
        {classic + 100, 1},         // a cut block after the classic ones
        {classic + 300 * block, 1}, // more than a piece past them
        {classic + 300 * block + 7, 2},
        {AnimLayout::MaxBlocks * block, 3},
    };
    test::TempDir dir;
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        // The eight shapes include an empty file, a file cut inside entry 0E31, classic-size
        // files, files a part block or many blocks longer, and the largest layout.
        test::Bytes bytes = test::patternBytes(shapes[i].size, shapes[i].seed);
        // Stretches of entries equal in several files, and zero entries past the classic end.
        for (std::size_t at = 0; at + 2 * block <= bytes.size(); at += 5 * block)
            std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), 2 * block, std::uint8_t{0});
        paths.push_back(dir.file("file" + std::to_string(i) + ".mul"));
        test::writeBytes(paths.back(), bytes);
    }
    AnimDataFile io;
    // All 8 × 8 ordered pairs are compared, including each file against itself, and each must
    // match what reading both files into tables gives.
    for (const std::string& base : paths)
        for (const std::string& other : paths) {
            // New tables are made for each pair, because reading into a table keeps what a shorter
            // file does not reach.
            const auto baseTable = std::make_unique<AnimTable>();
            const auto otherTable = std::make_unique<AnimTable>();
            io.read(base, *baseTable);
            io.read(other, *otherTable);
            const std::vector<EntryDifference> expected = differingEntries(*baseTable, *otherTable);
            const AnimPatch expectedPatch = differencePatch(*otherTable, expected);

            const FileComparison comparison = compareAnimDataFiles(base, other);
            EXPECT_EQ(comparison.differences, expected) << base << " against " << other;
            EXPECT_EQ(comparison.differingHeaders, differingHeaders(*baseTable, *otherTable))
                << base << " against " << other;
            EXPECT_EQ(comparison.tailsDiffer, baseTable->tail() != otherTable->tail()) << base << " against " << other;
            ASSERT_EQ(comparison.patch.entries.size(), expectedPatch.entries.size()) << base << " against " << other;
            for (std::size_t i = 0; i < expectedPatch.entries.size(); ++i) {
                EXPECT_EQ(comparison.patch.entries[i].entry, expectedPatch.entries[i].entry);
                EXPECT_THAT(comparison.patch.entries[i].values, SameBytesAs(expectedPatch.entries[i].values));
            }
        }
}

// What no patch carries is found all the same; what both mean the same is not.
TEST(FileComparison, FindsDifferencesOutsideTheEntries)
{
    using test::AnimLayout;
    const test::Bytes classic(AnimLayout::ClassicSize, 0);
    const auto changed = [](test::Bytes bytes, std::size_t at) {
        bytes.at(at) ^= 1;
        return bytes;
    };
    const auto longer = [&](std::size_t extra) {
        test::Bytes bytes = classic;
        bytes.resize(bytes.size() + extra, 0);
        return bytes;
    };
    const struct {
        const char* what;
        test::Bytes other;
        std::vector<int> headers;
        bool tailsDiffer;
    } cases[] = {
        {"byte 549, the header of block 1", changed(classic, 548), {1}, false},
        {"a block more, of zeros", longer(AnimLayout::BlockBytes), {}, false},
        {"a block more, whose header is not zero",
         changed(longer(AnimLayout::BlockBytes), AnimLayout::ClassicSize + 3),
         {2048},
         false},
        {"a tail of zeros", longer(5), {}, true},
    };
    const test::TempDir dir;
    const std::string basePath = dir.file("base.mul"), otherPath = dir.file("other.mul");
    test::writeBytes(basePath, classic);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::writeBytes(otherPath, c.other);
        const FileComparison comparison = compareAnimDataFiles(basePath, otherPath);
        EXPECT_TRUE(comparison.differences.empty());
        EXPECT_EQ(comparison.differingHeaders, c.headers);
        EXPECT_EQ(comparison.tailsDiffer, c.tailsDiffer);
    }
    test::writeBytes(basePath, longer(100));
    test::writeBytes(otherPath, changed(longer(100), AnimLayout::ClassicSize + 99));
    // A 100-byte addition that differs only in its last byte still counts as differing tails.
    EXPECT_TRUE(compareAnimDataFiles(basePath, otherPath).tailsDiffer) << "the last byte of a tail";
}

TEST(FileComparison, AFileTooLongOrMissingIsRefusedByName)
{
    test::TempDir dir;
    const std::string fine = dir.file("fine.mul"), tooLong = dir.file("long.mul");
    test::writeBytes(fine, test::Bytes(test::AnimLayout::ClassicSize, 0));
    test::writeBytes(tooLong, test::Bytes(test::AnimLayout::LongestSize + 1, 0));
    // The file that is too long is refused whether it is the base or the other, and the message
    // names the file at fault.
    for (const auto& [base, other, named] : {std::tuple{fine, tooLong, tooLong},
                                             {tooLong, fine, tooLong},
                                             {fine, dir.file("missing.mul"), dir.file("missing.mul")}}) {
        try {
            compareAnimDataFiles(base, other);
            ADD_FAILURE() << "no error for " << named;
        } catch (const FileError& error) {
            EXPECT_NE(error.message().find(named), std::string::npos) << error.message();
        }
    }
}

} // namespace
} // namespace cadrelle
