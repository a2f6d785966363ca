#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "data/entry_numbers.h"

namespace cadrelle {

inline constexpr int NameSize = 20;

using NameSlot = std::array<std::uint8_t, NameSize>;

// An item record's flags in tiledata.mul: a classic file's 32 bits, or a
// newer client's 64.
using ItemFlags = std::uint64_t;

struct ItemFlag {
    // Clients that go by it play the item's animdata entry only with it set.
    static constexpr ItemFlags Animation = 0x01000000; // bit 24
    // Only the grey pixels of the item's picture take a hue.
    static constexpr ItemFlags PartialHue = 0x00040000; // bit 18
};

// The item names of tiledata.mul, one raw 20-byte slot per entry, and the
// flags of its item records. Holds the classic entries' name slots from the
// start; slots past them come when a file holds names for them, and no slot
// ever goes. The flags are those of the file last read, changes included,
// beside what that file held.
class ItemNameTable {
public:
    ItemNameTable() : slots_(ClassicEntryCount) {}

    int slotCount() const { return static_cast<int>(slots_.size()); }
    // Makes slots up to count, all zero; keeps every slot there is.
    void ensureSlots(int count);

    // n below slotCount().
    NameSlot& slot(int n) { return slots_[static_cast<std::size_t>(n)]; }
    const NameSlot& slot(int n) const { return slots_[static_cast<std::size_t>(n)]; }

    // The slot's bytes up to the first zero byte, all 20 when there is none;
    // empty for a slot that no file filled. Single-byte characters of the
    // game's code page, unconverted.
    std::string_view name(int n) const;

    // The file last read holds the flags of the items 0 up to recordCount()
    // whole; its records follow one another, so there are no gaps.
    int recordCount() const { return static_cast<int>(flags_.size()); }
    bool hasRecord(int item) const { return item >= 0 && item < recordCount(); }
    // Why the file, named so, has no record for the item: "tiledata.mul has
    // no record for item 4001; its last item is 3FFF".
    std::string noRecordText(const std::string& fileName, int item) const;
    // 0 for an item without a record.
    ItemFlags flags(int item) const { return hasRecord(item) ? flags_[static_cast<std::size_t>(item)] : 0; }
    // What the file held when it was read, or when the flags were last saved.
    ItemFlags loadedFlags(int item) const;
    // Sets or clears the bits of flag, or gives the item these flags; throws
    // std::out_of_range for an item without a record.
    void setFlag(int item, ItemFlags flag, bool on);
    void setFlags(int item, ItemFlags flags);
    // The items whose flags differ from loadedFlags(), ascending.
    std::vector<int> itemsWithChangedFlags() const;
    // Once the file holds the flags: they are the loaded ones from then on.
    void flagsSaved();

    // For the reader: a new file's records, in order, the first one first.
    void clearRecords();
    void addRecord(ItemFlags flags) { flags_.push_back(flags); }

private:
    std::vector<NameSlot> slots_;
    std::vector<ItemFlags> flags_;
    // The loaded flags of the items changed since, so that a table of every
    // item's flags is not kept twice.
    std::map<int, ItemFlags> loadedOfChanged_;
};

} // namespace cadrelle
