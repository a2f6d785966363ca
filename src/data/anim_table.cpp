/*
 * Byte-level helpers for AnimEntry, and the sizing of AnimTable's entry and header storage.
 */
#include "data/anim_table.h"

#include <cstring>

namespace cadrelle {

bool sameBytes(const AnimEntry& a, const AnimEntry& b)
{
    return std::memcmp(&a, &b, sizeof(AnimEntry)) == 0;
}

bool allZero(const AnimEntry& entry)
{
    return sameBytes(entry, AnimEntry{});
}

int framesInUse(const AnimEntry& entry)
{
    // Example: offsets 3, 0, 5 and then zeros give 3; an all-zero entry gives 0.
    int used = FrameSlots;
    while (used > 0 && entry.FrameOffsets[used - 1] == 0)
        --used;
    return used;
}

AnimTable::AnimTable() : headers_(ClassicBlockCount) {}

void AnimTable::ensureEntries()
{
    if (entries_.empty())
        entries_.resize(ClassicEntryCount); // value-initialised: all zero
}

void AnimTable::setEntryCount(int count)
{
    entries_.resize(static_cast<std::size_t>(count));
    // One header for each whole block of EntriesPerBlock entries.
    headers_.resize(static_cast<std::size_t>(count / EntriesPerBlock));
}

} // namespace cadrelle
