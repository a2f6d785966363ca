/*
 * Compares animation tables and animdata files, turns the differences into patches, and applies
 * patches. compareAnimDataFiles walks both files together in pieces of 256 blocks through
 * BlockPieces, where a block that one file lacks reads as zeros, and compareBlock lists each
 * differing entry and copies the other file's values into a patch. The table functions do the same
 * in memory, and applyPatch checks every patch entry against the table's size through
 * entriesChangedBy before it writes any of them.
 */
#include "data/anim_transfer.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "data/anim_data_file.h"
#include "platform/ansi_text.h"
#include "platform/int_text.h"
#include "platform/read_file.h"

namespace cadrelle {
namespace {

// Puts the one entry in a list, so the refusal reads like the one for many entries.
[[noreturn]] void refusePastEnd(const PatchEntry& entry, const AnimTable& table)
{
    const int entries[] = {entry.entry};
    throw PatchError(pastEndText(entries, table.entryCount()));
}

// One file's blocks, a piece at a time; what the file does not reach reads as zero.
class BlockPieces {
public:
    static constexpr int BlocksPerPiece = 256;

    // file_ is declared before blockCount_, so the file is open when its size is used; a file that
    // is too long throws here, from entryCountForFile.
    BlockPieces(const std::filesystem::path& path)
        : file_(ReadFile::open(path, ShareMode::DenyWrite)),
          blockCount_(entryCountForFile(path, file_.size()) / EntriesPerBlock), buffer_(BlocksPerPiece * BlockBytes)
    {
    }

    int blockCount() const { return blockCount_; }

    // Past the file's last whole block, its tail included, the piece reads as zero.
    void readFrom(int firstBlock)
    {
        first_ = firstBlock;
        // Example: a file of 300 blocks read from block 256 fills 44 blocks and zeros the other
        // 212; read from block 512, it reads nothing and the piece is all zeros.
        const int blocks = std::clamp(blockCount_ - firstBlock, 0, BlocksPerPiece);
        const std::span<std::uint8_t> wanted(buffer_.data(), static_cast<std::size_t>(blocks) * BlockBytes);
        const std::size_t got = file_.readAt(static_cast<std::uint64_t>(firstBlock) * BlockBytes, wanted);
        // Zeroing starts from what was actually read, so a short read also leaves zeros.
        std::fill(buffer_.begin() + static_cast<std::ptrdiff_t>(got), buffer_.end(), std::uint8_t{0});
    }
    // The header and the entries of a block of the piece last read.
    const std::uint8_t* headerOf(int block) const
    {
        // block must lie in the piece last read, from first_ to first_ + 255.
        return buffer_.data() + static_cast<std::size_t>(block - first_) * BlockBytes;
    }
    const std::uint8_t* entriesOf(int block) const { return headerOf(block) + HeaderBytes; }

