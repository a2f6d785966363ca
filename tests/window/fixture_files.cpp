/*
 * Builds byte images of animdata.mul and tiledata.mul for the window tests. Entries and names are
 * copied into zero-filled buffers at the offsets that AnimLayout and TileLayout compute. withFlags
 * patches one record of an image that already exists.
 */
#include "fixture_files.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace cadrelle::test {

AnimEntry animEntry(std::uint8_t frameCount, std::uint8_t frameInterval, const std::vector<std::int8_t>& frames)
{
    AnimEntry entry{};
    // The given frames fill FrameOffsets from its start, and the slots after them keep the zeros
    // that value-initialising entry gave them.
    std::copy(frames.begin(), frames.end(), entry.FrameOffsets);
    entry.FrameCount = frameCount;
    entry.FrameInterval = frameInterval;
    return entry;
}

std::size_t animEntryOffset(int entry)
{
    return AnimLayout::entryOffset(static_cast<std::size_t>(entry));
}

Bytes animDataBytes(const std::map<int, AnimEntry>& entries, std::size_t blocks, std::size_t cut)
{
    // Whole blocks and then cut bytes of one more block; the check below lets entries land only in
    // the whole blocks.
    Bytes bytes(blocks * AnimLayout::BlockBytes + cut, 0);
    for (const auto& [number, entry] : entries) {
        // A fixture's mistake, caught here rather than as a write past the bytes.
        if (static_cast<std::size_t>(number) >= blocks * AnimLayout::EntriesPerBlock)
            throw std::out_of_range("entry " + std::to_string(number) + " lies past the file's blocks");
        // The raw bytes of the struct are written, so the image follows AnimEntry's layout in
        // memory.
        std::memcpy(bytes.data() + animEntryOffset(number), &entry, sizeof entry);
    }
    return bytes;
}

Bytes tileDataBytes(const std::map<int, std::string>& names, const TileLayout& layout, std::size_t blocks)
{
    Bytes bytes(layout.sizeWithBlocks(blocks), 0);
    for (const auto& [item, name] : names)
        std::copy(name.begin(), name.end(),
                  bytes.begin() + static_cast<std::ptrdiff_t>(layout.nameOffset(static_cast<std::size_t>(item))));
    return bytes;
}

Bytes withFlags(Bytes file, int item, std::uint32_t flags)
{
    // The flags are written little-endian at the start of the item's record, so 0x01020304 becomes
    // the bytes 04 03 02 01; at() throws if the record lies past the file.
    for (std::size_t i = 0; i < 4; ++i)
        file.at(ClassicTiles.recordOffset(static_cast<std::size_t>(item)) + i) =
            static_cast<std::uint8_t>(flags >> (8 * i));
    return file;
}

} // namespace cadrelle::test
