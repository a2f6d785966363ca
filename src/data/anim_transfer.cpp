#include "data/anim_transfer.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/ansi_text.h"
#include "platform/int_text.h"

namespace cadrelle {
namespace {

bool sameBytes(const AnimEntry& a, const AnimEntry& b)
{
    return std::memcmp(&a, &b, sizeof(AnimEntry)) == 0;
}

bool allZero(const AnimEntry& entry)
{
    return sameBytes(entry, AnimEntry{});
}

[[noreturn]] void refusePastEnd(const PatchEntry& entry, const AnimTable& table)
{
    const std::string where =
        table.entryCount() == 0
            ? "the table holds no entries"
            : "the table's last entry is " + intToHex4(static_cast<std::uint32_t>(table.entryCount() - 1));
    throw PatchError("entry " + intToHex4(static_cast<std::uint32_t>(entry.entry)) + " lies past the end: " + where);
}

} // namespace

std::vector<EntryDifference> differingEntries(const AnimTable& base, const AnimTable& other)
{
    std::vector<EntryDifference> differences;
    const int common = std::min(base.entryCount(), other.entryCount());
    for (int n = 0; n < common; ++n)
        if (!sameBytes(base.entry(n), other.entry(n)))
            differences.push_back({n, EntrySides::Both});
    const EntrySides longer = base.entryCount() > common ? EntrySides::BaseOnly : EntrySides::OtherOnly;
    for (int n = common; n < std::max(base.entryCount(), other.entryCount()); ++n)
        differences.push_back({n, longer});
    return differences;
}

AnimPatch patchOfEntries(const AnimTable& table, std::span<const int> entries)
{
    AnimPatch patch;
    patch.entries.reserve(entries.size());
    for (int n : entries)
        patch.entries.push_back({n, table.entry(n), ansiToUtf8(table.names().name(n))});
    return patch;
}

AnimPatch differencePatch(const AnimTable& other, std::span<const EntryDifference> differences)
{
    std::vector<int> otherSide;
    for (const auto& [entry, sides] : differences)
        if (sides == EntrySides::Both || (sides == EntrySides::OtherOnly && !allZero(other.entry(entry))))
            otherSide.push_back(entry);
    return patchOfEntries(other, otherSide);
}

std::vector<int> entriesChangedBy(const AnimPatch& patch, const AnimTable& table)
{
    std::vector<int> changed;
    for (const PatchEntry& entry : patch.entries) {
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
    for (const PatchEntry& entry : patch.entries)
        table.entry(entry.entry) = entry.values;
    return changed;
}

} // namespace cadrelle
