/*
 * Builds pictures for the art tests and checks decoded ones. Pictures are drawn row by row from a
 * pixel function. Samples vary in size and colour with a seed and are encoded through the art
 * writer, singly or by item. holdsPicture compares state, then size, then pixels, naming the first
 * difference it finds.
 */
#include <gtest/gtest.h>

#include "art_test_pictures.h"

#include "data/art/writer/art_picture_writer.h"

namespace cadrelle::test {

ArtPicture drawnPicture(int width, int height, const std::function<std::uint32_t(int x, int y)>& pixel)
{
    // Pixels are pushed row-major, so index y * width + x holds pixel (x, y).
    ArtPicture picture{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.pixels.push_back(pixel(x, y));
    return picture;
}

ArtPicture samplePicture(int seed)
{
    // The size runs from 3 to 7 wide and 2 to 4 tall; seed 7 gives 5 x 3. Every channel is taken
    // mod 32, and cells where (x + 2y + seed) % 4 is 0 stay transparent.
    return drawnPicture(3 + seed % 5, 2 + seed % 3, [seed](int x, int y) -> std::uint32_t {
        if ((x + 2 * y + seed) % 4 == 0)
            return 0;
        return artArgb((x * 7 + seed) % 32, (y * 5 + seed * 3) % 32, (x + y + seed * 11) % 32);
    });
}

std::vector<std::uint8_t> encodedSample(int seed)
{
    return encodeArtPicture(samplePicture(seed));
}

std::map<int, std::vector<std::uint8_t>> encodedSamples(const std::vector<int>& items, int seedOffset)
{
    std::map<int, std::vector<std::uint8_t>> samples;
    for (const int item : items)
        samples[item] = encodedSample(item + seedOffset);
    return samples;
}

::testing::AssertionResult holdsPicture(const ItemArt& art, const ArtPicture& expected)
{
    // Fails for no-picture or unreadable art, and for a picture state that lacks its picture,
    // before any pixel is read.
    if (art.state != ArtState::Picture || !art.picture)
        return ::testing::AssertionFailure() << "no picture (state " << static_cast<int>(art.state) << ")";
    const ArtPicture& got = *art.picture;
    if (got.width != expected.width || got.height != expected.height)
        return ::testing::AssertionFailure() << "size " << got.width << "x" << got.height << ", expected "
                                             << expected.width << "x" << expected.height;
    for (int y = 0; y < got.height; ++y)
        for (int x = 0; x < got.width; ++x)
            if (got.pixel(x, y) != expected.pixel(x, y))
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << std::hex
                                                     << got.pixel(x, y) << ", expected " << expected.pixel(x, y);
    return ::testing::AssertionSuccess();
}

} // namespace cadrelle::test
