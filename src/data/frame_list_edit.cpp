#include "data/frame_list_edit.h"

#include <algorithm>
#include <utility>

namespace cadrelle {
namespace {

int framesListed(const AnimEntry& entry)
{
    // A FrameCount above FrameSlots is clamped to the slots the list can show.
    return std::min<int>(entry.FrameCount, FrameSlots);
}

std::optional<FrameListEdit> inserted(AnimEntry values, int line)
{
    const int count = framesListed(values);
    if (count == FrameSlots)
        return std::nullopt;
    std::int8_t* frames = values.FrameOffsets;
    if (count == 0)
        frames[0] = 0;
    else
        std::copy_backward(frames + line, frames + count, frames + count + 1);
    values.FrameCount = static_cast<std::uint8_t>(count + 1);
    return FrameListEdit{values, line};
}

std::optional<FrameListEdit> deleted(AnimEntry values, int line)
{
    // A count of 0 means the list shows only the "no animation" line.
    const int count = framesListed(values);
    if (count == 0)
        return std::nullopt;
    std::int8_t* frames = values.FrameOffsets;
    std::copy(frames + line + 1, frames + count, frames + line);
    // Clears the last slot, which the shift has left as a duplicate.
    frames[count - 1] = 0;
    values.FrameCount = static_cast<std::uint8_t>(count - 1);
    // The frame that moved up into its place, else the one before it; the
    // "no animation" line once none is left.
    return FrameListEdit{values, std::min(line, std::max(count - 2, 0))};
}

std::optional<FrameListEdit> moved(AnimEntry values, int line, int to)
{
    if (to < 0 || to >= framesListed(values))
        return std::nullopt;
    std::swap(values.FrameOffsets[line], values.FrameOffsets[to]);
    return FrameListEdit{values, to};
}

} // namespace

bool holdsEveryFrame(const AnimEntry& entry)
{
    return framesListed(entry) == FrameSlots;
}

std::optional<FrameListEdit> editFrameList(const AnimEntry& entry, FrameListCommand command, int line)
{
    if (line < 0 || line >= std::max(framesListed(entry), 1))
        return std::nullopt;
    switch (command) {
    case FrameListCommand::Insert: return inserted(entry, line);
    case FrameListCommand::Delete: return deleted(entry, line);
    case FrameListCommand::MoveUp: return moved(entry, line, line - 1);
    case FrameListCommand::MoveDown: return moved(entry, line, line + 1);
    }
    // Reached only for a value outside the enum's four commands.
    return std::nullopt;
}

} // namespace cadrelle
