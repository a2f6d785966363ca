#include "data/animation_frames.h"

#include <algorithm>

namespace cadrelle {

AnimationFrames animationFrames(int entryNumber, const AnimEntry& entry)
{
    if (!isAnimated(entry))
        return {{entryNumber}, false};
    AnimationFrames frames{{}, true};
    const int count = std::min<int>(entry.FrameCount, FrameSlots);
    for (int slot = 0; slot < count; ++slot)
        frames.items.push_back(entryNumber + entry.FrameOffsets[slot]);
    return frames;
}

std::chrono::milliseconds frameDuration(std::uint8_t frameInterval)
{
    return FrameIntervalUnit * std::max<int>(frameInterval, 1);
}

} // namespace cadrelle
