#pragma once

#include <cstdint>
#include <span>

#include "data/art/item_art.h"

namespace cadrelle {

// The art files of one kind in one folder.
class ArtSource {
public:
    virtual ~ArtSource() = default;

    // The art of each index (ascending, each once) into the slot of the same
    // place. Opens the files for this call only.
    virtual void read(std::span<const std::uint64_t> artIndices, std::span<ItemArt> art) = 0;

    // Whether the art holds a picture of each index (ascending, each once),
    // by its index alone: nothing of the pictures is read, so a record that
    // points at bytes counts as a picture whatever they hold.
    virtual void lookUp(std::span<const std::uint64_t> artIndices, std::span<ArtState> states) const = 0;
};

} // namespace cadrelle
