/*
 * Runs the check command. It locates the art in the folder when one is given, reads the animation
 * table (named from tiledata when given) and runs checkAnimations. Each finding is then printed as
 * a labelled line, followed by the count line and the lines for what was left out. Everything runs
 * inside guarded, so a thrown error becomes a trouble outcome with exit code 2.
 */
#include "cli/check_command.h"

#include <string>

#include "cli/command_parts.h"
#include "data/anim_check.h"
#include "data/art/art_files.h"
#include "data/art/art_library.h"
#include "platform/path_text.h"

namespace cadrelle::cli {

Outcome check(const std::filesystem::path& animData, const std::optional<std::filesystem::path>& tileData,
              const std::optional<std::filesystem::path>& artFolder, bool strict)
{
    return guarded([&]() -> Outcome {
        std::optional<ArtLibrary> art;
        // The art is located before the table is read, so a folder without art ends the command as
        // trouble before anything else is read.
        if (artFolder) {
            art = ArtLibrary::find({*artFolder});
            if (!art)
                return trouble("no art in " + utf8Text(*artFolder) + ": it holds neither " +
                               std::string(UopArtFileName) + " nor " + std::string(MulArtIndexFileName) + " with " +
                               std::string(MulArtFileName));
        }
        const auto table = readTable(animData, tileData);
        // A null pointer stands for names that were not given, or for art that was not given.
        const CheckResult result = checkAnimations(*table, tileData ? &table->names() : nullptr, art ? &*art : nullptr);

        Outcome outcome;
        for (const EntryFinding& finding : result.findings)
            outcome.output += entryLabel(finding.entry, finding.name) + ": " +
                              std::string(severityWord(finding.severity)) + ": " + finding.words + '\n';
        outcome.output += result.countLine() + '\n';
        for (const std::string& line : result.leftOut())
            outcome.output += line + '\n';
        // Any problem fails the check, and a warning fails it only with strict. Otherwise the exit
        // code is 0, even when warnings were printed.
        const bool failing = result.count(Severity::Problem) > 0 || (strict && result.count(Severity::Warning) > 0);
        outcome.exitCode = failing ? 1 : 0;
        return outcome;
    });
}

} // namespace cadrelle::cli
