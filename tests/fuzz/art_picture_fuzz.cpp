// Decodes any bytes as an item picture. A picture must keep to the size
// limit, hold only transparent pixels and opaque colours widened from 5
// bits, have needed two bytes of input for each opaque pixel of a row, and
// come out the same when written again and decoded. The bytes are an exact
// copy of the input, so that a read past them meets AddressSanitizer.
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "data/art/art_picture_decoder.h"
#include "data/art/writer/art_picture_writer.h"
#include "fuzz/fuzz_check.h"

namespace cadrelle::fuzz {
namespace {

bool widenedFrom5Bits(std::uint32_t channel)
{
    return (channel & 7) == channel >> 5;
}

bool isArtPixel(std::uint32_t argb)
{
    return argb == 0 || (argb >> 24 == 0xFF && widenedFrom5Bits(argb >> 16 & 0xFF) &&
                         widenedFrom5Bits(argb >> 8 & 0xFF) && widenedFrom5Bits(argb & 0xFF));
}

void checkWrittenAgain(const ArtPicture& picture)
{
    cadrelle::Bytes written;
    try {
        written = cadrelle::encodeArtPicture(picture);
    } catch (const std::length_error&) {
        return; // rows that shared their runs, too long once written each on its own
    }
    const std::optional<ArtPicture> again = decodeArtPicture(written);
    check(again && again->width == picture.width && again->height == picture.height && again->pixels == picture.pixels,
          "a decoded picture written again decodes to the same pixels");
}

void checkPicture(const ArtPicture& picture, std::size_t inputBytes)
{
    check(picture.width >= 1 && picture.width <= MaxArtSide && picture.height >= 1 && picture.height <= MaxArtSide,
          "a picture's sides lie between 1 and the largest side");
    check(picture.pixels.size() == static_cast<std::size_t>(picture.width) * picture.height,
          "a picture has one pixel for each place");
    const std::size_t rowBytes = inputBytes - 8 - 2 * static_cast<std::size_t>(picture.height);
    bool artPixels = true;
    bool rowsFit = true;
    for (int y = 0; y < picture.height; ++y) {
        std::size_t opaque = 0;
        for (int x = 0; x < picture.width; ++x) {
            opaque += picture.pixel(x, y) != 0;
            artPixels = artPixels && isArtPixel(picture.pixel(x, y));
        }
        rowsFit = rowsFit && 2 * opaque <= rowBytes;
    }
    check(artPixels, "every pixel is transparent or an opaque widened colour");
    // Rows may share their runs, so only each row on its own is bounded by the input.
    check(rowsFit, "each opaque pixel of a row comes from two bytes after the line table");

    checkWrittenAgain(picture);
}

} // namespace
} // namespace cadrelle::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace cadrelle;
    const std::vector<std::uint8_t> bytes(data, data + size);
    if (const std::optional<ArtPicture> picture = decodeArtPicture(bytes))
        fuzz::checkPicture(*picture, size);
    return 0;
}
