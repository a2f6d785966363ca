/*
 * Builds hues.mul in memory and, through writeHues, on disk. The block count is the larger of the
 * one asked for and the one the hues need. Every block header holds the block's number. Each hue's
 * colours, table start, table end and name are written at hueOffset(index) into a zero-filled
 * buffer, so unused slots stay zero.
 */
#include "data/art/writer/hues_writer.h"

#include <algorithm>
#include <cstring>

#include "data/art/writer/art_file_write.h"
#include "data/art/writer/art_picture_writer.h"

namespace cadrelle {

Bytes huesFile(std::span<const Hue> hues, std::size_t blocks)
{
    // Rounds up, so hues that fill only part of a block still take a whole one.
    blocks = std::max(blocks, (hues.size() + HuesPerBlock - 1) / HuesPerBlock);
    Bytes bytes(blocks * HueBlockBytes, 0);
    for (std::size_t block = 0; block < blocks; ++block)
        putLe32(bytes, block * HueBlockBytes, static_cast<std::uint32_t>(block));
    for (std::size_t index = 0; index < hues.size(); ++index) {
        const Hue& hue = hues[index];
        std::size_t at = hueOffset(index);
        for (const std::uint32_t colour : hue.colours) {
            putLe16(bytes, at, artColourFromArgb(colour));
            at += 2;
        }
        putLe16(bytes, at, hue.tableStart);
        putLe16(bytes, at + 2, hue.tableEnd);
        // A name shorter than HueNameBytes leaves the rest zero from the buffer. A longer one is
        // cut and gets no terminator.
        std::memcpy(&bytes[at + 4], hue.name.data(), std::min(hue.name.size(), HueNameBytes));
    }
    return bytes;
}

void writeHues(const std::filesystem::path& folder, std::span<const Hue> hues, std::size_t blocks)
{
    writeArtFile(folder / HuesFileName, huesFile(hues, blocks));
}

} // namespace cadrelle
