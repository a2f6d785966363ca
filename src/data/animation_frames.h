#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "data/anim_table.h"

namespace cadrelle {

// What an entry plays: frame i shows the item numbered the entry's number
// plus frame value i, for FrameCount frames, of which only the 64 slots
// exist. An entry without animation shows its own item, still. Items can
// fall outside 0000 to FFFF, where no item is.
struct AnimationFrames {
    std::vector<int> items;
    bool animated = false;
};

AnimationFrames animationFrames(int entryNumber, const AnimEntry& entry);
// The values of the frames that the entry plays: FrameCount of them, at most the 64 slots.
std::vector<int> frameValues(const AnimEntry& entry);

// One unit of FrameInterval lasts 50 ms: "Move to the next frame every
// (frameInterval * 50) milliseconds". An interval of 0 plays as 1, the
// fastest the file can state otherwise.
inline constexpr std::chrono::milliseconds FrameIntervalUnit{50};
std::chrono::milliseconds frameDuration(std::uint8_t frameInterval);

} // namespace cadrelle
