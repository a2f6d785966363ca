// cadrelle-cli: the animation table from the command line, for scripts and git.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/commands.h"
#include "cli/usage_errors.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <shellapi.h>
#endif

namespace {

namespace cli = cadrelle::cli;

constexpr int Trouble = 2;
constexpr const char* Program = "cadrelle-cli";
const std::string Version = std::string(Program) + " " + CADRELLE_VERSION;

// Arguments are UTF-8 here on every system; so are the paths made of them.
std::filesystem::path pathOf(const std::string& text)
{
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::optional<std::filesystem::path> optionalPath(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    return pathOf(text);
}

#ifdef _WIN32
// The narrow arguments that Windows hands a program are in its ANSI code
// page, which lacks most characters: the wide ones, as UTF-8.
std::vector<std::string> utf8Arguments()
{
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 0; wide != nullptr && i < count; ++i) {
        const int bytes = ::WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
        std::string argument(static_cast<std::size_t>(bytes > 0 ? bytes : 1), '\0');
        ::WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, argument.data(), bytes, nullptr, nullptr);
        argument.resize(argument.size() - 1);
        arguments.push_back(std::move(argument));
    }
    ::LocalFree(wide);
    return arguments;
}
#endif

int finish(const cli::Outcome& outcome)
{
    for (const std::string& message : outcome.messages)
        std::fprintf(stderr, "%s: %s\n", Program, message.c_str());
    if (std::fwrite(outcome.output.data(), 1, outcome.output.size(), stdout) != outcome.output.size() ||
        std::fflush(stdout) != 0) {
        std::fprintf(stderr, "%s: cannot write to standard output\n", Program);
        return Trouble;
    }
    return outcome.exitCode;
}

// A command with its help, and --help and --version as the program has them.
CLI::App* addCommand(CLI::App& app, const std::string& name, const std::string& description, const std::string& footer)
{
    CLI::App* command = app.add_subcommand(name, description);
    command->footer(footer);
    command->set_version_flag("--version", Version);
    return command;
}

// An empty name is refused rather than taken for no option at all.
CLI::Validator nonEmpty(const std::string& what)
{
    return CLI::Validator([what](std::string& value) { return value.empty() ? "needs " + what : std::string(); }, "");
}

void addNamesOption(CLI::App* command, std::string& tileData)
{
    command->add_option("--names", tileData, "the tiledata.mul to name the entries from")
        ->type_name("TILEDATA")
        ->check(nonEmpty("the name of a tiledata.mul"));
}

int run(int argc, char* argv[])
{
#ifdef _WIN32
    // The same bytes as on other systems: no carriage returns added or taken.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    std::vector<std::string> arguments = utf8Arguments();
    std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    argc = static_cast<int>(pointers.size());
    argv = pointers.data();
#endif
    CLI::App app{"Reads, compares and patches the animation table of animdata.mul.", Program};
    app.footer("A patch is a JSON text of entries with all their bytes; see the README. A file named - is\n"
               "standard input. Exit status: 0 for success, 1 when diff finds differences, 2 for trouble.");
    app.set_version_flag("--version", Version);
    app.require_subcommand(1);

    // Each command: its arguments, and what runs once they are parsed.
    std::string animData, base, other, patch, tileData;
    bool dryRun = false;
    std::optional<cli::Outcome> outcome;

    CLI::App* dump = addCommand(app, "dump", "print one line per entry that holds any non-zero byte",
                                "Each line: the entry's number, its name (with --names), count, interval, frame "
                                "values and the\ntwo unnamed bytes where they are not zero; and a line for each "
                                "block header that is not\nzero and for the bytes after the last whole block. Made "
                                "for git's textconv.");
    dump->add_option("ANIMDATA", animData, "the animdata.mul to read, or - for standard input")
        ->required()
        ->type_name("");
    addNamesOption(dump, tileData);
    dump->callback([&] { outcome = cli::dump(pathOf(animData), optionalPath(tileData), std::cin); });

    CLI::App* diff = addCommand(app, "diff", "print the patch of the entries of OTHER that differ from BASE",
                                "Exits 0 when nothing differs, 1 when something does, 2 for trouble. What differs "
                                "outside the\nentries, or what the patch cannot carry, is said on standard error.");
    diff->add_option("BASE", base, "the animdata.mul compared with")->required()->type_name("");
    diff->add_option("OTHER", other, "the animdata.mul whose entries the patch holds")->required()->type_name("");
    addNamesOption(diff, tileData);
    diff->callback([&] { outcome = cli::diff(pathOf(base), pathOf(other), optionalPath(tileData)); });

    CLI::App* apply = addCommand(app, "apply", "write the patch's entries into ANIMDATA and print what changed",
                                 "All or nothing: a refused patch leaves ANIMDATA untouched and exits 2.");
    apply->add_option("PATCH", patch, "the patch file to apply, or - for standard input")->required()->type_name("");
    apply->add_option("ANIMDATA", animData, "the animdata.mul to change")->required()->type_name("");
    apply->add_flag("--dry-run", dryRun, "print what would change, and write nothing");
    apply->callback([&] { outcome = cli::apply(pathOf(patch), pathOf(animData), dryRun, std::cin); });

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        if (error.get_exit_code() == 0) // --help or --version, of the program or a command
            return app.exit(error);
        std::fputs(cli::usageErrorText(app, error).c_str(), stderr);
        return Trouble;
    }
    return finish(*outcome);
}

} // namespace

// Setting up the options can throw too (lack of memory); nothing leaves main.
int main(int argc, char* argv[])
{
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", Program, error.what());
    } catch (...) {
        std::fprintf(stderr, "%s: an unexpected error occurred\n", Program);
    }
    return Trouble;
}
