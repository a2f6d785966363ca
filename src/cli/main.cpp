// cadrelle-cli: the animation table from the command line, for scripts and git.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/commands.h"
#include "cli/gif_command.h"
#include "platform/path_text.h"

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

constexpr int Trouble = 2;
constexpr const char* Program = "cadrelle-cli";

// Arguments are UTF-8 here on every system; so are the paths made of them.
std::filesystem::path pathOf(const std::string& text)
{
    return cadrelle::pathOfUtf8Text(text);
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

// "dump, diff and apply": the commands in the order they were added.
std::string commandNames(CLI::App& app)
{
    std::string names;
    const std::vector<CLI::App*> commands = app.get_subcommands({});
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (i > 0)
            names += i + 1 == commands.size() ? " and " : ", ";
        names += commands[i]->get_name();
    }
    return names;
}

int finish(const cadrelle::cli::Outcome& outcome)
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

int run(int argc, char* argv[])
{
#ifdef _WIN32
    // The same bytes as on other systems: no carriage returns added.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    std::vector<std::string> arguments = utf8Arguments();
    std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    argc = static_cast<int>(pointers.size());
    argv = pointers.data();
#endif
    CLI::App app{"Reads, compares and patches the animation table of animdata.mul, and writes an entry as a GIF.",
                 Program};
    app.footer("A patch is a JSON text of entries with all their bytes; see the README.\n"
               "Exit status: 0 for success, 1 when diff finds differences, 2 for trouble.");
    app.set_version_flag("--version", std::string(Program) + " " + CADRELLE_VERSION);
    app.require_subcommand(1);

    std::string animData, base, other, patch, tileData;
    bool dryRun = false;

    CLI::App* dump = app.add_subcommand("dump", "print one line per entry that holds any non-zero byte");
    dump->footer("Each line: the entry's number, its name (with --names), count, interval, frame values and the\n"
                 "two unnamed bytes where they are not zero. Made for git's textconv.");
    dump->add_option("ANIMDATA", animData, "the animdata.mul to read")->required()->type_name("");
    dump->add_option("--names", tileData, "the tiledata.mul to name the entries from")->type_name("TILEDATA");

    CLI::App* diff = app.add_subcommand("diff", "print the patch of the entries of OTHER that differ from BASE");
    diff->footer("Exits 0 when no entry differs, 1 when some do, 2 for trouble.");
    diff->add_option("BASE", base, "the animdata.mul compared with")->required()->type_name("");
    diff->add_option("OTHER", other, "the animdata.mul whose entries the patch holds")->required()->type_name("");
    diff->add_option("--names", tileData, "the tiledata.mul to name the entries from")->type_name("TILEDATA");

    CLI::App* apply = app.add_subcommand("apply", "write the patch's entries into ANIMDATA and print what changed");
    apply->footer("All or nothing: a refused patch leaves ANIMDATA untouched and exits 2.");
    apply->add_option("PATCH", patch, "the patch file to apply")->required()->type_name("");
    apply->add_option("ANIMDATA", animData, "the animdata.mul to change")->required()->type_name("");
    apply->add_flag("--dry-run", dryRun, "print what would change, and write nothing");

    const cadrelle::cli::GifCommand gif(app);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        if (app.get_subcommands().empty() && !app.remaining().empty() && !app.remaining().front().starts_with('-')) {
            std::fprintf(stderr, "%s: %s is not a command; the commands are %s\n", Program,
                         app.remaining().front().c_str(), commandNames(app).c_str());
            return Trouble;
        }
        const int code = app.exit(error);
        return code == 0 ? 0 : Trouble;
    }

    namespace cli = cadrelle::cli;
    if (dump->parsed())
        return finish(cli::dump(pathOf(animData), optionalPath(tileData)));
    if (diff->parsed())
        return finish(cli::diff(pathOf(base), pathOf(other), optionalPath(tileData)));
    if (gif.parsed())
        return finish(cli::gif(gif.request()));
    return finish(cli::apply(pathOf(patch), pathOf(animData), dryRun));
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
