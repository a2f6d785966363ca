#pragma once

#include "data/anim_patch.h"
#include "data/anim_table.h"
#include "platform/errors.h"

namespace cadrelle {

// The command refused as a whole; the message names the item at fault.
class FrameItemError : public UserFacingError {
public:
    using UserFacingError::UserFacingError;
};

// Gives every frame's own item the chosen entry's animation, each starting
// from its own picture, so that a moving item keeps its cycle whichever of
// its pictures the game shows. For entry n with N frames of values o(0) to
// o(N-1), item m = n + o(k), other than n, gets FrameCount N, n's
// FrameInterval and start delay, and the frames f(i) = o((k + i) mod N) - o(k),
// by applyAnimationEdit. An item that several frames show takes the first of
// them. Gives the entries whose bytes this changes, in ascending order, with
// their names; throws FrameItemError naming the first item that lies outside
// the table or would need a frame value outside -128 to 127. entry lies below
// the table's entry count.
AnimPatch animationForEveryFrameItem(const AnimTable& table, int entry);
// The same for the animation `source` that entry is about to take, before
// the table holds it; entry itself is not in the patch.
AnimPatch animationForEveryFrameItem(const AnimTable& table, int entry, const AnimEntry& source);

} // namespace cadrelle
