/*
 * Lays out a UOP container. appendHeader writes the header fields and zero-pads them to
 * UopHeaderBytes. uopFile cuts the entries into groups of entriesPerBlock, and appendBlock writes
 * each group's table at full capacity, followed by each entry's header and data. Entry records
 * hold absolute offsets, computed before the data is written. Each block but the last has its
 * next-block field patched once its data is in place. uopArtFile turns each picture into an entry
 * named by the hash of its art index's entry name.
 */
#include "data/art/writer/uop_art_writer.h"

#include <algorithm>
#include <span>

#include "data/art/uop_art_source.h"
#include "data/art/uop_name_hash.h"
#include "data/art/writer/art_file_write.h"
#include "data/art/writer/written_art_index.h"

namespace cadrelle {
namespace {

constexpr std::uint32_t Mark = 'M' | 'Y' << 8 | 'P' << 16; // "MYP" and a zero byte
constexpr std::uint32_t Version = 5;
constexpr std::uint32_t Signature = 0xFD23EC43;

void appendHeader(Bytes& file, std::size_t entriesPerBlock, std::size_t entries)
{
    appendLe32(file, Mark);
    appendLe32(file, Version);
    appendLe32(file, Signature);
    // With no entries the first-block offset is 0, since no block follows the header.
    appendLe64(file, entries == 0 ? 0 : UopHeaderBytes);
    appendLe32(file, static_cast<std::uint32_t>(entriesPerBlock));
    appendLe32(file, static_cast<std::uint32_t>(entries));
    // Pads the written fields with zeros up to the full header size.
    file.resize(UopHeaderBytes);
}

void appendEntryRecord(Bytes& file, std::size_t dataAt, const UopFileEntry& entry)
{
    appendLe64(file, dataAt);
    appendLe32(file, static_cast<std::uint32_t>(entry.header.size()));
    appendLe32(file, static_cast<std::uint32_t>(entry.data.size())); // compressed
    appendLe32(file, static_cast<std::uint32_t>(entry.data.size())); // decompressed
    appendLe64(file, entry.nameHash);
    appendLe32(file, 0); // a hash of the data, which readers need not check
    appendLe16(file, 0); // stored as it is
}

// One table block and its entries' data; all but the last point to the block after them.
void appendBlock(Bytes& file, std::span<const UopFileEntry> block, std::size_t capacity, bool last)
{
    const std::size_t blockAt = file.size();
    // The first entry's data starts after the whole table, free slots included. With capacity 100
    // that is 12 + 100 × 34 = 3412 bytes past the block's start.
    std::size_t dataAt = blockAt + UopBlockHeadBytes + capacity * UopEntryBytes;
    appendLe32(file, static_cast<std::uint32_t>(capacity));
    appendLe64(file, 0);
    for (const UopFileEntry& entry : block) {
        appendEntryRecord(file, dataAt, entry);
        // Each record's offset points at the entry's header. The next entry starts after both
        // header and data.
        dataAt += entry.header.size() + entry.data.size();
    }
    // Zero-fills the unused records, so a block of 3 entries with capacity 100 leaves 97 zero
    // records.
    file.resize(blockAt + UopBlockHeadBytes + capacity * UopEntryBytes);
    for (const UopFileEntry& entry : block) {
        file.insert(file.end(), entry.header.begin(), entry.header.end());
        file.insert(file.end(), entry.data.begin(), entry.data.end());
    }
    if (!last)
        putLe64(file, blockAt + 4, file.size());
}

} // namespace

Bytes uopFile(const std::vector<UopFileEntry>& entries, std::size_t entriesPerBlock)
{
    Bytes file;
    appendHeader(file, entriesPerBlock, entries.size());
    const std::span<const UopFileEntry> all(entries);
    // For example, 250 entries at 100 per block give blocks of 100, 100 and 50, and only the third
    // is marked last.
    for (std::size_t first = 0; first < entries.size(); first += entriesPerBlock) {
        const std::size_t count = std::min(entriesPerBlock, entries.size() - first);
        appendBlock(file, all.subspan(first, count), entriesPerBlock, first + count == entries.size());
    }
    return file;
}

Bytes uopArtFile(const std::map<int, Bytes>& pictures, std::size_t entriesPerBlock)
{
    // The same 12-byte header goes in front of every picture.
    const Bytes header = {0x04, 0x00, 0x08, 0x00, 0xA5, 0x5A, 0xC3, 0x3C, 0x0F, 0xF0, 0x96, 0x69};
    std::vector<UopFileEntry> entries;
    for (const auto& [item, picture] : pictures)
        entries.push_back({uopNameHash(uopArtEntryName(writtenArtIndex(item))), header, picture});
    return uopFile(entries, entriesPerBlock);
}

void writeUopArt(const std::filesystem::path& folder, const std::map<int, Bytes>& pictures, std::size_t entriesPerBlock)
{
    writeArtFile(folder / "artLegacyMUL.uop", uopArtFile(pictures, entriesPerBlock));
}

} // namespace cadrelle
