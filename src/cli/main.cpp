// cadrelle-cli: the animation table from the command line, for scripts and git.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/check_command.h"
#include "cli/commands.h"
#include "cli/flag_command.h"
#include "cli/gif_command.h"
#include "cli/set_command.h"
#include "cli/usage_errors.h"
#include "data/art/gif_writer.h"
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

namespace cli = cadrelle::cli;

// This is the exit code for failures outside a command's outcome: usage errors, output that cannot
// be written, and anything that escapes run.
constexpr int Trouble = 2;
constexpr const char* Program = "cadrelle-cli";
// Printed by --version, for the program and for each command.
const std::string Version = std::string(Program) + " " + CADRELLE_VERSION;

// Arguments are UTF-8 here on every system; so are the paths made of them.
std::filesystem::path pathOf(const std::string& text)
{
    return cadrelle::pathOfUtf8Text(text);
}

std::optional<std::filesystem::path> optionalPath(const std::string& text)
{
    // An empty text means the option was not given. The options that use this start empty, and
    // nonEmpty refuses an explicit empty value, so here empty always means absent.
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
    // Takes the wide command line again and splits it into arguments. If the split fails, the loop
    // gives no arguments.
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 0; wide != nullptr && i < count; ++i) {
        // The first call asks for the size, which includes the terminating null because the length
        // is given as -1. The second call fills the buffer, and the null is then dropped. A failed
        // size of 0 still gets a one-byte buffer, so the resize leaves an empty argument.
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
    // Messages go to standard error before the output, each prefixed with the program's name.
    for (const std::string& message : outcome.messages)
        std::fprintf(stderr, "%s: %s\n", Program, message.c_str());
    // A short write or a failed flush, such as a closed pipe or a full disk, turns any outcome
    // into trouble. This way a script never sees truncated output with a success code.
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
    // Each command gets its own footer and its own --version, so "cadrelle-cli dump --version"
    // prints what the program's --version prints.
    CLI::App* command = app.add_subcommand(name, description);
    command->footer(footer);
    command->set_version_flag("--version", Version);
    return command;
}

// An empty name is refused rather than taken for no option at all.
CLI::Validator nonEmpty(const std::string& what)
{
    // The validator returns a message to refuse the value and an empty string to accept it, which
    // is how CLI11 validators report their result.
    return CLI::Validator([what](std::string& value) { return value.empty() ? "needs " + what : std::string(); }, "");
}

void addNamesOption(CLI::App* command, std::string& tileData)
{
    // This option is used by dump and diff. check and gif add their own --names, each with its own
    // help text.
    command->add_option("--names", tileData, "the tiledata.mul to name the entries from")
        ->type_name("TILEDATA")
        ->check(nonEmpty("the name of a tiledata.mul"));
}

// What the commands read from the command line, and what the one that ran
// gave: it runs from its command's callback, once its arguments are parsed.
struct Parsed {
    // The raw texts for every command share these fields. Only the command that ran fills the ones
    // it uses, and its callback reads them.
    std::string animData, base, other, patch, tileData, artFolder, item, state;
    bool dryRun = false;
    bool strict = false;
    cli::EntrySetting setting;
    cli::GifRequest gif;
    std::string background = "transparent", output;
    bool once = false;
    // outcome stays empty until a command's callback runs. require_subcommand(1) makes sure one
    // callback has run by the time parse returns normally.
    std::optional<cli::Outcome> outcome;
};

void addDump(CLI::App& app, Parsed& parsed)
{
    CLI::App* dump = addCommand(app, "dump", "print one line per entry that holds any non-zero byte",
                                "Each line: the entry's number, its name (with --names), count, interval, frame "
                                "values and the\ntwo unnamed bytes where they are not zero; and a line for each "
                                "block header that is not\nzero and for the bytes after the last whole block. Made "
                                "for git's textconv.");
    dump->add_option("ANIMDATA", parsed.animData, "the animdata.mul to read, or - for standard input")
        ->required()
        ->type_name("");
    addNamesOption(dump, parsed.tileData);
    // The callback runs after parsing, so the paths are made from the strings that were parsed.
    // std::cin is passed so that "-" reads standard input.
    dump->callback(
        [&] { parsed.outcome = cli::dump(pathOf(parsed.animData), optionalPath(parsed.tileData), std::cin); });
}

void addDiff(CLI::App& app, Parsed& parsed)
{
    CLI::App* diff = addCommand(app, "diff", "print the patch of the entries of OTHER that differ from BASE",
                                "Exits 0 when nothing differs, 1 when something does, 2 for trouble. What differs "
                                "outside the\nentries, or what the patch cannot carry, is said on standard error.");
    diff->add_option("BASE", parsed.base, "the animdata.mul compared with")->required()->type_name("");
    diff->add_option("OTHER", parsed.other, "the animdata.mul whose entries the patch holds")
        ->required()
        ->type_name("");
    addNamesOption(diff, parsed.tileData);
    diff->callback(
        [&] { parsed.outcome = cli::diff(pathOf(parsed.base), pathOf(parsed.other), optionalPath(parsed.tileData)); });
}

