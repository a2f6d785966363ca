/*
 * Implements dump, diff and apply over animdata tables and JSON patches. dump prints one line per
 * non-zero entry through appendDumpLine. diff compares two files into a patch, names its entries
 * from tiledata when given and prints the patch, and noteOneSided reports where the files' entry
 * counts differ. apply reads a patch and applies it to the table read from the file, or lists what
 * it would change; the file is written back only when an entry changed. Each command runs under
 * guarded, so any thrown error becomes exit code 2.
 */
#include "cli/commands.h"

#include <algorithm>
#include <memory>

#include <nlohmann/json.hpp>

#include "cli/command_support.h"
#include "data/anim_data_file.h"
#include "data/anim_patch.h"
#include "data/anim_transfer.h"
#include "data/item_name_reader.h"
#include "platform/ansi_text.h"
#include "platform/int_text.h"
#include "platform/path_text.h"

namespace cadrelle::cli {
namespace {

std::string hex4(int number)
{
    return intToHex4(static_cast<std::uint32_t>(number));
}

std::string jsonString(std::string_view text)
{
    // Quotes and escapes the text as JSON. Invalid UTF-8 is replaced instead of throwing, so a
    // name in odd bytes cannot end the dump.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Stands for the whole entry on one line, so that a changed entry is one changed line.
void appendDumpLine(std::string& out, const AnimTable& table, int n, bool named)
{
    const AnimEntry& entry = table.entry(n);
    out += hex4(n);
    if (named) {
        out += ' ';
        // Names are converted from the ANSI code page to UTF-8 and then quoted, so a name with
        // blanks stays one token on the line.
        out += jsonString(ansiToUtf8(table.names().name(n)));
    }
    out += " count " + std::to_string(entry.FrameCount) + " interval " + std::to_string(entry.FrameInterval);
    // Only the frame slots in use are printed, and an entry with none gets no "frames" word.
    const int used = framesInUse(entry);
    if (used > 0) {
        out += " frames";
        for (int frame = 0; frame < used; ++frame)
            out += ' ' + std::to_string(entry.FrameOffsets[frame]);
    }
    // The two unnamed bytes are printed only when they are non-zero.
    if (entry.Byte64 != 0)
        out += " byte64 " + std::to_string(entry.Byte64);
    if (entry.Byte67 != 0)
        out += " byte67 " + std::to_string(entry.Byte67);
    out += '\n';
}

// Where the files' lengths differ, what the patch cannot carry or base cannot take.
void noteOneSided(Outcome& outcome, const FileComparison& comparison, const std::filesystem::path& base,
                  const std::filesystem::path& other)
{
    const auto& differences = comparison.differences;
    // The first difference that is not on both sides is taken as the first entry past the shorter
    // file's end.
    const auto oneSided = std::ranges::find_if(differences, [](const auto& d) { return d.sides != EntrySides::Both; });
    if (oneSided == differences.end())
        return;
    const int common = oneSided->entry;
    const bool baseLonger = oneSided->sides == EntrySides::BaseOnly;
    // For example, if base runs to 0FFF and other stops at 07FF, the first one-sided difference is
    // 0800, so the message says that other ends at entry 07FF.
    const std::string end = utf8Text(baseLonger ? other : base) + " ends at entry " + hex4(common - 1);
    // Entries found only in base are not in the patch. The message names their range, up to the
    // last difference.
    if (baseLonger) {
        outcome.messages.push_back(end + ": the patch leaves out entries " + hex4(common) + " to " +
                                   hex4(differences.back().entry) + " of " + utf8Text(base));
        return;
    }
    const auto& entries = comparison.patch.entries;
    // When other is longer, the patch holds entries past base's end. These are counted because
    // base has no slot for them.
    const auto pastEnd = std::ranges::count_if(entries, [&](const auto& e) { return e.entry >= common; });
    if (pastEnd > 0)
        outcome.messages.push_back(end + ": the patch's " + std::to_string(pastEnd) +
                                   " entries past it cannot be applied to it");
}

std::string changeLine(const PatchEntry& entry, bool dryRun)
{
    // A dry run says "would change" and a real run says "changed", each followed by the hex entry
    // and, if there is one, the quoted name.
    std::string line = (dryRun ? "would change " : "changed ") + hex4(entry.entry);
    if (!entry.name.empty())
        line += ' ' + jsonString(entry.name);
    return line + '\n';
}

} // namespace

Outcome dump(const std::filesystem::path& animData, const std::optional<std::filesystem::path>& tileData)
{
    return guarded([&] {
        // Entries whose bytes are all zero are skipped, so an unused slot prints nothing.
        const auto table = readTable(animData, tileData);
        Outcome outcome;
        for (int n = 0; n < table->entryCount(); ++n)
            if (!allZero(table->entry(n)))
                appendDumpLine(outcome.output, *table, n, tileData.has_value());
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
        // The exit code is 1 when anything differs and 0 otherwise. The output is the written
        // patch either way.
        Outcome outcome{comparison.differences.empty() ? 0 : 1, writeAnimPatch(comparison.patch), {}};
        noteOneSided(outcome, comparison, base, other);
        return outcome;
    });
}

Outcome apply(const std::filesystem::path& patchPath, const std::filesystem::path& animData, bool dryRun)
{
    return guarded([&]() -> Outcome {
        AnimPatch patch;
        // A malformed patch is trouble that names the patch file, and it is caught before animdata
        // is read.
        try {
            patch = readAnimPatch(readPatchText(patchPath));
        } catch (const PatchError& error) {
            return trouble(utf8Text(patchPath) + ": " + error.message());
        }
        AnimDataFile file;
        auto table = std::make_unique<AnimTable>();
        file.read(animData, *table);
        std::vector<int> changed;
        try {
            // A dry run only lists the entries the patch would change. A patch that does not fit
            // throws PatchError here, before anything is written, so the file stays untouched.
            changed = dryRun ? entriesChangedBy(patch, *table) : applyPatch(patch, *table);
        } catch (const PatchError& error) {
            return trouble(utf8Text(patchPath) + " does not fit " + utf8Text(animData) + ": " + error.message());
        }
        // Nothing is written when no entry changes, so a patch that is already in place leaves the
        // file alone.
        if (!dryRun && !changed.empty())
            file.write(animData, *table);

        Outcome outcome;
        // Walks changed alongside patch.entries with one iterator, so changed must list its
        // entries in the patch's order. Each match prints one line, using the patch's name for
        // that entry.
        auto next = changed.begin();
        for (const PatchEntry& entry : patch.entries)
            if (next != changed.end() && *next == entry.entry) {
                outcome.output += changeLine(entry, dryRun);
                ++next;
            }
        // The last line is a summary, such as "animdata.mul: 2 of 5 entries changed".
        outcome.output += utf8Text(animData) + ": " + std::to_string(changed.size()) + " of " +
                          std::to_string(patch.entries.size()) + " entries " +
                          (dryRun ? "would change; nothing written\n" : "changed\n");
        return outcome;
    });
}

} // namespace cadrelle::cli
