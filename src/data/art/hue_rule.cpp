#include "data/art/hue_rule.h"

#include <algorithm>
#include <map>

namespace cadrelle {

PartialHueItems partialHueItemsOf(const ItemNameTable& names)
{
    return [&names](int item) { return (names.flags(item) & ItemFlag::PartialHue) != 0; };
}

// The preview hues every frame of each entry it follows: the pixels go
// through the rule in one tight loop, its choice of partial made once.
ArtPicture huedPicture(const ArtPicture& picture, const Hue& hue, bool partial)
{
    ArtPicture hued{picture.width, picture.height, std::vector<std::uint32_t>(picture.pixels.size())};
    const auto huedBy = [&picture, &hued](auto rule) {
        std::transform(picture.pixels.begin(), picture.pixels.end(), hued.pixels.begin(), rule);
    };
    if (partial)
        huedBy([&hue](std::uint32_t argb) { return huedPixel(argb, hue, true); });
    else
        huedBy([&hue](std::uint32_t argb) { return huedPixel(argb, hue, false); });
    return hued;
}

std::vector<FrameArt> huedFrames(std::span<const FrameArt> frames, const Hue& hue, const PartialHueItems& partial)
{
    std::map<int, ItemArt> byItem;
    std::vector<FrameArt> hued;
    hued.reserve(frames.size());
    for (const FrameArt& frame : frames) {
        if (!frame.art.picture) {
            hued.push_back(frame);
            continue;
        }
        auto [place, isNew] = byItem.try_emplace(frame.item);
        if (isNew)
            place->second = ItemArt::of(huedPicture(*frame.art.picture, hue, partial && partial(frame.item)));
        hued.push_back({frame.item, place->second});
    }
    return hued;
}

} // namespace cadrelle
