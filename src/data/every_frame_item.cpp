/*
 * For an entry's animation, gives each distinct item that one of its frames shows a copy of the
 * cycle rotated to start at that item's own frame. The copy is written through applyAnimationEdit,
 * and the items whose bytes change are collected into a patch sorted by entry. cycleFrom rotates
 * and range-checks the values; checkInTable rejects items outside the table.
 */
#include "data/every_frame_item.h"

#include <algorithm>

#include "data/animation_edit.h"
#include "data/animation_frames.h"
#include "data/frame_notation.h"
#include "platform/ansi_text.h"
#include "platform/int_text.h"

namespace cadrelle {
namespace {

void checkInTable(const AnimTable& table, int frame, int item)
{
    const std::string shown = "frame " + std::to_string(frame) + " shows item " + hex4(item);
    if (item < 0)
        throw FrameItemError(shown + ", which lies before the table's first entry, 0000");
    if (item >= table.entryCount())
        throw FrameItemError(shown + ", which lies past the table's last entry, " + hex4(table.entryCount() - 1));
}

// The cycle seen from frame k: frame i of item n + o(k) shows what frame k + i of n shows.
std::vector<int> cycleFrom(const std::vector<int>& offsets, std::size_t k, int item)
{
    std::vector<int> frames;
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        // With offsets {0, 2, 5} and k = 1, the values are 2-2 = 0, 5-2 = 3 and 0-2 = -2, so item
        // n+2 plays {0, 3, -2}.
        const int shows = offsets[(k + i) % offsets.size()];
        const int value = shows - offsets[k];
        if (value < LowestFrameValue || value > HighestFrameValue)
            throw FrameItemError("item " + hex4(item) + " cannot reach item " + hex4(item + value) +
                                 ": its frame value would be " + std::to_string(value) + ", outside " +
                                 std::to_string(LowestFrameValue) + " to " + std::to_string(HighestFrameValue));
        frames.push_back(value);
    }
    return frames;
}

} // namespace

AnimPatch animationForEveryFrameItem(const AnimTable& table, int entry)
{
    return animationForEveryFrameItem(table, entry, table.entry(entry));
}

AnimPatch animationForEveryFrameItem(const AnimTable& table, int entry, const AnimEntry& source)
{
    const std::vector<int> offsets = frameValues(source);
    // The entry itself is marked done first, so frames that show it are skipped. A later frame
    // showing an item already done is skipped too, leaving the first.
    std::vector<int> done{entry};
    AnimPatch patch;
    for (std::size_t k = 0; k < offsets.size(); ++k) {
        const int item = entry + offsets[k];
        if (std::ranges::find(done, item) != done.end())
            continue;
        done.push_back(item);
        checkInTable(table, static_cast<int>(k), item);
        // The interval and Byte67 come from the source, not from the item's own entry.
        const AnimationEdit edit{cycleFrom(offsets, k, item), source.FrameInterval, source.Byte67};
        const AnimEntry values = applyAnimationEdit(table.entry(item), edit).values;
        if (!sameBytes(values, table.entry(item)))
            patch.entries.push_back({item, values, ansiToUtf8(table.names().name(item))});
    }
    // Items are found in frame order, so the patch is sorted to make it ascending.
    std::ranges::sort(patch.entries, {}, &PatchEntry::entry);
    return patch;
}

} // namespace cadrelle
