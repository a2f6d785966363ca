#include "data/art/animation_images.h"

#include <algorithm>

namespace cadrelle {

std::vector<FrameArt> framesWithArt(std::span<const int> items, ArtLibrary* art)
{
    std::vector<ItemArt> pictures = art != nullptr ? art->pictures(items) : std::vector<ItemArt>(items.size());
    std::vector<FrameArt> frames;
    frames.reserve(items.size());
    for (std::size_t frame = 0; frame < items.size(); ++frame)
        frames.push_back({items[frame], std::move(pictures[frame])});
    return frames;
}

PictureSize framesBox(std::span<const FrameArt> frames)
{
    PictureSize box;
    for (const FrameArt& frame : frames)
        if (frame.art.picture) {
            box.width = std::max(box.width, frame.art.picture->width);
            box.height = std::max(box.height, frame.art.picture->height);
        }
    return box == PictureSize{} ? EmptyFramesBox : box;
}

std::uint32_t groundArgb(Ground ground)
{
    switch (ground) {
    case Ground::Transparent: break;
    case Ground::Light: return LightGroundArgb;
    case Ground::Dark: return DarkGroundArgb;
    }
    return 0;
}

ArtPicture frameInBox(const FrameArt& frame, PictureSize box, Ground ground)
{
    const std::uint32_t groundColour = groundArgb(ground);
    const auto area = static_cast<std::size_t>(box.width) * static_cast<std::size_t>(box.height);
    ArtPicture shown{box.width, box.height, std::vector<std::uint32_t>(area, groundColour)};
    if (!frame.art.picture)
        return shown;
    const ArtPicture& picture = *frame.art.picture;
    const PicturePlace at = anchoredInBox(box, {picture.width, picture.height});
    // A picture larger than the box, which framesBox never gives, is cut to it.
    for (int y = std::max(0, -at.y); y < std::min(picture.height, box.height - at.y); ++y)
        for (int x = std::max(0, -at.x); x < std::min(picture.width, box.width - at.x); ++x)
            if (const std::uint32_t argb = picture.pixel(x, y); argb >> 24 != 0)
                shown.pixels[static_cast<std::size_t>(at.y + y) * static_cast<std::size_t>(box.width) +
                             static_cast<std::size_t>(at.x + x)] = argb;
    return shown;
}

} // namespace cadrelle
