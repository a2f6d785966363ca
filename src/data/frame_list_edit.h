#pragma once

#include <optional>

#include "data/anim_table.h"

namespace cadrelle {

// The commands of the frame list, which edit an entry's frames as a list of
// the FrameCount values that it plays (at most the 64 slots).
enum class FrameListCommand {
    Insert,   // a copy of the chosen frame before it
    Delete,   // the chosen frame goes, the later ones move up
    MoveUp,   // the chosen frame swaps with the one before it
    MoveDown, // ...or with the one after it
};

struct FrameListEdit {
    AnimEntry values;
    int chosenLine; // the line of the frame list that shows the chosen frame afterwards
};

// Whether the entry plays all the frames that it can hold, so that no frame
// can be inserted.
bool holdsEveryFrame(const AnimEntry& entry);

// What the command makes of the entry with line `line` of its frame list
// chosen; nothing where it has nothing to act on. An entry without frames
// shows one line, "no animation": Insert there gives it its first frame,
// value 0 (its own item), and the other commands have nothing to act on; so
// have Move up at the first frame, Move down at the last, and Insert in an
// entry that holds every frame. Only the slots that the list covers change:
// Insert writes the slot that the list grows into, Delete clears the one that
// it leaves, and slots past them keep their bytes, as do byte 64, the
// interval and byte 67. A FrameCount above the 64 slots counts as the 64
// frames that the list shows.
std::optional<FrameListEdit> editFrameList(const AnimEntry& entry, FrameListCommand command, int line);

} // namespace cadrelle
