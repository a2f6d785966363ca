#include "data/anim_table.h"

namespace cadrelle {

AnimTable::AnimTable() : headers_(BlockCount) {}

void AnimTable::ensureEntries()
{
    if (!entries_)
        entries_ = std::make_unique<AnimEntry[]>(EntryCount); // value-initialised: all zero
}

} // namespace cadrelle
