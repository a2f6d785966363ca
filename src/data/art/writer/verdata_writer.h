#pragma once

#include <cstdint>
#include <vector>

#include "data/art/writer/le_bytes.h"

namespace cadrelle {

inline constexpr std::uint32_t VerdataArtFile = 4;

// One record of verdata.mul and the bytes that it points to.
struct VerdataPatch {
    std::uint32_t file;
    std::uint32_t block; // for art, the art index
    Bytes data;
};

// The patch of an item's picture (in art.mul's form).
VerdataPatch artPatch(int item, Bytes picture);

// verdata.mul: the count, one record per patch (file, block, offset, length
// and an extra 0), then the patches' bytes in their order.
Bytes verdataFile(const std::vector<VerdataPatch>& patches);

} // namespace cadrelle
