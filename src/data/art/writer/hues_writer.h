#pragma once

#include <cstddef>
#include <filesystem>
#include <span>

#include "data/art/hue_table.h"
#include "data/art/writer/le_bytes.h"

namespace cadrelle {

// hues.mul holding the hues from hue 1 on, each colour in 1-5-5-5 as
// artColourFromArgb gives it and the name cut to 20 bytes, in at least
// blocks whole blocks and as many as the hues take; hues past the given
// ones are all zero. Each block header holds the block's number, which
// readers skip.
Bytes huesFile(std::span<const Hue> hues, std::size_t blocks = 0);

// Writes hues.mul into the folder.
void writeHues(const std::filesystem::path& folder, std::span<const Hue> hues, std::size_t blocks = 0);

} // namespace cadrelle
