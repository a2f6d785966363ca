/*
 * Encodes an ArtPicture in the run-length form of art.mul. encodeArtPicture writes the header and
 * size, zero-fills a table of one 16-bit offset per row, and builds the row data in a separate
 * buffer through appendRow. Each row's offset is written into the table just before that row is
 * appended, so the offset counts 16-bit words from the start of the row data. The two buffers are
 * joined at the end.
 */
#include "data/art/writer/art_picture_writer.h"

#include <stdexcept>

namespace cadrelle {
namespace {

// Bytes in front of the row data: 4 of header, 2 each for width and height, and 2 per row offset.
// A height of 3 gives 14.
std::size_t rowsAt(int height)
{
    return 8 + 2 * static_cast<std::size_t>(height);
}

bool covered(std::uint32_t argb)
{
    return (argb >> 24) != 0;
}

void appendRow(Bytes& rows, const ArtPicture& picture, int y)
{
    int x = 0;
    // A run's first word is the gap since the previous run ended, not an absolute x. Runs over x
    // 2..4 and 7..8 give gaps 2 and 3, with lengths 3 and 2.
    int runEnd = 0; // where the previous run ended
    while (x < picture.width) {
        if (!covered(picture.pixel(x, y))) {
            ++x;
            continue;
        }
        const int start = x;
        while (x < picture.width && covered(picture.pixel(x, y)))
            ++x;
        appendLe16(rows, static_cast<std::uint16_t>(start - runEnd));
        appendLe16(rows, static_cast<std::uint16_t>(x - start));
        for (int i = start; i < x; ++i)
            appendLe16(rows, artColourFromArgb(picture.pixel(i, y)));
        runEnd = x;
    }
    appendLe32(rows, 0); // the end pair
}

} // namespace

std::uint16_t artColourFromArgb(std::uint32_t argb)
{
    // Takes the top 5 bits of the channel at the given shift. A red of 0xFF gives 0x1F, shifted to
    // 0x7C00. The alpha byte is never read.
    const auto channel = [argb](int shift) { return (argb >> (shift + 3)) & 0x1Fu; };
    return static_cast<std::uint16_t>(channel(16) << 10 | channel(8) << 5 | channel(0));
}

Bytes encodeArtPicture(const ArtPicture& picture)
{
    if (picture.width > 0xFFFF || picture.height > 0xFFFF)
        throw std::length_error("an art picture's sides are 16-bit numbers");
    Bytes bytes;
    appendLe32(bytes, 0);
    appendLe16(bytes, static_cast<std::uint16_t>(picture.width));
    appendLe16(bytes, static_cast<std::uint16_t>(picture.height));
    // The offset table is zero-filled here and overwritten row by row in the loop.
    bytes.resize(rowsAt(picture.height));
    Bytes rows;
    for (int y = 0; y < picture.height; ++y) {
        const std::size_t words = rows.size() / 2;
        // Offsets are 16-bit counts of words, so a row that starts past word 65535 cannot be
        // addressed.
        if (words > 0xFFFF)
            throw std::length_error("a row starts beyond the reach of the line offsets");
        putLe16(bytes, 8 + 2 * static_cast<std::size_t>(y), static_cast<std::uint16_t>(words));
        appendRow(rows, picture, y);
    }
    bytes.insert(bytes.end(), rows.begin(), rows.end());
    return bytes;
}

} // namespace cadrelle
