#pragma once

#include <filesystem>
#include <map>

#include "data/art/writer/le_bytes.h"

namespace cadrelle {

// artidx.mul and art.mul that hold pictures (in art.mul's form) by item.
struct MulArtFiles {
    Bytes index;
    Bytes art;
};

// The index has a record for every art index up to the highest item's; the
// records of other indices hold offset 0xFFFFFFFF and length 0 (no picture).
// The pictures follow one another in art.mul in the order of their items.
MulArtFiles mulArtFiles(const std::map<int, Bytes>& pictures);

// Writes the two files into the folder.
void writeMulArt(const std::filesystem::path& folder, const std::map<int, Bytes>& pictures);

} // namespace cadrelle
