/*
 * Builds the message for a failed CLI11 parse and puts the likely cause ahead of the parser's own
 * words. problemText looks, in turn, for an unknown command name, for stray arguments at the top
 * level and for stray arguments on the parsed subcommand. Only after those does it fall back to
 * the error's text. Suggestions come from nearest, which measures a restricted Damerau–Levenshtein
 * distance to every command or option name and accepts only close ones.
 */
#include "cli/usage_errors.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace cadrelle::cli {
namespace {

// How many single-character edits turn one text into the other, a swap of
// two neighbours counting as one, as typing slips go.
std::size_t editDistance(std::string_view a, std::string_view b)
{
    // d[i][j] is the distance between the first i characters of a and the first j of b; row 0 and
    // column 0 count pure insertions or deletions.
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i)
        d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j)
        d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i)
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // A deletion, an insertion or a substitution, the last costing nothing when the two
            // characters match.
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            // Swapping neighbours costs one, so "teh" to "the" gives 1 rather than the 2 of two
            // substitutions.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
}

// The candidate nearest to text, where it is near enough to be what was meant:
// two slips at most, and fewer than half of its characters.
std::optional<std::string> nearest(std::string_view text, const std::vector<std::string>& candidates)
{
    std::optional<std::string> best;
    // Starting at 3 admits distances of 0, 1 and 2 only; the strict < keeps the earliest candidate
    // when two are equally near.
    std::size_t bestDistance = 3;
    for (const std::string& candidate : candidates) {
        const std::size_t distance = editDistance(text, candidate);
        // The half-length rule keeps short names from matching everything: against --x (3
        // characters), distance 2 gives 4, which is not below 3, so it is refused, while distance
        // 1 gives 2 and passes.
        if (distance < bestDistance && 2 * distance < candidate.size()) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

std::vector<std::string> optionNames(const CLI::App& command)
{
    std::vector<std::string> names;
    for (const CLI::Option* option : command.get_options())
        for (const std::string& name : option->get_lnames())
            names.push_back("--" + name);
    return names;
}

std::vector<std::string> commandNames(const CLI::App& app)
{
    std::vector<std::string> names;
    // A filter that accepts all yields every subcommand, not only the ones parsed.
    for (const CLI::App* command : app.get_subcommands([](const CLI::App*) { return true; }))
        names.push_back(command->get_name());
    return names;
}

std::string listed(const std::vector<std::string>& names)
{
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    return text;
}

std::string suggestionFor(const std::string& argument, const std::vector<std::string>& candidates)
{
    const std::optional<std::string> meant = nearest(argument, candidates);
    return meant ? " (did you mean " + *meant + "?)" : "";
}

// What the command, or the program before any command, was given and takes no place for.
std::string unexpectedText(const CLI::App& app, const CLI::App* command)
{
    // remaining() holds what the parser could not place, in the order given.
    const std::vector<std::string> unexpected = command != nullptr ? command->remaining() : app.remaining();
    const std::vector<std::string> options = optionNames(command != nullptr ? *command : app);
    std::string text = unexpected.size() == 1 ? "unexpected argument" : "unexpected arguments";
    if (command != nullptr)
        text += " for " + command->get_name();
    for (std::size_t i = 0; i < unexpected.size(); ++i)
        text += (i == 0 ? ": " : ", ") + unexpected[i] + suggestionFor(unexpected[i], options);
    return text;
}

std::string problemText(const CLI::App& app, const CLI::ParseError& error)
{
    const std::vector<CLI::App*> parsed = app.get_subcommands();
    const CLI::App* command = parsed.empty() ? nullptr : parsed.front();
    // With no subcommand taken, a first leftover that does not start with '-' is read as a
    // mistyped command name.
    if (command == nullptr && !app.remaining().empty() && !app.remaining().front().starts_with('-')) {
        const std::string given = app.remaining().front();
        const std::vector<std::string> commands = commandNames(app);
        return given + " is not a command" + suggestionFor(given, commands) + "; the commands are " + listed(commands);
    }
    // Arguments out of place usually cause whatever else went wrong.
    if (!app.remaining().empty())
        return unexpectedText(app, nullptr);
    if (command != nullptr && !command->remaining().empty())
        return unexpectedText(app, command);
    // Nothing was left over, so the parser's own message is used, prefixed with the subcommand's
    // name when one was taken.
    return (command != nullptr ? command->get_name() + ": " : "") + error.what();
}

} // namespace

std::string usageErrorText(const CLI::App& app, const CLI::ParseError& error)
{
    return app.get_name() + ": " + problemText(app, error) + "\nRun with --help for more information.\n";
}

} // namespace cadrelle::cli
