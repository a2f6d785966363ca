#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace cadrelle {

// At most `room` colours that stand for many: the colours go into an octree
// over the top five bits of each channel, the space of item art's colours,
// and the cells of the deepest level that hold the fewest pixels are merged
// into their parents, level by level, until no more than room cells are
// left. Each cell's colour is the mean of its pixels, so a colour that keeps
// a cell of its own stays exact. Colours are opaque 0xAARRGGBB.
struct QuantisedColours {
    std::vector<std::uint32_t> palette;
    std::vector<std::uint8_t> indexOf; // each given colour's place in the palette
};

// colours are distinct, pixels[i] how many pixels have colours[i]; room is
// 1 to 256.
QuantisedColours quantisedColours(std::span<const std::uint32_t> colours, std::span<const std::size_t> pixels,
                                  std::size_t room);

} // namespace cadrelle
