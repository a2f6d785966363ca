#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "data/art/art_library.h"
#include "data/art/item_art.h"

namespace cadrelle {

// The frames with their items' art from the library; without one, every
// frame has no picture.
std::vector<FrameArt> framesWithArt(std::span<const int> items, ArtLibrary* art);

struct PictureSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const PictureSize&, const PictureSize&) = default;
};

// The box of an animation without any picture: a floor tile's size.
inline constexpr PictureSize EmptyFramesBox{44, 44};

// The box that every frame stands on: the largest width and the largest
// height of the frames' pictures, so that frames of different sizes do not
// jump; EmptyFramesBox when no frame has a picture.
PictureSize framesBox(std::span<const FrameArt> frames);

// Where a picture stands in the box, from the box's top-left corner: the
// game stands item pictures on their bottom edge, so every picture's bottom
// centre is on the box's bottom centre.
struct PicturePlace {
    int x;
    int y;
};
constexpr PicturePlace anchoredInBox(PictureSize box, PictureSize picture)
{
    return {(box.width - picture.width) / 2, box.height - picture.height};
}

// The grounds that an exported animation stands on: none, or the preview's
// light or dark one.
enum class Ground { Transparent, Light, Dark };
inline constexpr std::uint32_t LightGroundArgb = 0xFFE0E0E0;
inline constexpr std::uint32_t DarkGroundArgb = 0xFF303030;
std::uint32_t groundArgb(Ground ground); // 0 for Transparent

// The frame as the box shows it at a zoom of 1: its picture standing in the
// box on the ground; the empty box for a frame without a picture.
ArtPicture frameInBox(const FrameArt& frame, PictureSize box, Ground ground);

} // namespace cadrelle
