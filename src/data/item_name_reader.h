#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "data/item_name_table.h"

namespace cadrelle {

// Where tiledata.mul keeps its item records and, in each, the flags (its
// first bytes) and the name.
struct TileDataLayout {
    std::uint64_t itemAreaOffset;
    std::uint64_t blockHeaderBytes;
    std::uint64_t recordBytes;
    std::uint64_t flagBytes;
    std::uint64_t nameOffsetInRecord;
    int recordsPerBlock;
    int itemCount; // the names that the layout holds at most

    std::uint64_t blockBytes() const { return blockHeaderBytes + recordBytes * recordsPerBlock; }
    std::uint64_t recordOffset(int item) const
    {
        return itemAreaOffset + blockBytes() * static_cast<std::uint64_t>(item / recordsPerBlock) + blockHeaderBytes +
               recordBytes * static_cast<std::uint64_t>(item % recordsPerBlock);
    }
};

inline constexpr TileDataLayout ClassicTileData{428032, 4, 37, 4, 17, 32, ClassicEntryCount};
// Newer clients widen the flag fields to 8 bytes and name items up to FFFF.
inline constexpr TileDataLayout NewerTileData{493568, 4, 41, 8, 21, 32, MaxEntryCount};

// The newer layout only for a file that ends exactly after one of its item
// blocks and could not be a classic file; every other file is classic.
const TileDataLayout& tileDataLayoutForSize(std::uint64_t fileSize);

// Reads the item names and flags of tiledata.mul into the name table. Keeps
// its buffer between calls. Name slots that no name bytes reach keep what they
// held; the flags are the file's alone, with every change dropped.
class ItemNameReader {
public:
    // The item area is read in pieces of this many blocks, so that the buffer
    // stays small beside the names.
    static constexpr int BlocksPerRead = 256;

    // Throws FileError "Cannot open file <path>"; the table is untouched then.
    void read(const std::filesystem::path& path, ItemNameTable& names);

private:
    std::vector<std::uint8_t> buffer_;
};

} // namespace cadrelle
