#include "data/edit_history.h"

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

EditStep stepOf(std::string name, const AnimPatch& patch, const AnimTable& table)
{
    EditStep step{std::move(name), {}};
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

void redoStep(const EditStep& step, AnimTable& table)
{
    for (const EntryEdit& edit : step.entries)
        table.entry(edit.entry) = edit.after;
}

void undoStep(const EditStep& step, AnimTable& table)
{
    for (const EntryEdit& edit : step.entries)
        table.entry(edit.entry) = edit.before;
}

} // namespace cadrelle