void addApply(CLI::App& app, Parsed& parsed)
{
    CLI::App* apply = addCommand(app, "apply", "write the patch's entries into ANIMDATA and print what changed",
                                 "All or nothing: a refused patch leaves ANIMDATA untouched and exits 2.");
    apply->add_option("PATCH", parsed.patch, "the patch file to apply, or - for standard input")
        ->required()
        ->type_name("");
    apply->add_option("ANIMDATA", parsed.animData, "the animdata.mul to change")->required()->type_name("");
    apply->add_flag("--dry-run", parsed.dryRun, "print what would change, and write nothing");
    // The patch, unlike ANIMDATA, can be "-", so it is cli::apply that takes std::cin.
    apply->callback(
        [&] { parsed.outcome = cli::apply(pathOf(parsed.patch), pathOf(parsed.animData), parsed.dryRun, std::cin); });
}

void addSet(CLI::App& app, Parsed& parsed)
{
    CLI::App* set = addCommand(
        app, "set", "give an entry of ANIMDATA new frames, and save the file",
        "FRAMES is one line of values and ranges, separated by blanks or commas: \"0-14\", \"0 1 2 3 2 1\",\n"
        "\"0-3, 2-1\" (a range can run backwards), \"-2-2\" (from -2 to 2). Each value is -128 to 127, at most\n"
        "64 of them; their count becomes FrameCount; the slots past it become 0.\n"
        "All or nothing: any fault leaves ANIMDATA untouched and exits 2.");
    // set's options write straight into the setting, which its callback hands to cli::set.
    // Whatever the setting holds when an option is absent is passed unchanged.
    cli::EntrySetting& setting = parsed.setting;
    set->add_option("ANIMDATA", parsed.animData, "the animdata.mul to change")->required()->type_name("");
    set->add_option("ENTRY", setting.entry, "the entry's number in hexadecimal, such as 0E31")
        ->required()
        ->type_name("");
    set->add_option("--frames", setting.frames, "the frame values")->required()->type_name("FRAMES");
    set->add_option("--interval", setting.interval, "FrameInterval, 0 to 255, in units of 50 ms; else kept")
        ->type_name("N");
    set->add_option("--start-delay", setting.startDelay,
                    "byte 67, 0 to 255, taken for a delay before the start; else kept")
        ->type_name("N");
    set->callback([&] { parsed.outcome = cli::set(pathOf(parsed.animData), setting); });
}

void addFlag(CLI::App& app, Parsed& parsed)
{
    CLI::App* flag = addCommand(app, "flag", "set or clear the Animation flag of an item in TILEDATA",
                                "Only that bit of the item's record changes, through the editor's own Save.");
    flag->add_option("TILEDATA", parsed.tileData, "the tiledata.mul to change")->required()->type_name("");
    flag->add_option("ITEM", parsed.item, "the item's number, 1 to 4 hexadecimal digits")->required()->type_name("");
    // CLI11 refuses anything but on or off, so the callback's comparison sees only those two
    // values.
    flag->add_option("STATE", parsed.state, "on or off")
        ->required()
        ->check(CLI::IsMember({"on", "off"}))
        ->type_name("");
    flag->callback([&] { parsed.outcome = cli::flag(pathOf(parsed.tileData), parsed.item, parsed.state == "on"); });
}

void addCheck(CLI::App& app, Parsed& parsed)
{
    CLI::App* check =
        addCommand(app, "check", "print what would show wrong in the game, entry by entry",
                   "Exits 0 with no problem, 1 with a problem (or with --strict a warning), 2 for trouble.");
    check->add_option("ANIMDATA", parsed.animData, "the animdata.mul to check")->required()->type_name("");
    // Both --names and --art are optional here, and an absent one reaches cli::check as nullopt.
    check->add_option("--names", parsed.tileData, "the tiledata.mul with the items' names and flags")
        ->type_name("TILEDATA")
        ->check(nonEmpty("the name of a tiledata.mul"));
    check->add_option("--art", parsed.artFolder, "the folder of the art files")
        ->type_name("FOLDER")
        ->check(nonEmpty("the name of a folder"));
    check->add_flag("--strict", parsed.strict, "exit 1 for warnings too");
    check->callback([&] {
        parsed.outcome = cli::check(pathOf(parsed.animData), optionalPath(parsed.tileData),
                                    optionalPath(parsed.artFolder), parsed.strict);
    });
}

