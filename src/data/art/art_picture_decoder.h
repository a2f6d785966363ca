#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "data/art/item_art.h"

namespace cadrelle {

// The longest stored picture that can be read whole: line offsets are 16-bit
// words counted from the end of the line table, so the last row starts at
// most 65535 words after it, and a row of MaxArtSide one-pixel runs takes 6
// bytes a pixel and its end pair. A longer record is corrupt.
inline constexpr std::size_t MaxArtPictureBytes = 8 + 2 * MaxArtSide + 2 * 0xFFFF + 6 * MaxArtSide + 4;

// Decodes an item picture as art.mul stores it: a 4-byte header, the width
// and height, one line offset per row, then each row's runs. Gives nothing
// when the bytes are no readable picture: a size of 0 or above MaxArtSide, a
// row or run that lies outside the bytes or a run that leaves the picture.
// Reads nothing outside the bytes.
std::optional<ArtPicture> decodeArtPicture(std::span<const std::uint8_t> bytes);

} // namespace cadrelle
