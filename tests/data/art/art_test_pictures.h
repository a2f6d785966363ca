#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "data/art/item_art.h"
#include "support/game_file_layouts.h"

namespace cadrelle::test {

ArtPicture drawnPicture(int width, int height, const std::function<std::uint32_t(int x, int y)>& pixel);

// A small picture of its own for each seed, with transparent gaps, in
// colours that item art holds exactly.
ArtPicture samplePicture(int seed);
// The same in art.mul's form.
std::vector<std::uint8_t> encodedSample(int seed);
// Encoded samples by item: each item's of seed item + seedOffset.
std::map<int, std::vector<std::uint8_t>> encodedSamples(const std::vector<int>& items, int seedOffset = 0);

// Passes when the art is a picture of exactly these size and pixels.
::testing::AssertionResult holdsPicture(const ItemArt& art, const ArtPicture& expected);

} // namespace cadrelle::test
