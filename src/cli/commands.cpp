#include "cli/commands.h"

#include <algorithm>
#include <exception>
#include <istream>
#include <memory>
#include <new>
#include <optional>
#include <span>

#include "cli/command_parts.h"
#include "data/anim_data_file.h"
#include "data/anim_patch.h"
#include "data/anim_transfer.h"
#include "data/item_name_reader.h"
#include "platform/ansi_text.h"
#include "platform/int_text.h"
#include "platform/path_text.h"

namespace cadrelle::cli {
namespace {

constexpr int Differences = 1;
const std::string EntriesOnly = "; a patch carries entries only";

std::string readPatchFrom(const std::filesystem::path& patch, std::istream& input)
{
    if (patch != StandardInput)
        return readPatchText(patch);
    std::optional<std::string> text = readInput(input, MaxPatchBytes);
    if (!text)
        throw PatchError("it holds more than the " + std::to_string(MaxPatchBytes) + " bytes that a patch may hold");
    return std::move(*text);
}

// Numbers with a space before each.
template <typename Value>
void appendValues(std::string& out, std::span<const Value> values)
{
    for (const Value value : values)
        out += ' ' + std::to_string(value);
}

// Stands for the whole entry on one line, so that a changed entry is one changed line.
void appendDumpLine(std::string& out, const AnimTable& table, int n, bool named)
{
    const AnimEntry& entry = table.entry(n);
    out += hex4(n);
    if (named) {
        out += ' ';
        out += jsonString(ansiToUtf8(table.names().name(n)));
    }
    out += " count " + std::to_string(entry.FrameCount) + " interval " + std::to_string(entry.FrameInterval);
    if (const int used = framesInUse(entry); used > 0) {
        out += " frames";
        appendValues(out, std::span<const std::int8_t>(entry.FrameOffsets, static_cast<std::size_t>(used)));
    }
    if (entry.Byte64 != 0)
        out += " byte64 " + std::to_string(entry.Byte64);
    if (entry.Byte67 != 0)
        out += " byte67 " + std::to_string(entry.Byte67);
    out += '\n';
}

// The bytes outside the entries, so that git shows a change of them too.
void appendHeaderLine(std::string& out, const AnimTable& table, int block)
{
    const BlockHeader& header = table.header(block);
    if (header == BlockHeader{})
        return;
    out += "block " + hex4(block) + " header";
    for (const std::uint8_t byte : header)
        out += ' ' + std::to_string(byte);
    out += '\n';
}

void appendTailLine(std::string& out, const std::vector<std::uint8_t>& tail)
{
    if (tail.empty())
        return;
    out += "tail " + std::to_string(tail.size()) + " bytes";
    // Trailing zeros left out, as of the frames: the count tells how many there are.
    const auto used = std::ranges::find_if(tail.rbegin(), tail.rend(), [](std::uint8_t b) { return b != 0; }).base();
    appendValues(out, std::span<const std::uint8_t>(tail.begin(), used));
    out += '\n';
}

std::string countedEntries(std::size_t count)
{
    return count == 1 ? "entry" : std::to_string(count) + " entries";
}

// A few numbers one by one, many as their range.
std::string numbersText(std::span<const EntryDifference> differences)
{
    constexpr std::size_t named = 8;
    if (differences.size() > named)
        return "from " + hex4(differences.front().entry) + " to " + hex4(differences.back().entry);
    std::string text;
    for (std::size_t i = 0; i < differences.size(); ++i)
        text += (i == 0 ? "" : i + 1 == differences.size() ? " and " : ", ") + hex4(differences[i].entry);
    return text;
}

// Where the files' lengths differ, what the patch cannot carry or base cannot take.
void noteOneSided(Outcome& outcome, const FileComparison& comparison, const std::filesystem::path& base,
                  const std::filesystem::path& other)
{
    const auto& differences = comparison.differences;
    const auto oneSided = std::ranges::find_if(differences, [](const auto& d) { return d.sides != EntrySides::Both; });
    if (oneSided == differences.end())
        return;
    const bool baseLonger = oneSided->sides == EntrySides::BaseOnly;
    const int common = std::min(comparison.baseEntryCount, comparison.otherEntryCount);
    const std::string end = utf8Text(baseLonger ? other : base) + " ends at entry " + hex4(common - 1);
    if (baseLonger) {
        const std::span<const EntryDifference> leftOut(oneSided, differences.end());
        outcome.messages.push_back(end + ": the patch leaves out " + countedEntries(leftOut.size()) + " of " +
                                   utf8Text(base) + " past it: " + numbersText(leftOut));
        return;
    }
    const auto& entries = comparison.patch.entries;
    const auto pastEnd = std::ranges::count_if(entries, [&](const auto& e) { return e.entry >= common; });
    outcome.messages.push_back(end + ": the patch's " + countedEntries(static_cast<std::size_t>(pastEnd)) +
                               " past it cannot be applied to it");
}

// Consecutive blocks go on one line, so that files whose every header differs
// give a line, not thousands.
void noteHeaders(Outcome& outcome, const std::vector<int>& blocks)
{
    for (auto first = blocks.begin(); first != blocks.end();) {
        auto last = first;
        while (std::next(last) != blocks.end() && *std::next(last) == *last + 1)
            ++last;
        outcome.messages.push_back(first == last ? "block " + hex4(*first) + ": header differs" + EntriesOnly
                                                 : "blocks " + hex4(*first) + " to " + hex4(*last) +
                                                       ": headers differ" + EntriesOnly);
        first = std::next(last);
    }
}

std::string changeLine(const PatchEntry& entry, bool dryRun)
{
    std::string line = (dryRun ? "would change " : "changed ") + hex4(entry.entry);
    if (!entry.name.empty())
        line += ' ' + jsonString(entry.name);
    return line + '\n';
}

// Save writes the whole table, so a file that is shorter grows to it.
void noteGrowth(Outcome& outcome, const std::filesystem::path& animData, const AnimTable& table, bool dryRun)
{
    std::error_code unknown;
    const std::uintmax_t before = std::filesystem::file_size(animData, unknown);
    const std::uintmax_t whole = static_cast<std::size_t>(table.blockCount()) * BlockBytes + table.tail().size();
    if (unknown || before >= whole)
        return;
    const std::string name = utf8Text(animData);
    outcome.messages.push_back(dryRun ? name + " holds " + std::to_string(before) +
                                            " bytes; applying the patch would make it the whole table of " +
                                            std::to_string(whole)
                                      : name + " held " + std::to_string(before) +
                                            " bytes; it now holds the whole "
                                            "table of " +
                                            std::to_string(whole));
}

} // namespace

Outcome dump(const std::filesystem::path& animData, const std::optional<std::filesystem::path>& tileData,
             std::istream& input)
{
    return guarded([&] {
        const auto table = readTable(animData, tileData, &input);
        Outcome outcome;
        for (int block = 0; block < table->blockCount(); ++block) {
            appendHeaderLine(outcome.output, *table, block);
            for (int n = block * EntriesPerBlock; n < (block + 1) * EntriesPerBlock; ++n)
                if (!allZero(table->entry(n)))
                    appendDumpLine(outcome.output, *table, n, tileData.has_value());
        }
        appendTailLine(outcome.output, table->tail());
        return outcome;
    });
}

Outcome diff(const std::filesystem::path& base, const std::filesystem::path& other,
             const std::optional<std::filesystem::path>& tileData)
{
    return guarded([&] {
        FileComparison comparison = compareAnimDataFiles(base, other);
        if (tileData) {
            ItemNameTable names;
            ItemNameReader().read(*tileData, names);
            for (PatchEntry& entry : comparison.patch.entries)
                entry.name = ansiToUtf8(names.name(entry.entry));
        }
        const bool differ =
            !comparison.differences.empty() || !comparison.differingHeaders.empty() || comparison.tailsDiffer;
        Outcome outcome{differ ? Differences : 0, writeAnimPatch(comparison.patch), {}};
        noteOneSided(outcome, comparison, base, other);
        noteHeaders(outcome, comparison.differingHeaders);
        if (comparison.tailsDiffer)
            outcome.messages.push_back("the bytes after the last whole block differ" + EntriesOnly);
        return outcome;
    });
}

Outcome apply(const std::filesystem::path& patchPath, const std::filesystem::path& animData, bool dryRun,
              std::istream& input)
{
    return guarded([&]() -> Outcome {
        AnimPatch patch;
        try {
            patch = readAnimPatch(readPatchFrom(patchPath, input));
        } catch (const PatchError& error) {
            return trouble(shownName(patchPath) + ": " + error.message());
        }
        AnimDataFile file;
        auto table = std::make_unique<AnimTable>();
        file.read(animData, *table);
        std::vector<int> changed;
        try {
            changed = dryRun ? entriesChangedBy(patch, *table) : applyPatch(patch, *table);
        } catch (const PatchError& error) {
            return trouble(shownName(patchPath) + " does not fit " + utf8Text(animData) + ": " + error.message());
        }
        Outcome outcome;
        if (!changed.empty())
            noteGrowth(outcome, animData, *table, dryRun);
        if (!dryRun && !changed.empty())
            file.write(animData, *table);

        auto next = changed.begin();
        for (const PatchEntry& entry : patch.entries)
            if (next != changed.end() && *next == entry.entry) {
                outcome.output += changeLine(entry, dryRun);
                ++next;
            }
        outcome.output += utf8Text(animData) + ": " + std::to_string(changed.size()) + " of " +
                          std::to_string(patch.entries.size()) + " entries " +
                          (dryRun ? "would change; nothing written\n" : "changed\n");
        return outcome;
    });
}

} // namespace cadrelle::cli
