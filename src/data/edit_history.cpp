/*
 * Builds undo steps from patches, table copies and flag changes, each holding the before and after
 * of what it changes, and applies them either way with redoStep and undoStep. EditHistory keeps
 * the steps in a deque, with current_ as the cursor between done and undone steps. It sums their
 * bytes to drop old steps, and keeps saved_ as the cursor position of the saved state, shifting or
 * forgetting it as steps go. undo and redo only move the cursor and return the step; the caller
 * puts its bytes into the table.
 */
#include "data/edit_history.h"

#include <algorithm>
#include <utility>

#include "data/anim_transfer.h"

namespace cadrelle {

std::vector<int> EditStep::entryNumbers() const
{
    std::vector<int> numbers;
    numbers.reserve(entries.size());
    for (const EntryEdit& edit : entries)
        numbers.push_back(edit.entry);
    return numbers;
}

std::size_t EditStep::bytes() const
{
    // Counts capacities, not sizes, so reserved but unused space is included.
    return sizeof(EditStep) + name.capacity() + entries.capacity() * sizeof(EntryEdit) +
           flags.capacity() * sizeof(FlagEdit);
}

EditStep stepOf(std::string name, const AnimPatch& patch, const AnimTable& table)
{
    EditStep step{std::move(name), {}};
    // changed is walked in step with patch.entries, so an entry matches only when the patch lists
    // it in the same order. Each match keeps the table's current bytes as before and the patch's
    // values as after.
    const std::vector<int> changed = entriesChangedBy(patch, table);
    step.entries.reserve(changed.size());
    auto next = changed.begin();
    for (const PatchEntry& entry : patch.entries)
        if (next != changed.end() && *next == entry.entry) {
            step.entries.push_back({entry.entry, table.entry(entry.entry), entry.values});
            ++next;
        }
    return step;
}

namespace {

// Counted first, so that a step of every entry is allocated once, at its
// size. forEachEntry calls its argument with each entry to copy.
template <typename ForEachEntry>
EditStep stepCopying(std::string name, const AnimTable& other, const AnimTable& table, ForEachEntry forEachEntry)
{
    // Called in both passes, so each entry is compared twice: once to count, once to copy.
    const auto differs = [&](int n) { return !sameBytes(table.entry(n), other.entry(n)); };
    std::size_t count = 0;
    forEachEntry([&](int n) { count += differs(n) ? 1 : 0; });
    EditStep step{std::move(name), {}};
    step.entries.reserve(count);
    forEachEntry([&](int n) {
        if (differs(n))
            step.entries.push_back({n, table.entry(n), other.entry(n)});
    });
    return step;
}

} // namespace

EditStep copyStep(std::string name, const AnimTable& other, std::span<const int> entries, const AnimTable& table)
{
    return stepCopying(std::move(name), other, table, [&](const auto& visit) {
        for (const int n : entries)
            visit(n);
    });
}

EditStep copyAllStep(std::string name, const AnimTable& other, const AnimTable& table)
{
    // Only entries below both tables' counts are compared.
    const int common = std::min(other.entryCount(), table.entryCount());
    return stepCopying(std::move(name), other, table, [&](const auto& visit) {
        for (int n = 0; n < common; ++n)
            visit(n);
    });
}

EditStep flagStep(std::string name, const AnimTable& table, int item, ItemFlags flag, bool on)
{
    const ItemFlags before = table.names().flags(item);
    // With before 0x5 and flag 0x4, clearing gives 0x1 and setting leaves 0x5, which records
    // nothing.
    const ItemFlags after = on ? before | flag : before & ~flag;
    EditStep step{std::move(name), {}};
    if (after != before)
        step.flags.push_back({item, before, after});
    return step;
}

void redoStep(const EditStep& step, AnimTable& table)
{
    for (const EntryEdit& edit : step.entries)
        table.entry(edit.entry) = edit.after;
    for (const FlagEdit& edit : step.flags)
        table.names().setFlags(edit.item, edit.after);
}

void undoStep(const EditStep& step, AnimTable& table)
{
    for (const EntryEdit& edit : step.entries)
        table.entry(edit.entry) = edit.before;
    for (const FlagEdit& edit : step.flags)
        table.names().setFlags(edit.item, edit.before);
}

void EditHistory::record(EditStep step)
{
    if (step.empty())
        return;
    // A new step makes the undone steps unreachable, so they go and their bytes are subtracted.
    while (canRedo()) {
        bytes_ -= steps_.back().bytes();
        steps_.pop_back();
    }
    // A saved state among the discarded steps can never be reached again. One at the cursor itself
    // stays reachable by undo.
    if (saved_ && *saved_ > current_)
        saved_.reset();
    bytes_ += step.bytes();
    steps_.push_back(std::move(step));
    ++current_;
    // Drops from the front while over the limit but keeps at least the newest, so a single step
    // above maxBytes_ is still kept.
    while (bytes_ > maxBytes_ && steps_.size() > 1)
        dropOldest();
}

void EditHistory::dropOldest()
{
    bytes_ -= steps_.front().bytes();
    steps_.pop_front();
    // Indices shift down by one, so the cursor and the saved position follow.
    --current_;
    // Position 0 is the state before the dropped step, which can no longer be reached.
    if (saved_ == std::size_t{0})
        saved_.reset();
    else if (saved_)
        --*saved_;
}

const EditStep& EditHistory::undo()
{
    // Needs canUndo(); nothing checks it here, nor canRedo() in redo().
    return steps_[--current_];
}

const EditStep& EditHistory::redo()
{
    return steps_[current_++];
}

void EditHistory::clear()
{
    steps_.clear();
    current_ = 0;
    // The empty history counts as saved.
    saved_ = 0;
    bytes_ = 0;
}

} // namespace cadrelle
