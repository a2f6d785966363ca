// Writes, for the end-to-end test of the preview, a classic animdata.mul with
// one animated entry and an art.mul and artidx.mul in which each of its
// frames' items is a square of a colour of its own; prints those colours in
// the order the frames play, one "#RRGGBB" a line.
//
// Usage: preview_files FOLDER ENTRY FRAMEINTERVAL (ENTRY hexadecimal)
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <map>
#include <vector>

#include "data/art/writer/art_file_write.h"
#include "data/art/writer/art_picture_writer.h"
#include "data/art/writer/mul_art_writer.h"
#include "support/game_file_layouts.h"

namespace {

using cadrelle::Bytes;
using cadrelle::test::AnimLayout;

// Frame i shows the entry's item plus FrameValues[i], out of the items' order.
const std::vector<int> FrameValues = {0, 2, 1, 3};
// Colours that item art holds exactly, by frame value.
const std::uint32_t Colours[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00};
constexpr int Side = 40;

Bytes animData(int entry, int interval)
{
    Bytes bytes(AnimLayout::ClassicSize);
    const std::size_t at = AnimLayout::entryOffset(static_cast<std::size_t>(entry));
    for (std::size_t frame = 0; frame < FrameValues.size(); ++frame)
        bytes[at + frame] = static_cast<std::uint8_t>(FrameValues[frame]);
    bytes[at + AnimLayout::FrameCountAt] = static_cast<std::uint8_t>(FrameValues.size());
    bytes[at + AnimLayout::FrameIntervalAt] = static_cast<std::uint8_t>(interval);
    return bytes;
}

std::map<int, Bytes> squares(int entry)
{
    std::map<int, Bytes> art;
    for (int value = 0; value < static_cast<int>(std::size(Colours)); ++value) {
        cadrelle::ArtPicture square{Side, Side, std::vector<std::uint32_t>(Side * Side, Colours[value])};
        art[entry + value] = cadrelle::encodeArtPicture(square);
    }
    return art;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s FOLDER ENTRY FRAMEINTERVAL\n", argv[0]);
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        const int entry = static_cast<int>(std::strtol(argv[2], nullptr, 16));
        cadrelle::writeArtFile(folder / "animdata.mul", animData(entry, std::atoi(argv[3])));
        cadrelle::writeMulArt(folder, squares(entry));
        for (const int value : FrameValues)
            std::printf("#%06X\n", static_cast<unsigned>(Colours[value] & 0xFFFFFF));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "preview_files: %s\n", error.what());
        return 1;
    }
    return 0;
}
