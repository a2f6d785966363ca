#include "data/art/hue_rule.h"

#include <map>

namespace cadrelle {
namespace {

constexpr std::uint32_t AlphaMask = 0xFF000000u;

bool isGrey(std::uint32_t argb)
{
    const std::uint32_t red = argb >> 16 & 0xFFu;
    return red == (argb >> 8 & 0xFFu) && red == (argb & 0xFFu);
}

} // namespace

std::uint32_t huedPixel(std::uint32_t argb, const Hue& hue, bool partial)
{
    if ((argb & AlphaMask) == 0 || (partial && !isGrey(argb)))
        return argb;
    return hue.colours[argb >> 19 & 0x1Fu];
}

ArtPicture huedPicture(const ArtPicture& picture, const Hue& hue, bool partial)
{
    ArtPicture hued{picture.width, picture.height, std::vector<std::uint32_t>(picture.pixels.size())};
    for (std::size_t i = 0; i < picture.pixels.size(); ++i)
        hued.pixels[i] = huedPixel(picture.pixels[i], hue, partial);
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
