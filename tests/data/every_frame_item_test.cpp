// An entry's cycle given to every frame's own item, each starting from its own picture.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/anim_transfer.h"
#include "data/every_frame_item.h"
#include "support/anim_entry_matcher.h"
#include "support/param_name.h"

namespace cadrelle {
namespace {

using test::NameFromWhat;

// Both values are written into the animated entry and are expected unchanged in every item's
// values, so animate and givenEntry share these two constants.
constexpr std::uint8_t Interval = 3;
constexpr std::uint8_t StartDelay = 5;

// Every byte of every entry set, so that what the command keeps and what it clears both show.
std::unique_ptr<AnimTable> filledTable()
{
    auto table = std::make_unique<AnimTable>();
    table->ensureEntries();
    for (int n = 0; n < table->entryCount(); ++n) {
        // Each of an entry's 68 bytes gets (n*7 + i*3 + 1) mod 256. For item 0x0101, byte 64 is
        // (1799 + 192 + 1) mod 256 = 200. The bytes that givenEntry copies or clears therefore
        // differ from item to item.
        auto* bytes = reinterpret_cast<std::uint8_t*>(&table->entry(n));
        for (int i = 0; i < 68; ++i)
            bytes[i] = static_cast<std::uint8_t>(n * 7 + i * 3 + 1);
    }
    return table;
}

// Only the first offsets.size() slots, the count, the interval and byte 67 are set. The slots past
// the count and byte 64 keep the fill, so a command that carried them over would not match
// givenEntry's zeros.
void animate(AnimTable& table, int entry, const std::vector<int>& offsets)
{
    AnimEntry& values = table.entry(entry);
    for (std::size_t k = 0; k < offsets.size(); ++k)
        values.FrameOffsets[k] = static_cast<std::int8_t>(offsets[k]);
    values.FrameCount = static_cast<std::uint8_t>(offsets.size());
    values.FrameInterval = Interval;
    values.Byte67 = StartDelay;
}

// What an item is given: the frames, their count, the entry's interval and
// start delay, its own byte 64, and nothing in the slots past the count.
AnimEntry givenEntry(const AnimEntry& before, const std::vector<int>& frames)
{
    // Value-initialising makes every slot past the frames zero. Only byte 64 is taken from the
    // item as the table holds it.
    AnimEntry expected{};
    for (std::size_t i = 0; i < frames.size(); ++i)
        expected.FrameOffsets[i] = static_cast<std::int8_t>(frames[i]);
    expected.FrameCount = static_cast<std::uint8_t>(frames.size());
    expected.FrameInterval = Interval;
    expected.Byte67 = StartDelay;
    expected.Byte64 = before.Byte64;
    return expected;
}

// In "a plain cycle", entry 0x0100 with offsets {0,1,2,3} shows items 0x0100 to 0x0103. Item
// 0x0102 starts at frame 2, so its cycle 0x0102, 0x0103, 0x0100, 0x0101 becomes {0, 1, -2, -1}.
// The animated entry itself is absent from every given list here, even when it sits inside its
// cycle.
struct CycleCase {
    std::string what;
    int entry;
    std::vector<int> offsets;
    std::vector<std::pair<int, std::vector<int>>> given; // each item with its frames, in ascending order
};

class EveryFrameItem : public ::testing::TestWithParam<CycleCase> {};

TEST_P(EveryFrameItem, GivesEachItemTheCycleFromItsOwnFrame)
{
    const auto table = filledTable();
    animate(*table, GetParam().entry, GetParam().offsets);
    const AnimPatch patch = animationForEveryFrameItem(*table, GetParam().entry);
    // Asserted first so that indexing given[i] never runs past either list.
    ASSERT_EQ(patch.entries.size(), GetParam().given.size());
    for (std::size_t i = 0; i < patch.entries.size(); ++i) {
        const auto& [item, frames] = GetParam().given[i];
        SCOPED_TRACE(item);
        EXPECT_EQ(patch.entries[i].entry, item);
        // givenEntry reads the item from the table after the call, so the expected byte 64 is that
        // item's current fill value.
        EXPECT_THAT(patch.entries[i].values, SameBytesAs(givenEntry(table->entry(item), frames)));
    }
}

// With {0,1,2,1}, item 0x0101 appears at frames 1 and 3 and takes the cycle from frame 1: 0x0101,
// 0x0102, 0x0101, 0x0100, written {0, 1, 0, -1}. Offset 127 is the largest an int8 holds, and
// 0x3FFF is the table's last entry, as the refused messages state.
INSTANTIATE_TEST_SUITE_P(
    Cycles, EveryFrameItem,
    ::testing::Values(CycleCase{"a plain cycle",
                                0x0100,
                                {0, 1, 2, 3},
                                {{0x0101, {0, 1, 2, -1}}, {0x0102, {0, 1, -2, -1}}, {0x0103, {0, -3, -2, -1}}}},
                      CycleCase{"an item shown twice takes its first frame",
                                0x0100,
                                {0, 1, 2, 1},
                                {{0x0101, {0, 1, 0, -1}}, {0x0102, {0, -1, -2, -1}}}},
                      CycleCase{"negative offsets", 0x0200, {0, -1, -2}, {{0x01FE, {0, 2, 1}}, {0x01FF, {0, -1, 1}}}},
                      CycleCase{"the entry's own item within the cycle",
                                0x0300,
                                {2, 0, 1},
                                {{0x0301, {0, 1, -1}}, {0x0302, {0, -2, -1}}}},
                      CycleCase{"the farthest frame value", 0x1000, {0, 127}, {{0x107F, {0, -127}}}},
                      CycleCase{"the last entry of the table", 0x3FFD, {0, 2}, {{0x3FFF, {0, -2}}}},
                      CycleCase{"no animation", 0x0400, {}, {}}),
    NameFromWhat{});

struct RefusedCase {
    std::string what;
    int entry;
    std::vector<int> offsets;
    std::string message;
};

class EveryFrameItemRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(EveryFrameItemRefused, NamesTheItem)
{
    const auto table = filledTable();
    animate(*table, GetParam().entry, GetParam().offsets);
    try {
        animationForEveryFrameItem(*table, GetParam().entry);
        // Reached only if nothing is thrown. An exception of another type escapes the catch, and
        // gtest fails the test for it.
        ADD_FAILURE() << "not refused";
    } catch (const FrameItemError& error) {
        EXPECT_EQ(error.message(), GetParam().message);
    }
}

// Item 0x0F80 reaching 0x1000 needs +128, one past 127. With {0,100,-100}, item 0x1064 reaches
// 0x0F9C by 0x0F9C - 0x1064 = -200, the fault named. 0x3FFE + 2 = 0x4000 lies past the table, and
// 0x0001 - 2 = -1 lies before it.
INSTANTIATE_TEST_SUITE_P(
    Cycles, EveryFrameItemRefused,
    ::testing::Values(
        RefusedCase{"a value that would overflow",
                    0x1000,
                    {0, -128},
                    "item 0F80 cannot reach item 1000: its frame value would be 128, outside -128 to 127"},
        RefusedCase{"a later value that would overflow",
                    0x1000,
                    {0, 100, -100},
                    "item 1064 cannot reach item 0F9C: its frame value would be -200, outside -128 to 127"},
        RefusedCase{"an item past the table",
                    0x3FFE,
                    {0, 1, 2},
                    "frame 2 shows item 4000, which lies past the table's last entry, 3FFF"},
        RefusedCase{"an item before the table",
                    0x0001,
                    {0, -2},
                    "frame 1 shows item -0001, which lies before the table's first entry, 0000"}),
    NameFromWhat{});

TEST(EveryFrameItemPatch, NamesItsEntriesAndLeavesOutThoseItWouldNotChange)
{
    const auto table = filledTable();
    animate(*table, 0x0100, {0, 1, 2, 3});
    const char brazier[] = "brazier";
    // sizeof brazier includes the terminating zero, so it is copied into the name slot as well.
    std::memcpy(table->names().slot(0x0102).data(), brazier, sizeof brazier);

    // Given lists ascend by item, so entries[1] is item 0x0102, the one that was named.
    const AnimPatch first = animationForEveryFrameItem(*table, 0x0100);
    ASSERT_EQ(first.entries.size(), 3u);
    EXPECT_EQ(first.entries[1].name, "brazier");
    // Once 0x0102 holds its given values, the second call leaves it out. After applyPatch writes
    // the other two, none differs, and the patch is empty.
    table->entry(0x0102) = first.entries[1].values;
    const AnimPatch second = animationForEveryFrameItem(*table, 0x0100);
    ASSERT_EQ(second.entries.size(), 2u);
    EXPECT_EQ(second.entries[0].entry, 0x0101);
    EXPECT_EQ(second.entries[1].entry, 0x0103);

    applyPatch(second, *table);
    EXPECT_TRUE(animationForEveryFrameItem(*table, 0x0100).entries.empty());
}

// The Edit animation dialog gives the animation typed, which the table does not hold yet.
TEST(EveryFrameItemPatch, OfAnAnimationAboutToBeGivenTakesItInsteadOfTheTablesOwn)
{
    const auto table = filledTable();
    animate(*table, 0x0100, {0, 2});
    AnimEntry typed = table->entry(0x0100);
    typed.FrameOffsets[1] = 1;
    // Here the cycle is the typed one, {0,1}, so item 0x0101 is given {0,-1}. The table's own
    // {0,2} would have named item 0x0102 instead.
    const AnimPatch patch = animationForEveryFrameItem(*table, 0x0100, typed);
    ASSERT_EQ(patch.entries.size(), 1u);
    EXPECT_EQ(patch.entries[0].entry, 0x0101);
    EXPECT_THAT(patch.entries[0].values, SameBytesAs(givenEntry(table->entry(0x0101), {0, -1})));
}

} // namespace
} // namespace cadrelle
