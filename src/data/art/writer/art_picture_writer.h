#pragma once

#include <cstdint>

#include "data/art/item_art.h"
#include "data/art/writer/le_bytes.h"

namespace cadrelle {

// A colour of 0xAARRGGBB in item art's 1-5-5-5 form: the top 5 bits of each
// channel, the top bit clear.
std::uint16_t artColourFromArgb(std::uint32_t argb);

// The picture as art.mul stores it: a header of 0, the size, the line
// offsets, and in each row one run for each stretch of pixels whose alpha is
// not 0. Throws std::length_error for a picture that the form cannot hold (a
// side above 65535, rows beyond the reach of the line offsets).
Bytes encodeArtPicture(const ArtPicture& picture);

} // namespace cadrelle
