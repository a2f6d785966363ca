// The frame list's commands on an entry's bytes: what moves, what the list
// grows into or leaves, what stays, and where they have nothing to act on.
#include <gtest/gtest.h>

#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "data/frame_list_edit.h"
#include "support/anim_entry_matcher.h"
#include "support/param_name.h"

namespace cadrelle {
namespace {

using test::NameFromWhat;

// Gives 0 to count-1, so counting(64) fills every slot with its own index.
std::vector<int> counting(int count)
{
    std::vector<int> values(static_cast<std::size_t>(count));
    std::iota(values.begin(), values.end(), 0);
    return values;
}

// Every slot past the given values holds a value of its own, so that a slot
// written by mistake shows; so do byte 64, the interval and byte 67.
AnimEntry entryWith(int count, const std::vector<int>& slots)
{
    AnimEntry entry{};
    for (int slot = 0; slot < FrameSlots; ++slot)
        entry.FrameOffsets[slot] = static_cast<std::int8_t>(40 + slot);
    for (std::size_t slot = 0; slot < slots.size(); ++slot)
        entry.FrameOffsets[slot] = static_cast<std::int8_t>(slots[slot]);
    entry.Byte64 = 0xA4;
    entry.FrameCount = static_cast<std::uint8_t>(count);
    entry.FrameInterval = 7;
    entry.Byte67 = 0xB7;
    return entry;
}

struct Result {
    int count;
    std::vector<int> slots; // from slot 0; the slots past them as they were
    int chosenLine;
};

struct EditCase {
    std::string what;
    int count;
    std::vector<int> slots;
    FrameListCommand command;
    int line;
    std::optional<Result> result; // nothing: the command has nothing to act on
};

class FrameListEditing : public ::testing::TestWithParam<EditCase> {};

TEST_P(FrameListEditing, ChangesOnlyTheSlotsThatTheListCovers)
{
    const EditCase& tested = GetParam();
    const AnimEntry before = entryWith(tested.count, tested.slots);
    const std::optional<FrameListEdit> edit = editFrameList(before, tested.command, tested.line);
    ASSERT_EQ(edit.has_value(), tested.result.has_value());
    if (!edit)
        return;
    // Starting from before, only the count and the listed leading slots change. SameBytesAs
    // therefore catches a write to any other byte, including byte 64, the interval and byte 67.
    AnimEntry expected = before;
    expected.FrameCount = static_cast<std::uint8_t>(tested.result->count);
    for (std::size_t slot = 0; slot < tested.result->slots.size(); ++slot)
        expected.FrameOffsets[slot] = static_cast<std::int8_t>(tested.result->slots[slot]);
    EXPECT_THAT(edit->values, SameBytesAs(expected));
    EXPECT_EQ(edit->chosenLine, tested.result->chosenLine);
}

std::vector<int> withLastTwoSwapped(std::vector<int> values)
{
    // Needs at least two values; here it is used only with 64.
    std::swap(values[values.size() - 1], values[values.size() - 2]);
    return values;
}

std::vector<int> withLastCleared(std::vector<int> values)
{
    // Stands for the slot a delete frees, which the command clears to zero.
    values.back() = 0;
    return values;
}

using enum FrameListCommand;

INSTANTIATE_TEST_SUITE_P(
    Commands, FrameListEditing,
    ::testing::Values(
        EditCase{"insert at the first frame, over the hidden slot it grows into",
                 3,
                 {5, 6, 7},
                 Insert,
                 0,
                 Result{4, {5, 5, 6, 7}, 0}},
        EditCase{"insert at the last frame", 3, {5, 6, 7}, Insert, 2, Result{4, {5, 6, 7, 7}, 2}},
        EditCase{
            "insert into no animation gives a first frame of the item itself", 0, {}, Insert, 0, Result{1, {0}, 0}},
        EditCase{"insert is refused at 64 frames", 64, counting(64), Insert, 10, std::nullopt},
        EditCase{"insert is refused above 64 frames", 70, counting(64), Insert, 0, std::nullopt},
        EditCase{"insert at 63 frames fills the last slot", 63, counting(63), Insert, 62,
                 Result{64,
                        [] {
                            // 63 frames plus a copy of frame 62 in slot 63, the last slot.
                            auto values = counting(63);
                            values.push_back(62);
                            return values;
                        }(),
                        62}},
        EditCase{"delete the first frame", 3, {5, 6, 7}, Delete, 0, Result{2, {6, 7, 0}, 0}},
        EditCase{"delete the last frame chooses the one before", 3, {5, 6, 7}, Delete, 2, Result{2, {5, 6, 0}, 1}},
        EditCase{"delete the only frame leaves no animation", 1, {5}, Delete, 0, Result{0, {0}, 0}},
        EditCase{"delete in no animation", 0, {}, Delete, 0, std::nullopt},
        EditCase{"delete the last of 64 frames", 64, counting(64), Delete, 63,
                 Result{63, withLastCleared(counting(64)), 62}},
        EditCase{"delete above 64 frames leaves 63", 70, counting(64), Delete, 0,
                 Result{63,
                        [] {
                            // Frame 0 is removed, the rest shift down, and slot 63 is cleared.
                            auto values = counting(64);
                            values.erase(values.begin());
                            values.push_back(0);
                            return values;
                        }(),
                        0}},
        EditCase{"move up the first frame", 3, {5, 6, 7}, MoveUp, 0, std::nullopt},
        EditCase{"move up the last frame", 3, {5, 6, 7}, MoveUp, 2, Result{3, {5, 7, 6}, 1}},
        EditCase{"move down the first frame", 3, {5, 6, 7}, MoveDown, 0, Result{3, {6, 5, 7}, 1}},
        EditCase{"move down the last frame", 3, {5, 6, 7}, MoveDown, 2, std::nullopt},
        EditCase{"move down to the last of 64 frames", 64, counting(64), MoveDown, 62,
                 Result{64, withLastTwoSwapped(counting(64)), 63}},
        EditCase{"move down the last of 64 frames", 64, counting(64), MoveDown, 63, std::nullopt},
        EditCase{"move up in no animation", 0, {}, MoveUp, 0, std::nullopt},
        EditCase{"move down in no animation", 0, {}, MoveDown, 0, std::nullopt},
        EditCase{"a line past the frames", 3, {5, 6, 7}, Delete, 3, std::nullopt}),
    NameFromWhat{});

// The boundary is 64. A count of 255, the largest a byte holds, also counts as holding every
// frame.
TEST(FrameListEditing, AnEntryHoldsEveryFrameAtAndAbove64)
{
    EXPECT_FALSE(holdsEveryFrame(entryWith(63, {})));
    EXPECT_TRUE(holdsEveryFrame(entryWith(64, {})));
    EXPECT_TRUE(holdsEveryFrame(entryWith(255, {})));
}

} // namespace
} // namespace cadrelle
