#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/anim_table.h"

namespace cadrelle {

// A new animation for an entry, as a line of the frame notation gives it.
struct AnimationEdit {
    std::vector<int> frames; // as parseFrameNotation gives them: -128 to 127, at most FrameSlots
    std::uint8_t interval = 0;
    // Byte 67, which the public format descriptions take for a delay before
    // the animation starts, in the same 50 ms units.
    std::uint8_t startDelay = 0;
};

struct EditedEntry {
    AnimEntry values;
    // Slots past the old FrameCount held values other than 0 that the edit lost.
    bool droppedHiddenValues = false;
};

// The entry with the edit's frames, their count as FrameCount, its interval
// and start delay; the slots past the new count 0 and byte 64 as it was.
EditedEntry applyAnimationEdit(const AnimEntry& entry, const AnimationEdit& edit);

// What the frames of entry entryNumber play, in a line: "15 frames, items
// 2379 to 2387, 750 ms a cycle", or "no animation" for none. The items are
// named in ascending order, runs of consecutive ones as ranges.
std::string describeAnimation(int entryNumber, std::span<const int> frames, std::uint8_t interval);

} // namespace cadrelle
