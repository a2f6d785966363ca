#pragma once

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

// What one command changed of the table: only the entries whose bytes it
// changed, in ascending order, each once.
struct EditStep {
    std::string name; // what the command did, "Change of 0E31"
    std::vector<EntryEdit> entries;

    bool empty() const { return entries.empty(); }
    std::vector<int> entryNumbers() const;
};

// The step that writing the patch into the table would be. Throws PatchError
// naming the first entry that lies past the table's last one.
EditStep stepOf(std::string name, const AnimPatch& patch, const AnimTable& table);

// Puts each entry's bytes from after the step, or from before it, into the table.
void redoStep(const EditStep& step, AnimTable& table);
void undoStep(const EditStep& step, AnimTable& table);

} // namespace cadrelle
