#pragma once

#include <cstddef>
#include <cstdint>

// The layouts of animdata.mul and tiledata.mul as fixtures build them, stated
// here from the file formats alone, apart from the program's own code, so
// that expected bytes do not share its mistakes.
namespace cadrelle::test {

// animdata.mul: blocks of a 4-byte header and eight 68-byte entries.
struct AnimLayout {
    static constexpr std::size_t HeaderBytes = 4;
    static constexpr std::size_t EntryBytes = 68;
    static constexpr std::size_t EntriesPerBlock = 8;
    static constexpr std::size_t BlockBytes = HeaderBytes + EntriesPerBlock * EntryBytes;
    static constexpr std::size_t ClassicEntries = 16384;
    static constexpr std::size_t ClassicBlocks = ClassicEntries / EntriesPerBlock;
    static constexpr std::size_t ClassicSize = ClassicBlocks * BlockBytes;
    // Newer clients' files go on in whole blocks up to entry FFFF; a cut block may follow.
    static constexpr std::size_t MaxBlocks = 65536 / EntriesPerBlock;
    static constexpr std::size_t LongestSize = MaxBlocks * BlockBytes + BlockBytes - 1;
    // Places within an entry.
    static constexpr std::size_t FrameCountAt = 65;
    static constexpr std::size_t FrameIntervalAt = 66;

    static constexpr std::size_t entryOffset(std::size_t entry)
    {
        return entry / EntriesPerBlock * BlockBytes + HeaderBytes + entry % EntriesPerBlock * EntryBytes;
    }
};

// tiledata.mul's item area: blocks of a 4-byte header and 32 item records,
// each opened by its flags, with its 20-byte name at a fixed place.
struct TileLayout {
    static constexpr std::size_t BlockHeaderBytes = 4;
    static constexpr std::size_t RecordsPerBlock = 32;
    static constexpr std::size_t NameBytes = 20;
    static constexpr std::size_t ClassicItems = 16384;

    std::size_t itemAreaOffset;
    std::size_t recordBytes;
    std::size_t nameAt;
    std::size_t flagBytes; // little-endian

    constexpr std::size_t blockBytes() const { return BlockHeaderBytes + RecordsPerBlock * recordBytes; }
    constexpr std::size_t recordOffset(std::size_t item) const
    {
        return itemAreaOffset + item / RecordsPerBlock * blockBytes() + BlockHeaderBytes +
               item % RecordsPerBlock * recordBytes;
    }
    constexpr std::size_t nameOffset(std::size_t item) const { return recordOffset(item) + nameAt; }
    // The size of a file that ends after the given number of item blocks.
    constexpr std::size_t sizeWithBlocks(std::size_t blocks) const { return itemAreaOffset + blocks * blockBytes(); }
    constexpr std::size_t classicAreaSize() const { return sizeWithBlocks(ClassicItems / RecordsPerBlock); }
};

// 512 land blocks of 32 records of 26 bytes come first.
inline constexpr TileLayout ClassicTiles{512 * (4 + 32 * 26), 37, 17, 4};
// Newer clients widen the flags to 8 bytes: land records of 30, item records of 41.
inline constexpr TileLayout NewerTiles{512 * (4 + 32 * 30), 41, 21, 8};

static_assert(ClassicTiles.itemAreaOffset == 428032 && ClassicTiles.blockBytes() == 1188);
static_assert(NewerTiles.itemAreaOffset == 493568 && NewerTiles.blockBytes() == 1316);

// The opaque colour that the 5-bit channels r, g, b (0 to 31) of item art and
// of hues.mul stand for: each widened to 8 bits as (c << 3) | (c >> 2).
constexpr std::uint32_t artArgb(std::uint32_t r, std::uint32_t g, std::uint32_t b)
{
    const auto widen = [](std::uint32_t c) { return c << 3 | c >> 2; };
    return 0xFF000000u | widen(r) << 16 | widen(g) << 8 | widen(b);
}

} // namespace cadrelle::test
