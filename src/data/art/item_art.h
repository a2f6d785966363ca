#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace cadrelle {

// No game picture is larger; a larger size marks a corrupt picture.
inline constexpr int MaxArtSide = 1024;

// A decoded item picture: pixels row after row as 0xAARRGGBB, ready to be
// wrapped in an image without conversion. Transparent pixels are 0.
struct ArtPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t pixel(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Whether the art holds a picture for an item. NoPicture is a gap that the
// files state (no record, an empty record); Unreadable is a record whose
// picture cannot be read (corrupt, cut short, compressed).
enum class ArtState { Picture, NoPicture, Unreadable };

struct ItemArt {
    ArtState state = ArtState::NoPicture;
    std::shared_ptr<const ArtPicture> picture; // set only with ArtState::Picture

    static ItemArt noPicture() { return {}; }
    static ItemArt unreadable() { return {ArtState::Unreadable, nullptr}; }
    static ItemArt of(ArtPicture picture)
    {
        return {ArtState::Picture, std::make_shared<const ArtPicture>(std::move(picture))};
    }
};

// One frame of an animation: the item it shows and that item's art.
struct FrameArt {
    int item = 0;
    ItemArt art;
};

} // namespace cadrelle
