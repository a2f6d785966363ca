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
// order, and every entry that only the longer table has. Both tables need
// their entry storage.
std::vector<EntryDifference> differingEntries(const AnimTable& base, const AnimTable& other);

// Two animdata.mul files compared as differingEntries compares the tables
// that reading them gives, and the patch that differencePatch makes of them,
// without names. The files are read a piece at a time, side by side, so that
// memory stays small whatever their size. Throws FileError as reading does.
struct FileComparison {
    std::vector<EntryDifference> differences;
    AnimPatch patch;
};
FileComparison compareAnimDataFiles(const std::filesystem::path& base, const std::filesystem::path& other);

// The given entries of the table, named after its item names. The numbers
// lie below the table's entry count, in ascending order, each once.
AnimPatch patchOfEntries(const AnimTable& table, std::span<const int> entries);

// What other holds for each of these differences that other has: applied to
// base, it makes those entries of base equal to other's. Of the entries that
// only other has, those that hold nothing but zero bytes are left out.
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
