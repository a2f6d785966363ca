// cadrelle-cli: the animation table from the command line, for scripts and git.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/check_command.h"
#include "cli/commands.h"
#include "cli/flag_command.h"
#include "cli/set_command.h"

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

// "dump, diff and apply"
std::string commandList(CLI::App& app)
{
    const std::vector<CLI::App*> commands = app.get_subcommands({});
    std::string list;
    for (std::size_t i = 0; i < commands.size(); ++i)
        list += (i == 0 ? "" : i + 1 == commands.size() ? " and " : ", ") + commands[i]->get_name();
    return list;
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
    CLI::App app{"Reads, compares and patches the animation table of animdata.mul.", Program};
    app.footer("A patch is a JSON text of entries with all their bytes; see the README.\n"
               "Exit status: 0 for success, 1 when diff finds differences or check a problem, 2 for trouble.");
    app.set_version_flag("--version", std::string(Program) + " " + CADRELLE_VERSION);
    app.require_subcommand(1);

    std::string animData, base, other, patch, tileData;
    bool dryRun = false;
    // Set by the commands that run from their callbacks.
    std::optional<int> exitCode;
    namespace cli = cadrelle::cli;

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

    cli::EntrySetting setting;
    int interval = 0, startDelay = 0;
    CLI::App* set = app.add_subcommand("set", "give an entry of ANIMDATA new frames, and save the file");
    set->footer(
        "FRAMES is one line of values and ranges, separated by blanks or commas: \"0-14\", \"0 1 2 3 2 1\",\n"
        "\"0-3, 2-1\" (a range can run backwards), \"-2-2\" (from -2 to 2). Each value is -128 to 127, at most\n"
        "64 of them; their count becomes FrameCount; the slots past it become 0.\n"
        "All or nothing: any fault leaves ANIMDATA untouched and exits 2.");
    set->add_option("ANIMDATA", animData, "the animdata.mul to change")->required()->type_name("");
    set->add_option("ENTRY", setting.entry, "the entry's number in hexadecimal, such as 0E31")
        ->required()
        ->type_name("");
    set->add_option("--frames", setting.frames, "the frame values")->required()->type_name("FRAMES");
    CLI::Option* intervalGiven =
        set->add_option("--interval", interval, "FrameInterval, 0 to 255, in units of 50 ms; else kept")
            ->type_name("N");
    CLI::Option* startDelayGiven =
        set->add_option("--start-delay", startDelay, "byte 67, 0 to 255, taken for a delay before the start; else kept")
            ->type_name("N");
    set->callback([&] {
        if (intervalGiven->count() > 0)
            setting.interval = interval;
        if (startDelayGiven->count() > 0)
            setting.startDelay = startDelay;
        exitCode = finish(cli::set(pathOf(animData), setting));
    });

    std::string item, onOff;
    CLI::App* flag = app.add_subcommand("flag", "set or clear the Animation flag of an item in TILEDATA");
    flag->footer("Only that bit of the item's record changes, through the editor's own Save.");
    flag->add_option("TILEDATA", tileData, "the tiledata.mul to change")->required()->type_name("");
    flag->add_option("ITEM", item, "the item's number, 1 to 4 hexadecimal digits")->required()->type_name("");
    flag->add_option("STATE", onOff, "on or off")->required()->check(CLI::IsMember({"on", "off"}))->type_name("");
    flag->callback([&] { exitCode = finish(cli::flag(pathOf(tileData), item, onOff == "on")); });

    std::string artFolder;
    bool strict = false;
    CLI::App* check = app.add_subcommand("check", "print what would show wrong in the game, entry by entry");
    check->footer("Exits 0 with no problem, 1 with a problem (or with --strict a warning), 2 for trouble.");
    check->add_option("ANIMDATA", animData, "the animdata.mul to check")->required()->type_name("");
    check->add_option("--names", tileData, "the tiledata.mul with the items' names and flags")->type_name("TILEDATA");
    check->add_option("--art", artFolder, "the folder of the art files")->type_name("FOLDER");
    check->add_flag("--strict", strict, "exit 1 for warnings too");
    check->callback([&] {
        exitCode = finish(cli::check(pathOf(animData), optionalPath(tileData), optionalPath(artFolder), strict));
    });

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        if (app.get_subcommands().empty() && !app.remaining().empty() && !app.remaining().front().starts_with('-')) {
            std::fprintf(stderr, "%s: %s is not a command; the commands are %s\n", Program,
                         app.remaining().front().c_str(), commandList(app).c_str());
            return Trouble;
        }
        const int code = app.exit(error);
        return code == 0 ? 0 : Trouble;
    }

    if (exitCode)
        return *exitCode;
    if (dump->parsed())
        return finish(cli::dump(pathOf(animData), optionalPath(tileData)));
    if (diff->parsed())
        return finish(cli::diff(pathOf(base), pathOf(other), optionalPath(tileData)));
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
