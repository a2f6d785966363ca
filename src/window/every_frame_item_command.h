#pragma once

#include "data/anim_table.h"
#include "window/user_dialogs.h"

namespace cadrelle {

class AnimDocument;

// "Give every frame's item this animation": every item that a frame of the
// entry shows gets the entry's cycle, starting from its own picture, after a
// question that says how many entries it changes and names the first few; it
// is then one step. `values` is the animation to give: the entry as the
// table holds it, or as the Edit animation dialog has it typed, when the
// entry's own change is part of the step. A cycle that the table cannot take
// throws FrameItemError, which names the item, before anything changes.
void giveEveryFrameItemTheAnimation(AnimDocument& document, UserDialogs& dialogs, int entry, const AnimEntry& values);

} // namespace cadrelle
