#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "data/art/hue_table.h"
#include "data/art/item_art.h"
#include "data/item_name_table.h"

namespace cadrelle {

// Whether the item wears its hue partially: the PartialHue flag
// (0x00040000) of the item in tiledata.mul.
using PartialHueItems = std::function<bool(int item)>;

// The items whose record in the names' tiledata.mul has that flag; the table
// is asked on every call, so it follows changes and the next file read.
PartialHueItems partialHueItemsOf(const ItemNameTable& names);

// The rule by which a hue colours a pixel of item art, as is common practice:
// the pixel's grey level is its red channel (5 bits, 0 to 31), and it takes
// the hue's colour of that number. Under a partial hue only grey pixels (red,
// green and blue alike) change; the others keep their colour. A transparent
// pixel stays transparent.
inline std::uint32_t huedPixel(std::uint32_t argb, const Hue& hue, bool partial)
{
    const std::uint32_t red = argb >> 16 & 0xFFu;
    const bool grey = red == (argb >> 8 & 0xFFu) && red == (argb & 0xFFu);
    if ((argb & 0xFF000000u) == 0 || (partial && !grey))
        return argb;
    return hue.colours[argb >> 19 & 0x1Fu];
}

ArtPicture huedPicture(const ArtPicture& picture, const Hue& hue, bool partial);

// The frames with their pictures in the hue, partial for the items that
// partial names (none when it is empty); frames of one item share one picture.
std::vector<FrameArt> huedFrames(std::span<const FrameArt> frames, const Hue& hue, const PartialHueItems& partial);

} // namespace cadrelle
