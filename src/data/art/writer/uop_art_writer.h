#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <vector>

#include "data/art/writer/le_bytes.h"

namespace cadrelle {

// One stored file of a container, stored as it is (no compression).
struct UopFileEntry {
    std::uint64_t nameHash;
    Bytes header; // stored in front of the data; the entry's header length is its size
    Bytes data;
};

inline constexpr std::size_t UopHeaderBytes = 40;
inline constexpr std::size_t UopBlockHeadBytes = 12;
inline constexpr std::size_t UopEntryBytes = 34;

// A container file: a 40-byte header ("MYP", version 5, a signature, the
// first block's offset, the block capacity, the file count), then for each
// group of entriesPerBlock entries a table block (its capacity, the next
// block's offset or 0, the entries, free slots zeroed) followed by the data
// of its entries, each behind its header.
Bytes uopFile(const std::vector<UopFileEntry>& entries, std::size_t entriesPerBlock);

// artLegacyMUL.uop holding pictures (in art.mul's form) by item, each behind
// a 12-byte header as the game's container gives its entries.
Bytes uopArtFile(const std::map<int, Bytes>& pictures, std::size_t entriesPerBlock = 100);

void writeUopArt(const std::filesystem::path& folder, const std::map<int, Bytes>& pictures,
                 std::size_t entriesPerBlock = 100);

} // namespace cadrelle
