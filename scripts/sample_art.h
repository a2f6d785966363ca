#pragma once

#include "data/art/item_art.h"

namespace cadrelle::samples {

// Small item pictures for the sample files, drawn so that an animation of
// frame after frame of them can be seen to move: step is the frame's place
// among steps pictures.
ArtPicture flame(int step, int steps);
ArtPicture wheel(int step, int steps);
ArtPicture flag(int step, int steps);
ArtPicture lamp(int step, int steps);

} // namespace cadrelle::samples
