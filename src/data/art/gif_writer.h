#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/art/animation_images.h"
#include "data/art/item_art.h"

namespace cadrelle {

// What an export of an animation chooses: whole-pixel zoom, the ground, and
// whether the GIF loops.
inline constexpr int MaxExportZoom = 4;
struct ExportChoices {
    int zoom = 1; // 1 to MaxExportZoom
    Ground ground = Ground::Transparent;
    bool loopForever = true;
};

// One image of the GIF at a zoom of 1: a palette and each pixel's index in it.
struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> palette; // 0xAARRGGBB; the transparent index's entry is 0
    std::vector<std::uint8_t> indices;
    std::optional<std::uint8_t> transparentIndex;
};

// The image's colours as a palette: exactly its own colours where they fit,
// 256 at most, one of them the transparent index when transparent is set
// (pixels of alpha 0 take it); a picture of more colours is quantised
// (quantisedColours) to as many as fit. transparent is set for a
// transparent ground, whether or not the picture shows any of it.
IndexedImage indexedImage(const ArtPicture& picture, bool transparent);

// The GIF of an animation: one image per frame, in order, each the box of
// the frames (framesBox) at the zoom, every pixel a square of zoom x zoom,
// with the frame standing in it on the ground (frameInBox). Each image shows
// for FrameInterval x 5 hundredths of a second, an interval of 0 as 1, and
// replaces the one before. The file loops forever (the NETSCAPE2.0 block)
// or plays once (no such block). A non-empty comment goes into a comment
// block. Throws UserFacingError when giflib cannot make it (lack of memory).
std::vector<std::uint8_t> animationGif(std::span<const FrameArt> frames, std::uint8_t frameInterval,
                                       const ExportChoices& choices, std::string_view comment);

// The delay of each image, in hundredths of a second.
int gifDelay(std::uint8_t frameInterval);

// The comment of an entry's GIF: its number, and its name (UTF-8) where it has one.
std::string gifComment(int entry, std::string_view name);

} // namespace cadrelle
