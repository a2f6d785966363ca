#include "data/art/art_picture_decoder.h"

#include <array>

#include "data/art/art_colour.h"
#include "data/art/little_endian.h"

namespace cadrelle {
namespace {

constexpr std::size_t SizeAt = 4; // after a header that nothing here needs
constexpr std::size_t LineTableAt = 8;
constexpr std::size_t RunHeadBytes = 4;

// Every bit of a widened colour copies one bit of the stored colour, so a
// colour is what each of its two bytes gives on its own, put together: two
// small tables in place of the shifts for each pixel.
struct ColourTables {
    std::array<std::uint32_t, 256> low{};
    std::array<std::uint32_t, 256> high{};
};

constexpr ColourTables makeColourTables()
{
    ColourTables tables;
    for (std::uint16_t byte = 0; byte < 256; ++byte) {
        tables.low[byte] = argbFromArtColour(byte);
        tables.high[byte] = argbFromArtColour(static_cast<std::uint16_t>(byte << 8));
    }
    return tables;
}

constexpr ColourTables Colours = makeColourTables();

// Fills one row from its runs, which start at byte at. Each run head either
// ends the row or moves x forward, so a row takes at most width + 1 heads.
bool decodeRow(std::span<const std::uint8_t> bytes, std::size_t at, std::span<std::uint32_t> row)
{
    std::size_t x = 0;
    while (bytes.size() - at >= RunHeadBytes) {
        const std::size_t gap = le16(bytes, at);
        const std::size_t run = le16(bytes, at + 2);
        at += RunHeadBytes;
        if (gap == 0 && run == 0)
            return true;
        x += gap;
        if (x > row.size() || run > row.size() - x || run > (bytes.size() - at) / 2)
            return false;
        for (std::size_t i = 0; i < run; ++i)
            row[x + i] = Colours.low[bytes[at + 2 * i]] | Colours.high[bytes[at + 2 * i + 1]];
        at += 2 * run;
        x += run;
    }
    return false; // the bytes end before the row does
}

} // namespace

std::optional<ArtPicture> decodeArtPicture(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < LineTableAt)
        return std::nullopt;
    const int width = le16(bytes, SizeAt);
    const int height = le16(bytes, SizeAt + 2);
    if (width == 0 || height == 0 || width > MaxArtSide || height > MaxArtSide)
        return std::nullopt;
    const std::size_t rowsAt = LineTableAt + 2 * static_cast<std::size_t>(height);
    if (bytes.size() < rowsAt)
        return std::nullopt;

    ArtPicture picture{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, 0)};
    const std::span<std::uint32_t> pixels(picture.pixels);
    for (int y = 0; y < height; ++y) {
        const std::size_t rowAt = rowsAt + 2 * std::size_t{le16(bytes, LineTableAt + 2 * static_cast<std::size_t>(y))};
        if (rowAt > bytes.size() ||
            !decodeRow(bytes, rowAt, pixels.subspan(static_cast<std::size_t>(y) * width, width)))
            return std::nullopt;
    }
    return picture;
}

} // namespace cadrelle
