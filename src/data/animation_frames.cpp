#include "data/animation_frames.h"

#include <algorithm>

namespace cadrelle {

AnimationFrames animationFrames(int entryNumber, const AnimEntry& entry)
{
    if (!isAnimated(entry))
        return {{entryNumber}, false};
    AnimationFrames frames{frameValues(entry), true};
    for (int& item : frames.items)
        item += entryNumber;
    return frames;
}

std::vector<int> frameValues(const AnimEntry& entry)
{
    const int count = std::min<int>(entry.FrameCount, FrameSlots);
    return {entry.FrameOffsets, entry.FrameOffsets + count};
}

std::chrono::milliseconds frameDuration(std::uint8_t frameInterval)
{
    return FrameIntervalUnit * std::max<int>(frameInterval, 1);
}

} // namespace cadrelle
