#pragma once

#include <vector>

#include "data/art/hue_table.h"
#include "data/art/item_art.h"

namespace cadrelle::samples {

// Small item pictures for the sample files, drawn so that an animation of
// frame after frame of them can be seen to move: step is the frame's place
// among steps pictures.
ArtPicture flame(int step, int steps);
// The same flame in greys, as the game draws the items that wear a hue.
ArtPicture greyFlame(int step, int steps);
ArtPicture wheel(int step, int steps);
ArtPicture flag(int step, int steps);
ArtPicture lamp(int step, int steps);

// A few hues for hues.mul, each with a name: ramps from dark to light.
std::vector<Hue> hues();

} // namespace cadrelle::samples
