#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "data/entry_numbers.h"
#include "data/item_name_table.h"

namespace cadrelle {

inline constexpr int FrameSlots = 64;

// One animation, laid out exactly as in animdata.mul so that it moves as one piece.
struct AnimEntry {
    std::int8_t FrameOffsets[FrameSlots];
    std::uint8_t Byte64;
    std::uint8_t FrameCount;
    std::uint8_t FrameInterval;
    std::uint8_t Byte67;
};
static_assert(sizeof(AnimEntry) == 68, "AnimEntry must have no padding");
static_assert(std::is_standard_layout_v<AnimEntry> && std::is_trivially_copyable_v<AnimEntry>);
static_assert(offsetof(AnimEntry, Byte64) == 64 && offsetof(AnimEntry, FrameCount) == 65 &&
              offsetof(AnimEntry, FrameInterval) == 66 && offsetof(AnimEntry, Byte67) == 67);

// Whether the two entries hold the same 68 bytes.
bool sameBytes(const AnimEntry& a, const AnimEntry& b);
bool allZero(const AnimEntry& entry);
// A FrameCount of 0 means the item is not animated.
inline bool isAnimated(const AnimEntry& entry)
{
    return entry.FrameCount != 0;
}
// The frame slots from frame 0 up to the last that holds a value: the frames
// as patches and dumps write them, trailing zeros left out.
int framesInUse(const AnimEntry& entry);

// Never interpreted: kept as the file's raw bytes.
using BlockHeader = std::array<std::uint8_t, 4>;
static_assert(sizeof(BlockHeader) == 4);

// The one in-memory copy of the animation table and the names that label it.
// Indexes are not checked: callers keep below entryCount() and blockCount().
class AnimTable {
public:
    AnimTable();

    bool hasEntries() const { return !entries_.empty(); }
    // Creates the entry storage with the classic entries, zero-filled, if it
    // is absent; keeps it otherwise.
    void ensureEntries();
    // No entries before the storage exists; then the classic ones, or as
    // many as the last file read held past them.
    int entryCount() const { return static_cast<int>(entries_.size()); }
    int blockCount() const { return static_cast<int>(headers_.size()); }
    // Keeps the classic entries and their headers as they are, and makes the
    // table hold count entries: those past the classic ones go, or come new
    // and zero-filled. count is a multiple of EntriesPerBlock from
    // ClassicEntryCount to MaxEntryCount; the storage must exist.
    void setEntryCount(int count);

    AnimEntry& entry(int n) { return entries_[static_cast<std::size_t>(n)]; }
    const AnimEntry& entry(int n) const { return entries_[static_cast<std::size_t>(n)]; }
    BlockHeader& header(int block) { return headers_[static_cast<std::size_t>(block)]; }
    const BlockHeader& header(int block) const { return headers_[static_cast<std::size_t>(block)]; }

    ItemNameTable& names() { return names_; }
    const ItemNameTable& names() const { return names_; }

    // Bytes the last read found past the table's last whole block; written back after it.
    std::vector<std::uint8_t>& tail() { return tail_; }
    const std::vector<std::uint8_t>& tail() const { return tail_; }

private:
    std::vector<BlockHeader> headers_;
    std::vector<AnimEntry> entries_;
    ItemNameTable names_;
    std::vector<std::uint8_t> tail_;
};

} // namespace cadrelle
