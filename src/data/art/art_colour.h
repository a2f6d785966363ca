#pragma once

#include <cstdint>

namespace cadrelle {

// A 5-bit channel widened to 8 bits so that 0 stays 0 and 31 becomes 255.
constexpr std::uint32_t widenChannel(std::uint32_t channel)
{
    return channel << 3 | channel >> 2;
}

// A colour of item art and of hues (1-5-5-5, the top bit unused) as opaque 0xAARRGGBB.
constexpr std::uint32_t argbFromArtColour(std::uint16_t colour)
{
    return 0xFF000000u | widenChannel(colour >> 10 & 0x1Fu) << 16 | widenChannel(colour >> 5 & 0x1Fu) << 8 |
           widenChannel(colour & 0x1Fu);
}

} // namespace cadrelle
