#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/anim_patch.h"
#include "data/anim_table.h"

namespace cadrelle {

// One entry as a command found it and as it left it.
struct EntryEdit {
    int entry;
    AnimEntry before;
    AnimEntry after;
};

// One item's flags in tiledata.mul as a command found them and left them.
struct FlagEdit {
    int item;
    ItemFlags before;
    ItemFlags after;
};

// What one command changed of the table: only the entries whose bytes it
// changed, in ascending order, each once, and the same of the items' flags.
struct EditStep {
    std::string name; // what the command did, "Change of 0E31"
    std::vector<EntryEdit> entries;
    std::vector<FlagEdit> flags = {};

    bool empty() const { return entries.empty() && flags.empty(); }
    std::vector<int> entryNumbers() const;
    // What the step keeps in memory.
    std::size_t bytes() const;
};

// The step that writing the patch into the table would be. Throws PatchError
// naming the first entry that lies past the table's last one.
EditStep stepOf(std::string name, const AnimPatch& patch, const AnimTable& table);

// The step that copying these entries of other into the table would be;
// they lie below both tables' entry counts, in ascending order.
EditStep copyStep(std::string name, const AnimTable& other, std::span<const int> entries, const AnimTable& table);
// The same for every entry that both tables have.
EditStep copyAllStep(std::string name, const AnimTable& other, const AnimTable& table);

// The step that setting or clearing the bits of flag of the item would be;
// the item has a record in the table's names.
EditStep flagStep(std::string name, const AnimTable& table, int item, ItemFlags flag, bool on);

// Puts each entry's bytes and each item's flags from after the step, or from
// before it, into the table.
void redoStep(const EditStep& step, AnimTable& table);
void undoStep(const EditStep& step, AnimTable& table);

// The steps of one editing session, to be undone and redone. It stands
// between two steps: those before it are done, those after it undone. It
// keeps at most maxBytes of steps, the newest always, and drops the oldest
// beyond that.
class EditHistory {
public:
    // 64 MiB: seven steps of all 65536 entries, thousands of everyday ones.
    static constexpr std::size_t DefaultMaxBytes = std::size_t{64} << 20;

    explicit EditHistory(std::size_t maxBytes = DefaultMaxBytes) : maxBytes_(maxBytes) {}

    // A step just done: the steps that could have been redone go. A step that
    // changes nothing is not recorded.
    void record(EditStep step);
    bool canUndo() const { return current_ > 0; }
    bool canRedo() const { return current_ < steps_.size(); }
    // The step that undo() or redo() would give; only while it can.
    const EditStep& nextUndo() const { return steps_[current_ - 1]; }
    const EditStep& nextRedo() const { return steps_[current_]; }
    // Moves over one step and gives it, for its bytes to be put back.
    const EditStep& undo();
    const EditStep& redo();

    // The table as it stands now is the one saved.
    void markSaved() { saved_ = current_; }
    // Whether the table is as saved: it holds unsaved changes exactly when it
    // stands elsewhere, and undoing back to the saved step makes it saved again.
    bool atSaved() const { return saved_ == current_; }
    // A new, empty history, at the saved state.
    void clear();
    std::size_t bytes() const { return bytes_; }

private:
    void dropOldest();

    std::deque<EditStep> steps_;
    std::size_t current_ = 0;
    // Where the saved state stands; nothing once it can no longer be reached.
    std::optional<std::size_t> saved_ = 0;
    std::size_t bytes_ = 0;
    std::size_t maxBytes_;
};

} // namespace cadrelle