void addGif(CLI::App& app, Parsed& parsed)
{
    CLI::App* gif = addCommand(app, "gif", "write an entry's animation as an animated GIF, as the preview shows it",
                               "Each frame stands on the box of the entry's largest picture, one image per frame, "
                               "shown for\nFrameInterval x 50 ms. Writes nothing and exits 2 on any trouble.");
    cli::GifRequest& request = parsed.gif;
    gif->add_option("ANIMDATA", parsed.animData, "the animdata.mul to read")->required()->type_name("");
    gif->add_option("ENTRY", request.entry, "the entry's number, 1 to 4 hexadecimal digits")->required()->type_name("");
    // The folder goes through parsed instead of straight into the request, and is turned into a
    // path in the callback, as --names is.
    gif->add_option("--art", parsed.artFolder,
                    "the folder of the art (artLegacyMUL.uop, or art.mul and artidx.mul) and of hues.mul")
        ->required()
        ->type_name("FOLDER")
        ->check(nonEmpty("the name of a folder"));
    gif->add_option("--names", parsed.tileData,
                    "the tiledata.mul that names the entry in the GIF's comment and says which hues are partial")
        ->type_name("TILEDATA")
        ->check(nonEmpty("the name of a tiledata.mul"));
    // The option refuses negative numbers. A hue above the table's count is refused later, against
    // the folder's hues.mul.
    gif->add_option("--hue", request.hue, "the hue from the folder's hues.mul, 0 for none (the default)")
        ->check(CLI::NonNegativeNumber)
        ->type_name("N");
    // Zoom is whole pixels, from 1 up to MaxExportZoom.
    gif->add_option("--zoom", request.choices.zoom, "whole pixels, 1 (the default) to 4")
        ->check(CLI::Range(1, cadrelle::MaxExportZoom))
        ->type_name("K");
    gif->add_option("--background", parsed.background, "transparent (the default), light or dark")
        ->check(CLI::IsMember({"transparent", "light", "dark"}))
        ->type_name("GROUND");
    gif->add_flag("--once", parsed.once, "play once; without it the GIF loops forever");
    gif->add_option("-o", parsed.output, "the GIF file to write")->required()->type_name("FILE.gif");
    gif->callback([&] {
        // The member check on --background makes sure that at finds the key.
        const std::map<std::string, cadrelle::Ground> grounds = {{"transparent", cadrelle::Ground::Transparent},
                                                                 {"light", cadrelle::Ground::Light},
                                                                 {"dark", cadrelle::Ground::Dark}};
        request.animData = pathOf(parsed.animData);
        request.artFolder = pathOf(parsed.artFolder);
        request.tileData = optionalPath(parsed.tileData);
        request.choices.ground = grounds.at(parsed.background);
        // Without --once the GIF loops forever.
        request.choices.loopForever = !parsed.once;
        request.output = pathOf(parsed.output);
        parsed.outcome = cli::gif(request);
    });
}

int run(int argc, char* argv[])
{
#ifdef _WIN32
    // The same bytes as on other systems: no carriage returns added or taken.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    // argv then points into arguments, which has to live until parsing ends. It does, because it
    // lives until run returns.
    std::vector<std::string> arguments = utf8Arguments();
    std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    argc = static_cast<int>(pointers.size());
    argv = pointers.data();
#endif
    CLI::App app{"Reads, compares, checks and patches the animation table of animdata.mul, and writes an entry "
                 "as a GIF.",
                 Program};
    app.footer("A patch is a JSON text of entries with all their bytes; see the README. A file named - is\n"
               "standard input. Exit status: 0 for success, 1 when diff finds differences or check a\n"
               "problem, 2 for trouble.");
    app.set_version_flag("--version", Version);
    // Exactly one command is required. A bare invocation, or one with two commands, is a parse
    // error.
    app.require_subcommand(1);

    Parsed parsed;
    // Every command is registered against the same parsed fields. CLI11 lists subcommands in help
    // in the order they are added.
    for (const auto add : {addDump, addDiff, addApply, addSet, addFlag, addCheck, addGif})
        add(app, parsed);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        if (error.get_exit_code() == 0) // --help or --version, of the program or a command
            return app.exit(error);
        // Any other parse error prints usage text built from the parse error, and the program
        // exits 2.
        std::fputs(cli::usageErrorText(app, error).c_str(), stderr);
        return Trouble;
    }
    // outcome is set here, because a successful parse with one required command has run that
    // command's callback.
    return finish(*parsed.outcome);
}

} // namespace

// Setting up the options can throw too (lack of memory); nothing leaves main.
int main(int argc, char* argv[])
{
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        // Anything thrown outside a command's guard, such as while setting up or parsing the
        // options, ends here. The message goes to standard error and the exit code is 2.
        std::fprintf(stderr, "%s: %s\n", Program, error.what());
    } catch (...) {
        std::fprintf(stderr, "%s: an unexpected error occurred\n", Program);
    }
    return Trouble;
}
