#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "support/temp_dir.h"

namespace cadrelle::fuzz {

// The file that a fuzz input stands for. The game files are large and the
// inputs small, so an input can ask for filler in front of its bytes: when
// its first byte is odd and three more follow, those three (little-endian)
// give the filler's length, taken modulo fillerLimit + 1, and the rest of the
// input comes after the filler. Otherwise the bytes after the first one are
// the whole file. The filler's bytes depend on their position, so
// that a piece read from a wrong place shows.
test::Bytes fileFromInput(std::span<const std::uint8_t> input, std::size_t fillerLimit);

} // namespace cadrelle::fuzz
