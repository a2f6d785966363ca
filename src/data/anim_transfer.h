#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "data/anim_patch.h"
#include "data/anim_table.h"

namespace cadrelle {

// Where an entry exists when two tables, a base and another, are compared.
enum class EntrySides { Both, BaseOnly, OtherOnly };

struct EntryDifference {
    int entry;
    EntrySides sides;

    bool operator==(const EntryDifference&) const = default;
};

// Every entry whose 68 bytes differ between the two tables, in ascending
// order, and every entry that only the longer table has and that holds any
// non-zero byte: a missing entry and an entry of zeros both mean "not
// animated", so neither differs from the other. Both tables need their entry
// storage.
std::vector<EntryDifference> differingEntries(const AnimTable& base, const AnimTable& other);

// Two animdata.mul files compared as differingEntries compares the tables
// that reading them gives, and the patch that differencePatch makes of them,
// without names; and what lies outside the entries, which no patch carries.
// The files are read a piece at a time, side by side, so that memory stays
// small whatever their size. Throws FileError as reading does.
struct FileComparison {
    std::vector<EntryDifference> differences;
    AnimPatch patch;
    // Blocks whose headers differ, ascending; a block that only one file has
    // counts as one of zeros in the other, as its entries do.
    std::vector<int> differingHeaders;
    // Whether the bytes after the last whole block differ, in length or content.
    bool tailsDiffer = false;
    // What reading each file gives a table.
    int baseEntryCount = 0;
    int otherEntryCount = 0;
};
FileComparison compareAnimDataFiles(const std::filesystem::path& base, const std::filesystem::path& other);

// The given entries of the table, named after its item names. The numbers
// lie below the table's entry count, in ascending order, each once.
AnimPatch patchOfEntries(const AnimTable& table, std::span<const int> entries);

// What other holds for each of these differences that other has: applied to
// base, it makes those entries of base equal to other's.
AnimPatch differencePatch(const AnimTable& other, std::span<const EntryDifference> differences);

// Of ascending entry numbers, those that the table has and those that lie
// past its end.
struct TableFit {
    std::vector<int> fitting;
    std::vector<int> pastEnd;
};
TableFit splitByTable(std::span<const int> entries, const AnimTable& table);

// The entries of other past the end of table that hold any non-zero byte:
// what a copy of all differing entries cannot bring over.
std::vector<int> animatedPastEnd(const AnimTable& other, const AnimTable& table);

// "1 entry", "3 entries".
std::string entriesText(std::size_t count);
// "entry 4000 lies past the end of the table, whose last entry is 3FFF", or
// for several "2 entries, from 4000 to 4001, lie past ..."; entries is not
// empty and ascending.
std::string pastEndText(std::span<const int> entries, int entryCount);

// The entries whose bytes the patch would change, in ascending order. Throws
// PatchError naming the first entry that lies past the table's last one.
std::vector<int> entriesChangedBy(const AnimPatch& patch, const AnimTable& table);

// Writes the patch's entries into the table, all or nothing: throws as
// entriesChangedBy does, and then changes nothing. Gives the entries it changed.
std::vector<int> applyPatch(const AnimPatch& patch, AnimTable& table);

} // namespace cadrelle