    // The bytes after the last whole block, as reading the file into a table keeps them.
    std::vector<std::uint8_t> tail() const
    {
        // The tail starts right after the last whole block; a file with nothing past it yields an
        // empty vector.
        const std::uint64_t end = static_cast<std::uint64_t>(blockCount_) * BlockBytes;
        const std::uint64_t size = file_.size();
        std::vector<std::uint8_t> bytes(size > end ? static_cast<std::size_t>(size - end) : 0);
        bytes.resize(file_.readAt(end, bytes));
        return bytes;
    }

private:
    ReadFile file_;
    int blockCount_;
    std::vector<std::uint8_t> buffer_;
    int first_ = 0;
};

AnimEntry entryAt(const std::uint8_t* bytes)
{
    AnimEntry entry;
    // The 68 bytes copy straight in, since AnimEntry has the file's layout with no padding.
    std::memcpy(&entry, bytes, sizeof entry);
    return entry;
}

constexpr std::size_t BlockEntryBytes = EntriesPerBlock * EntryBytes;

// A block that only one file has: its entries that hold anything are that side's own.
void listOneSided(const BlockPieces& longer, int block, EntrySides sides, FileComparison& comparison)
{
    const std::uint8_t* entries = longer.entriesOf(block);
    for (int slot = 0; slot < EntriesPerBlock; ++slot) {
        const AnimEntry values = entryAt(entries + static_cast<std::size_t>(slot) * EntryBytes);
        // An all-zero entry matches what the side without the block reads there, so it is no
        // difference.
        if (allZero(values))
            continue;
        const int entry = block * EntriesPerBlock + slot;
        comparison.differences.push_back({entry, sides});
        // The patch carries only the other side's values; an entry only the base has is listed,
        // but there is nothing to send for it.
        if (sides == EntrySides::OtherOnly)
            comparison.patch.entries.push_back({entry, values, {}});
    }
}

// A header that a file lacks reads as zeros, as its entries do.
void compareBlock(const BlockPieces& base, const BlockPieces& other, int block, FileComparison& comparison)
{
    // Compared before the one-sided cases, so a header that only one file has counts as differing
    // unless it is all zero.
    if (std::memcmp(base.headerOf(block), other.headerOf(block), HeaderBytes) != 0)
        comparison.differingHeaders.push_back(block);
    if (block >= base.blockCount())
        return listOneSided(other, block, EntrySides::OtherOnly, comparison);
    if (block >= other.blockCount())
        return listOneSided(base, block, EntrySides::BaseOnly, comparison);
    const std::uint8_t* baseEntries = base.entriesOf(block);
    const std::uint8_t* otherEntries = other.entriesOf(block);
    // An equal block costs one comparison instead of one per slot.
    if (std::memcmp(baseEntries, otherEntries, BlockEntryBytes) == 0)
        return;
    for (int slot = 0; slot < EntriesPerBlock; ++slot) {
        const std::size_t at = static_cast<std::size_t>(slot) * EntryBytes;
        if (std::memcmp(baseEntries + at, otherEntries + at, EntryBytes) == 0)
            continue;
        const int entry = block * EntriesPerBlock + slot;
        // Walking blocks and slots upward keeps both lists in ascending entry order, as a patch
        // must be.
        comparison.differences.push_back({entry, EntrySides::Both});
        comparison.patch.entries.push_back({entry, entryAt(otherEntries + at), {}});
    }
}

} // namespace

FileComparison compareAnimDataFiles(const std::filesystem::path& base, const std::filesystem::path& other)
{
    BlockPieces basePieces(base);
    BlockPieces otherPieces(other);
    const int all = std::max(basePieces.blockCount(), otherPieces.blockCount());
    FileComparison comparison;
    // Both pieces read the same block range, so each block sits at the same offset in both
    // buffers.
    for (int first = 0; first < all; first += BlockPieces::BlocksPerPiece) {
        basePieces.readFrom(first);
        otherPieces.readFrom(first);
        for (int block = first; block < std::min(first + BlockPieces::BlocksPerPiece, all); ++block)
            compareBlock(basePieces, otherPieces, block, comparison);
    }
    // The tails are compared whole, after the blocks.
    comparison.tailsDiffer = basePieces.tail() != otherPieces.tail();
    comparison.baseEntryCount = basePieces.blockCount() * EntriesPerBlock;
    comparison.otherEntryCount = otherPieces.blockCount() * EntriesPerBlock;
    return comparison;
}

std::vector<EntryDifference> differingEntries(const AnimTable& base, const AnimTable& other)
{
    std::vector<EntryDifference> differences;
    // Entries that both tables hold are compared byte for byte; past them, only the longer table's
    // entries that are not all zero count.
    const int common = std::min(base.entryCount(), other.entryCount());
    for (int n = 0; n < common; ++n)
        if (!sameBytes(base.entry(n), other.entry(n)))
            differences.push_back({n, EntrySides::Both});
    const bool baseLonger = base.entryCount() > common;
    // With equal counts, longer is other and the loop below runs no times.
    const AnimTable& longer = baseLonger ? base : other;
    for (int n = common; n < longer.entryCount(); ++n)
        if (!allZero(longer.entry(n)))
            differences.push_back({n, baseLonger ? EntrySides::BaseOnly : EntrySides::OtherOnly});
    return differences;
}

AnimPatch patchOfEntries(const AnimTable& table, std::span<const int> entries)
{
    AnimPatch patch;
    patch.entries.reserve(entries.size());
    // Each n must be below table.entryCount(); names are converted from the table's ANSI text to
    // UTF-8 for the patch.
    for (int n : entries)
        patch.entries.push_back({n, table.entry(n), ansiToUtf8(table.names().name(n))});
    return patch;
}

AnimPatch differencePatch(const AnimTable& other, std::span<const EntryDifference> differences)
{
    std::vector<int> otherSide;
    for (const auto& [entry, sides] : differences)
        if (sides != EntrySides::BaseOnly)
            otherSide.push_back(entry);
    return patchOfEntries(other, otherSide);
}

TableFit splitByTable(std::span<const int> entries, const AnimTable& table)
{
    // entries must be ascending. Example: entries 5, 800 and 900 hex against a table of 800 hex
    // entries split into 5 and then 800 and 900.
    const auto end = std::ranges::lower_bound(entries, table.entryCount());
    return {{entries.begin(), end}, {end, entries.end()}};
}

std::vector<int> animatedPastEnd(const AnimTable& other, const AnimTable& table)
{
    std::vector<int> entries;
    // Starts at the table's own count, so the loop does nothing when other is not longer.
    for (int n = table.entryCount(); n < other.entryCount(); ++n)
        if (!allZero(other.entry(n)))
            entries.push_back(n);
    return entries;
}

std::string entriesText(std::size_t count)
{
    return count == 1 ? "1 entry" : std::to_string(count) + " entries";
}

std::string pastEndText(std::span<const int> entries, int entryCount)
{
    // Example: with an entryCount of 0 the message says the table holds no entries; otherwise it
    // names hex4 of entryCount - 1 as the last entry.
    const std::string end =
        "past the end of the table, " +
        (entryCount == 0 ? std::string("which holds no entries") : "whose last entry is " + hex4(entryCount - 1));
    if (entries.size() == 1)
        return "entry " + hex4(entries.front()) + " lies " + end;
    // entries must be ascending for front and back to be the first and the last.
    return entriesText(entries.size()) + ", from " + hex4(entries.front()) + " to " + hex4(entries.back()) + ", lie " +
           end;
}

std::vector<int> entriesChangedBy(const AnimPatch& patch, const AnimTable& table)
{
    std::vector<int> changed;
    for (const PatchEntry& entry : patch.entries) {
        // Throws at the first entry past the end, before anything has changed; applyPatch relies
        // on this to leave the table untouched when a patch is refused.
        if (entry.entry >= table.entryCount())
            refusePastEnd(entry, table);
        if (!sameBytes(table.entry(entry.entry), entry.values))
            changed.push_back(entry.entry);
    }
    return changed;
}

std::vector<int> applyPatch(const AnimPatch& patch, AnimTable& table)
{
    std::vector<int> changed = entriesChangedBy(patch, table);
    // Every patch entry is written, also those already equal; only the changed ones are returned.
    for (const PatchEntry& entry : patch.entries)
        table.entry(entry.entry) = entry.values;
    return changed;
}

} // namespace cadrelle
