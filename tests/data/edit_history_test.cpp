// The steps that commands make of the table.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "data/edit_history.h"
#include "support/anim_entry_matcher.h"

namespace cadrelle {
namespace {

// Every byte other than the count and first frame offset stays zero, so byte comparisons see
// exactly these two values.
AnimEntry entryWith(std::uint8_t count, std::int8_t firstFrame)
{
    AnimEntry entry{};
    entry.FrameCount = count;
    entry.FrameOffsets[0] = firstFrame;
    return entry;
}

// Entries 0x0100 and 0x0200 hold pictures of counts 1 and 2; every other entry stays empty.
std::unique_ptr<AnimTable> classicTable()
{
    auto table = std::make_unique<AnimTable>();
    // Called first so that the table has its entries before any is assigned.
    table->ensureEntries();
    table->entry(0x0100) = entryWith(1, 5);
    table->entry(0x0200) = entryWith(2, 6);
    return table;
}

TEST(EditStep, HoldsOnlyTheEntriesWhoseBytesChangeWithTheirBytesBeforeAndAfter)
{
    const auto table = classicTable();
    // Entry 0x0100 gets the bytes it already has, so only 0x0200 and 0x0300 may enter the step;
    // 0x0300's before is the empty entry.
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
    // Entry 0x3FFF is the highest that the classic table accepts; 0x4000 is refused below.
    const EditStep step =
        stepOf({}, AnimPatch{{{0x0100, entryWith(9, -1), {}}, {0x3FFF, entryWith(1, 1), {}}}}, *table);
    redoStep(step, *table);
    EXPECT_THAT(table->entry(0x0100), SameBytesAs(entryWith(9, -1)));
    EXPECT_THAT(table->entry(0x3FFF), SameBytesAs(entryWith(1, 1)));
    undoStep(step, *table);
    // Undo restores every entry to the copy taken before, including 0x0200, which the step never
    // held.
    for (const int n : {0x0100, 0x0200, 0x3FFF})
        EXPECT_THAT(table->entry(n), SameBytesAs(before->entry(n))) << n;
}

TEST(EditStep, OfACopyHoldsTheEntriesOfTheOtherTableThatDiffer)
{
    const auto table = classicTable();
    auto other = std::make_unique<AnimTable>(*table);
    other->entry(0x0200) = entryWith(7, 7);
    other->entry(0x3FFF) = entryWith(1, 1);
    const int chosen[] = {0x0100, 0x0200};
    // Only the chosen entries are compared: 0x0100 matches and is left out, and 0x3FFF differs but
    // was not chosen.
    const EditStep some = copyStep("Copy to table (1 entry)", *other, chosen, *table);
    EXPECT_EQ(some.entryNumbers(), std::vector<int>{0x0200});
    EXPECT_THAT(some.entries[0].after, SameBytesAs(entryWith(7, 7)));

    // The other table is now longer than the target; entries past the target's end are skipped
    // rather than refused.
    other->setEntryCount(ClassicEntryCount + 8);
    other->entry(0x4000) = entryWith(3, 3); // past the table's end: not in the step
    const EditStep all = copyAllStep({}, *other, *table);
    EXPECT_EQ(all.entryNumbers(), (std::vector<int>{0x0200, 0x3FFF}));
    // A capacity of exactly 2 shows the step's list is sized before it is filled, which matters
    // for a step holding tens of thousands of entries.
    EXPECT_EQ(all.entries.capacity(), 2u) << "made at its size";
}

TEST(EditStep, OfAPatchPastTheTablesEndIsRefused)
{
    const auto table = classicTable();
    const AnimPatch patch{{{0x0100, entryWith(9, 9), {}}, {0x4000, entryWith(1, 1), {}}}};
    EXPECT_THROW(stepOf({}, patch, *table), PatchError);
}

TEST(EditStep, OfAFlagChangesOnlyItsBitsAndIsUndoneToTheFlagsBefore)
{
    const auto table = classicTable();
    // Flags of items 0 and 1, with item 1's top and bottom bits set so the step must keep bits it
    // does not touch.
    for (const ItemFlags flags : {ItemFlags{0x00040000}, ItemFlags{0x8000000000000001}})
        table->names().addRecord(flags);
    const EditStep on = flagStep("Animation flag of 0001 on", *table, 1, ItemFlag::Animation, true);
    ASSERT_EQ(on.flags.size(), 1u);
    // Only the Animation bit, 0x01000000 here, is added; both of the other set bits remain.
    EXPECT_EQ(on.flags[0].after, ItemFlags{0x8000000001000001});
    EXPECT_FALSE(on.empty());
    EXPECT_TRUE(on.entries.empty());
    // A step whose flag already has the wanted value holds nothing.
    EXPECT_TRUE(flagStep({}, *table, 1, ItemFlag::Animation, false).empty()) << "the bit is clear already";

    redoStep(on, *table);
    EXPECT_EQ(table->names().flags(1), ItemFlags{0x8000000001000001});
    EXPECT_EQ(table->names().flags(0), ItemFlags{0x00040000});
    undoStep(on, *table);
    EXPECT_EQ(table->names().flags(1), ItemFlags{0x8000000000000001});
    // Undo puts back the flags read from the file, so no item is counted as changed.
    EXPECT_TRUE(table->names().itemsWithChangedFlags().empty()) << "undone, nothing differs from the file";
}

// A step of one entry, named after it: its bytes change from count before to after.
EditStep stepNamed(const char* name, int entry = 0)
{
    // Every such step has the same size, so byte bounds below can be counted in steps.
    return EditStep{name, {{entry, entryWith(1, 0), entryWith(2, 0)}}};
}

// Undoes until nothing is left, giving the step names newest first.
std::vector<std::string> undone(EditHistory& history)
{
    std::vector<std::string> names;
    while (history.canUndo())
        names.push_back(history.undo().name);
    return names;
}

TEST(EditHistory, UndoesAndRedoesStepsInTurnAndANewStepDropsThoseThatCouldBeRedone)
{
    EditHistory history;
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.canRedo());
    for (const char* name : {"a", "b", "c"})
        history.record(stepNamed(name));
    // A step with no entries is dropped, so "c" stays the next to undo.
    history.record(EditStep{"nothing", {}});
    EXPECT_EQ(history.nextUndo().name, "c") << "a step that changes nothing is not recorded";
    EXPECT_EQ(history.undo().name, "c");
    EXPECT_EQ(history.undo().name, "b");
    EXPECT_EQ(history.nextRedo().name, "b");
    EXPECT_EQ(history.redo().name, "b");
    // Recording after an undo throws away every step that could have been redone.
    history.record(stepNamed("d"));
    EXPECT_FALSE(history.canRedo()) << "c could have been redone, and is gone";
    EXPECT_EQ(undone(history), (std::vector<std::string>{"d", "b", "a"}));
    EXPECT_EQ(history.redo().name, "a");
}

TEST(EditHistory, KeepsAtMostItsBoundOfBytesDroppingTheOldestStepsButNeverTheNewest)
{
    const std::size_t step = stepNamed("x").bytes();
    // A bound of three steps' bytes; recording five keeps only the newest three.
    EditHistory history(3 * step);
    for (const char* name : {"a", "b", "c", "d", "e"})
        history.record(stepNamed(name));
    EXPECT_LE(history.bytes(), 3 * step);
    EXPECT_EQ(undone(history), (std::vector<std::string>{"e", "d", "c"}));

    // A bound of one byte is smaller than any step, yet the newest step is still kept.
    EditHistory tiny(1);
    tiny.record(stepNamed("a"));
    tiny.record(stepNamed("b"));
    EXPECT_EQ(undone(tiny), std::vector<std::string>{"b"});
}

TEST(EditHistory, IsSavedExactlyWhereItStandsAtTheSavedStep)
{
    EditHistory history;
    EXPECT_TRUE(history.atSaved());
    history.record(stepNamed("a"));
    EXPECT_FALSE(history.atSaved());
    history.markSaved();
    history.record(stepNamed("b"));
    // Each move is applied in turn from the state after "b". The saved state lies after "a", so
    // atSaved holds only at that point.
    const struct {
        const char* move;
        bool saved;
    } moves[] = {{"undo", true}, {"undo", false}, {"redo", true}, {"redo", false}, {"undo", true}};
    for (const auto& move : moves) {
        std::string(move.move) == "undo" ? history.undo() : history.redo();
        EXPECT_EQ(history.atSaved(), move.saved) << "after " << move.move;
    }
    // Recording at the saved point drops "b" from redo but does not move the saved point.
    history.record(stepNamed("c")); // b goes; the saved state, after a, stays
    history.undo();
    EXPECT_TRUE(history.atSaved());

    history.redo();
    history.markSaved();
    history.undo();
    // Recording after undoing past the saved point drops "c", so no undo can reach the saved state
    // again.
    history.record(stepNamed("d")); // the saved state was c, which is gone
    while (history.canUndo()) {
        history.undo();
        EXPECT_FALSE(history.atSaved());
    }
    history.clear();
    EXPECT_TRUE(history.atSaved()) << "a new history starts at the saved state";
}

TEST(EditHistory, ASavedStateThatTheBoundDroppedIsNeverReachedAgain)
{
    const std::size_t step = stepNamed("x").bytes();
    // A bound of two steps drops "a", so undoing stops after "a" and never reaches the empty
    // start, which was the saved state.
    EditHistory history(2 * step);
    for (const char* name : {"a", "b", "c"})
        history.record(stepNamed(name));
    undone(history);
    EXPECT_FALSE(history.atSaved()) << "the table before a cannot be reached by undoing";
}

TEST(EditHistory, AStepOfEveryEntryTakesItsEntriesBytesBeforeAndAfter)
{
    // The bound allows each entry its bytes before and after, plus at most 1 MiB more for the rest
    // of the step.
    EditStep step{"Copy all differing (65536 entries)", std::vector<EntryEdit>(MaxEntryCount)};
    const std::size_t entryBytes = std::size_t{MaxEntryCount} * 2 * sizeof(AnimEntry);
    EXPECT_GE(step.bytes(), entryBytes);
    EXPECT_LE(step.bytes(), entryBytes + (std::size_t{1} << 20));
}

} // namespace
} // namespace cadrelle
