// A new animation for one entry: what the dialog's line says of it, and the bytes it gives the entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <numeric>
#include <string>
#include <vector>

#include "data/animation_edit.h"
#include "support/anim_entry_matcher.h"
#include "support/param_name.h"

namespace cadrelle {
namespace {

using test::NameFromWhat;

std::vector<int> counting(int first, int last)
{
    std::vector<int> values(static_cast<std::size_t>(last - first + 1));
    std::iota(values.begin(), values.end(), first);
    return values;
}

struct DescribedCase {
    std::string what;
    int entry;
    std::vector<int> frames;
    std::uint8_t interval;
    std::string line;
};

class AnimationDescription : public ::testing::TestWithParam<DescribedCase> {};

TEST_P(AnimationDescription, SaysTheFramesTheItemsAndTheCycle)
{
    EXPECT_EQ(describeAnimation(GetParam().entry, GetParam().frames, GetParam().interval), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Animations, AnimationDescription,
    ::testing::Values(
        DescribedCase{"a run of items", 0x2379, counting(0, 14), 1, "15 frames, items 2379 to 2387, 750 ms a cycle"},
        DescribedCase{"interval 0 plays as 1", 0x2379, {0, 1, 2}, 0, "3 frames, items 2379 to 237B, 150 ms a cycle"},
        DescribedCase{"no frames", 0x0E31, {}, 4, "no animation"},
        DescribedCase{"one frame", 0x0E31, {0}, 4, "1 frame, item 0E31, 200 ms a cycle"},
        DescribedCase{"one item shown again", 0x0E31, {1, 1, 1}, 1, "3 frames, item 0E32, 150 ms a cycle"},
        DescribedCase{
            "items shown out of order", 0x0A0F, {0, 1, 2, 3, 2, 1}, 2, "6 frames, items 0A0F to 0A12, 600 ms a cycle"},
        DescribedCase{"two items apart", 0x0A0F, {2, 0}, 1, "2 frames, items 0A0F and 0A11, 100 ms a cycle"},
        DescribedCase{"three runs",
                      0x0A0F,
                      {0, 1, 4, 8, 9},
                      1,
                      "5 frames, items 0A0F to 0A10, 0A13 and 0A17 to 0A18, 250 ms a cycle"},
        DescribedCase{"more runs than are named",
                      0x0A0F,
                      {0, 1, 2, 5, 7, 9, 11, 12},
                      1,
                      "8 frames, items 0A0F to 0A11, 0A14, 0A16 and 3 more, 400 ms a cycle"},
        DescribedCase{"items below 0000",
                      1,
                      {0, -1, -2},
                      1,
                      "3 frames, items -0001 to 0001 (1 outside 0000 to FFFF), 150 ms a cycle"},
        DescribedCase{"items past FFFF",
                      0xFFFF,
                      {0, 1, 2},
                      1,
                      "3 frames, items FFFF to 10001 (2 outside 0000 to FFFF), 150 ms a cycle"},
        DescribedCase{
            "the one item past FFFF", 0xFFFF, {1}, 1, "1 frame, item 10000 (outside 0000 to FFFF), 50 ms a cycle"},
        DescribedCase{"the longest cycle", 0x1000, counting(0, 63), 255,
                      "64 frames, items 1000 to 103F, 816000 ms a cycle"}),
    NameFromWhat{});

AnimEntry entryOf(int count, std::vector<int> frames)
{
    AnimEntry entry{};
    entry.FrameCount = static_cast<std::uint8_t>(count);
    std::ranges::transform(frames, std::begin(entry.FrameOffsets), [](int v) { return static_cast<std::int8_t>(v); });
    return entry;
}

// An entry whose other bytes show whether they were kept or set.
AnimEntry withBytes(AnimEntry entry, int interval, int byte64, int byte67)
{
    entry.FrameInterval = static_cast<std::uint8_t>(interval);
    entry.Byte64 = static_cast<std::uint8_t>(byte64);
    entry.Byte67 = static_cast<std::uint8_t>(byte67);
    return entry;
}

AnimEntry withSlot(AnimEntry entry, int slot, int value)
{
    entry.FrameOffsets[slot] = static_cast<std::int8_t>(value);
    return entry;
}

struct EditCase {
    std::string what;
    AnimEntry before;
    std::vector<int> frames;
    AnimEntry after; // with interval 1, start delay 2 and byte 64 of before
    bool dropped;
};

class AnimationEditApplied : public ::testing::TestWithParam<EditCase> {};

TEST_P(AnimationEditApplied, GivesTheFramesAndCountClearsTheRestAndKeepsByte64)
{
    const EditCase& c = GetParam();
    const AnimEntry before = withBytes(c.before, 7, 200, 9);
    const EditedEntry edited = applyAnimationEdit(before, {c.frames, 1, 2});
    EXPECT_THAT(edited.values, SameBytesAs(withBytes(c.after, 1, 200, 2)));
    EXPECT_EQ(edited.droppedHiddenValues, c.dropped);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, AnimationEditApplied,
    ::testing::Values(
        EditCase{"more frames", entryOf(3, {0, 1, 2}), counting(0, 14), entryOf(15, counting(0, 14)), false},
        EditCase{"fewer frames: those given up were shown", entryOf(5, {0, 1, 2, 3, 4}), {7}, entryOf(1, {7}), false},
        EditCase{
            "a hidden value past the new count", withSlot(entryOf(1, {5}), 63, -7), {0, 1}, entryOf(2, {0, 1}), true},
        EditCase{"a hidden value replaced", withSlot(entryOf(1, {5}), 2, 9), {0, 1, 2}, entryOf(3, {0, 1, 2}), true},
        EditCase{
            "a hidden value given again", withSlot(entryOf(1, {5}), 2, 2), {0, 1, 2}, entryOf(3, {0, 1, 2}), false},
        EditCase{
            "a count above the slots hides nothing", withSlot(entryOf(200, {1}), 63, 4), {0}, entryOf(1, {0}), false},
        EditCase{"no frames", withSlot(entryOf(0, {}), 0, 3), {}, entryOf(0, {}), true},
        EditCase{"every slot", entryOf(0, {}), counting(-32, 31), entryOf(64, counting(-32, 31)), false}),
    NameFromWhat{});

} // namespace
} // namespace cadrelle
