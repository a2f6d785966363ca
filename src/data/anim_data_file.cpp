/*
 * Reads and writes the animation table file as a run of blocks, each a header followed by
 * EntriesPerBlock entries. Any bytes past the last block are kept as the table's tail. prepare
 * sizes the table from the file's size and lists spans, in file order, that point straight into
 * the table's headers and entries. Both reads fill those spans in turn, one from the file by a
 * scattered read and one from memory. write lays out the same order in a buffer and hands it to
 * replaceFile.
 */
#include "data/anim_data_file.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/errors.h"
#include "platform/path_text.h"
#include "platform/read_file.h"
#include "platform/replace_file.h"

namespace cadrelle {
namespace {

// The block's start plus its header plus the entry's slot, which places a block's entries
// contiguously after its header.
std::size_t entryOffset(int entry)
{
    return static_cast<std::size_t>(blockOfEntry(entry)) * BlockBytes + HeaderBytes +
           static_cast<std::size_t>(slotOfEntry(entry)) * EntryBytes;
}

[[noreturn]] void throwTooLong(const std::filesystem::path& path, std::uint64_t size)
{
    throw FileError("Cannot load file " + utf8Text(path) + ": it holds " + std::to_string(size) +
                    " bytes, more than the " + std::to_string(LongestFileSize) + " of the longest animation table");
}

void readTail(const ReadFile& file, std::uint64_t size, std::uint64_t tableEnd, std::vector<std::uint8_t>& tail)
{
    // These are the bytes past the last whole block; a file shorter than the table has no tail.
    tail.resize(size > tableEnd ? static_cast<std::size_t>(size - tableEnd) : 0);
    // The tail is shrunk to the count readAt returned, so only bytes actually read are kept.
    tail.resize(file.readAt(tableEnd, tail));
}

} // namespace

std::optional<int> entryCountForFileSize(std::uint64_t size)
{
    if (size > LongestFileSize)
        return std::nullopt;
    // A partial block counts for nothing, and a small file still gets ClassicBlockCount blocks:
    // 2.5 blocks give 2 whole ones, and the larger of 2 and ClassicBlockCount is used.
    const auto wholeBlocks = static_cast<int>(size / BlockBytes);
    return std::max(wholeBlocks, ClassicBlockCount) * EntriesPerBlock;
}

int entryCountForFile(const std::filesystem::path& path, std::uint64_t size)
{
    const std::optional<int> entryCount = entryCountForFileSize(size);
    if (!entryCount)
        throwTooLong(path, size);
    return *entryCount;
}

// Everything is decided from the size before the table changes. Then the
// bytes go straight into the table: a short file fills the pieces as far as
// it reaches, and the rest keeps what it held.
void AnimDataFile::prepare(const std::filesystem::path& path, std::uint64_t size, AnimTable& table)
{
    const int entryCount = entryCountForFile(path, size);
    table.ensureEntries();
    table.setEntryCount(entryCount);
    pieces_.clear();
    for (int block = 0; block < table.blockCount(); ++block) {
        pieces_.emplace_back(table.header(block));
        const int first = block * EntriesPerBlock;
        // One span covers a block's entries, because entry(first) through the block's last entry
        // lie contiguously, EntryBytes each.
        pieces_.emplace_back(reinterpret_cast<std::uint8_t*>(&table.entry(first)), EntriesPerBlock * EntryBytes);
    }
}

void AnimDataFile::read(const std::filesystem::path& path, AnimTable& table)
{
    const ReadFile file = ReadFile::open(path, ShareMode::DenyAll);
    const std::uint64_t size = file.size();
    prepare(path, size, table);
    file.readScatteredAt(0, pieces_);
    // The tail starts after the last block of the table, which for a short file lies past its end
    // and gives an empty tail.
    readTail(file, size, table.blockCount() * BlockBytes, table.tail());
}

void AnimDataFile::read(std::span<const std::uint8_t> bytes, const std::filesystem::path& shownAs, AnimTable& table)
{
    prepare(shownAs, bytes.size(), table);
    std::span<const std::uint8_t> rest = bytes;
    // Once the bytes run out, each later piece gets a count of 0 and keeps what it held.
    for (const std::span<std::uint8_t> piece : pieces_) {
        const std::size_t count = std::min(piece.size(), rest.size());
        std::copy_n(rest.begin(), count, piece.begin());
        rest = rest.subspan(count);
    }
    table.tail().assign(rest.begin(), rest.end());
}

void AnimDataFile::write(const std::filesystem::path& path, const AnimTable& table)
{
    // A table that was never read has no entry storage to copy from.
    if (!table.hasEntries())
        throw std::logic_error("the animation table has no entries to write");

    const auto& tail = table.tail();
    const std::size_t tableBytes = table.blockCount() * BlockBytes;
    buffer_.resize(tableBytes + tail.size());
    for (int block = 0; block < table.blockCount(); ++block) {
        std::memcpy(buffer_.data() + block * BlockBytes, table.header(block).data(), HeaderBytes);
        const int first = block * EntriesPerBlock;
        std::memcpy(buffer_.data() + entryOffset(first), &table.entry(first), EntriesPerBlock * EntryBytes);
    }
    std::copy(tail.begin(), tail.end(), buffer_.begin() + static_cast<std::ptrdiff_t>(tableBytes));
    // The whole file is built in buffer_ first and handed to replaceFile in one piece.
    replaceFile(path, buffer_);
}

} // namespace cadrelle
