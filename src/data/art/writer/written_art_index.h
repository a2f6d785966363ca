#pragma once

#include <cstdint>
#include <stdexcept>

#include "data/art/art_library.h"

namespace cadrelle {

// The art index of an item that a writer stores; items are never negative.
inline std::uint64_t writtenArtIndex(int item)
{
    const std::optional<std::uint64_t> index = artIndexOfItem(item);
    if (!index)
        throw std::invalid_argument("art is stored for items from 0 on");
    return *index;
}

} // namespace cadrelle
