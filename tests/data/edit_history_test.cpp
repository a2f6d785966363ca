// The steps that commands make of the table.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "data/edit_history.h"
#include "support/anim_entry_matcher.h"

namespace cadrelle {
namespace {

AnimEntry entryWith(std::uint8_t count, std::int8_t firstFrame)
{
    AnimEntry entry{};
    entry.FrameCount = count;
    entry.FrameOffsets[0] = firstFrame;
    return entry;
}

std::unique_ptr<AnimTable> classicTable()
{
    auto table = std::make_unique<AnimTable>();
    table->ensureEntries();
    table->entry(0x0100) = entryWith(1, 5);
    table->entry(0x0200) = entryWith(2, 6);
    return table;
}

TEST(EditStep, HoldsOnlyTheEntriesWhoseBytesChangeWithTheirBytesBeforeAndAfter)
{
    const auto table = classicTable();
    const AnimPatch patch{
        {{0x0100, entryWith(1, 5), {}}, {0x0200, entryWith(3, 7), {}}, {0x0300, entryWith(4, 8), {}}}};
    const EditStep step = stepOf("Paste of 2 entries", patch, *table);
    EXPECT_EQ(step.name, "Paste of 2 entries");
    EXPECT_EQ(step.entryNumbers(), (std::vector<int>{0x0200, 0x0300}));
    EXPECT_THAT(step.entries[0].before, SameBytesAs(entryWith(2, 6)));
    EXPECT_THAT(step.entries[0].after, SameBytesAs(entryWith(3, 7)));
    EXPECT_THAT(step.entries[1].before, SameBytesAs(AnimEntry{}));
    EXPECT_THAT(table->entry(0x0200), SameBytesAs(entryWith(2, 6))) << "making a step changes nothing";
}

TEST(EditStep, RedoGivesTheBytesAfterAndUndoTheBytesBefore)
{
    const auto table = classicTable();
    const auto before = std::make_unique<AnimTable>(*table);
    const EditStep step =
        stepOf({}, AnimPatch{{{0x0100, entryWith(9, -1), {}}, {0x3FFF, entryWith(1, 1), {}}}}, *table);
    redoStep(step, *table);
    EXPECT_THAT(table->entry(0x0100), SameBytesAs(entryWith(9, -1)));
    EXPECT_THAT(table->entry(0x3FFF), SameBytesAs(entryWith(1, 1)));
    undoStep(step, *table);
    for (const int n : {0x0100, 0x0200, 0x3FFF})
        EXPECT_THAT(table->entry(n), SameBytesAs(before->entry(n))) << n;
}

TEST(EditStep, OfAPatchPastTheTablesEndIsRefused)
{
    const auto table = classicTable();
    const AnimPatch patch{{{0x0100, entryWith(9, 9), {}}, {0x4000, entryWith(1, 1), {}}}};
    EXPECT_THROW(stepOf({}, patch, *table), PatchError);
}

} // namespace
} // namespace cadrelle
