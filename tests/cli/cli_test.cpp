// cadrelle-cli run as a process: what it prints, where, and how it exits;
// what apply writes and what a refused patch leaves alone.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/cli_fixture.h"
#include "cli/run_program.h"
#include "data/anim_patch.h"
#include "support/game_file_layouts.h"
#include "support/param_name.h"
#include "support/temp_dir.h"

namespace cadrelle {
namespace {

namespace fs = std::filesystem;
using test::AnimLayout;
using test::Bytes;
using test::Cli;
using test::NameFromWhat;
using test::pathOf;
using test::ProgramRun;
using test::readBytes;
using test::setByte;
using test::setFrames;
using test::shardFile;
using test::TempDir;
using test::tileDataWithNames;
using test::utf8Of;
using test::writeBytes;

std::string zeros(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += " 0";
    return text;
}

struct UsageCase {
    std::string what;
    std::vector<std::string> arguments;
    int exitCode;
    std::vector<std::string> out; // each must be in standard output
    std::vector<std::string> err; // each must be in standard error
};

class CliUsage : public Cli, public ::testing::WithParamInterface<UsageCase> {};

TEST_P(CliUsage, PrintsAndExitsAsCommandLineProgramsDo)
{
    const ProgramRun result = run(GetParam().arguments);
    EXPECT_EQ(result.exitCode, GetParam().exitCode) << result.err;
    for (const std::string& part : GetParam().out)
        EXPECT_NE(result.out.find(part), std::string::npos) << result.out << "\nlacks: " << part;
    for (const std::string& part : GetParam().err)
        EXPECT_NE(result.err.find(part), std::string::npos) << result.err << "\nlacks: " << part;
    if (GetParam().exitCode == 0) {
        EXPECT_EQ(result.err, "");
    } else {
        EXPECT_EQ(result.out, "") << "errors go to standard error only";
        EXPECT_TRUE(result.err.starts_with("cadrelle-cli: ")) << result.err;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CliUsage,
    ::testing::Values(
        UsageCase{"version", {"--version"}, 0, {"cadrelle-cli " CADRELLE_VERSION "\n"}, {}},
        UsageCase{"help", {"--help"}, 0, {"Usage: cadrelle-cli", "dump", "diff", "apply", "Exit status"}, {}},
        UsageCase{"help of a command", {"apply", "--help"}, 0, {"PATCH", "ANIMDATA", "--dry-run"}, {}},
        UsageCase{"no command", {}, 2, {}, {"subcommand"}},
        UsageCase{"an unknown command", {"frobnicate"}, 2, {}, {"frobnicate"}},
        UsageCase{"a missing argument", {"diff", "base.mul"}, 2, {}, {"OTHER"}},
        UsageCase{"an unknown option", {"dump", "animdata.mul", "--colour"}, 2, {}, {"--colour"}},
        UsageCase{"version of a command", {"dump", "--version"}, 0, {"cadrelle-cli " CADRELLE_VERSION "\n"}, {}},
        UsageCase{"unknown arguments in the order given",
                  {"dump", "animdata.mul", "--colour", "--frob", "extra"},
                  2,
                  {},
                  {"cadrelle-cli: unexpected arguments for dump: --colour, --frob, extra\n"}},
        UsageCase{"a misspelled option",
                  {"diff", "--nmes", "base.mul", "other.mul"},
                  2,
                  {},
                  {"cadrelle-cli: unexpected argument for diff: --nmes (did you mean --names?)\n"}},
        UsageCase{"two letters swapped in an option",
                  {"apply", "patch.json", "animdata.mul", "--dyr-run"},
                  2,
                  {},
                  {"--dyr-run (did you mean --dry-run?)"}},
        UsageCase{"a misspelled command",
                  {"dmup", "animdata.mul"},
                  2,
                  {},
                  {"cadrelle-cli: dmup is not a command (did you mean dump?); the commands are dump, diff, "
                   "apply, set, flag, check and gif\n"}},
        UsageCase{"an empty --names",
                  {"dump", "animdata.mul", "--names", ""},
                  2,
                  {},
                  {"cadrelle-cli: dump: --names: needs the name of a tiledata.mul\n"}}),
    NameFromWhat{});

TEST_F(Cli, DumpPrintsOneLinePerEntryWithAnyNonZeroByte)
{
    const std::string expected = "block 0000 header 170 0 0 0\n"
                                 "0000 count 0 interval 0 byte67 9\n"
                                 "block 0005 header 0 0 85 0\n"
                                 "0E31 count 3 interval 4 frames 0 1 2\n"
                                 "0E32 count 1 interval 0 frames 5" +
                                 zeros(62) +
                                 " -7 byte64 200\n"
                                 "3FFF count 2 interval 10 frames 0 -1\n";
    const std::string animData = file("animdata.mul", shardFile());
    const ProgramRun first = run({"dump", animData});
    EXPECT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.out, expected);
    EXPECT_EQ(first.err, "");
    EXPECT_EQ(run({"dump", animData}).out, first.out) << "the same file, the same text";

    Bytes longer = shardFile(AnimLayout::ClassicBlocks + 1);
    setFrames(longer, 0x4007, 1, 1, {});
    EXPECT_EQ(run({"dump", file("longer.mul", longer)}).out, expected + "4007 count 1 interval 1\n");
}

TEST_F(Cli, DumpWithNamesQuotesEachEntrysNameInUtf8)
{
    const std::string animData = file("animdata.mul", shardFile());
    const std::string tileData = file(
        "tiledata.mul",
        tileDataWithNames({{0x0E31, "brazier"}, {0x0E32, "say \"hi\" caf\xE9"}, {0x3FFF, "12345678901234567890"}}));
    const ProgramRun result = run({"dump", animData, "--names", tileData});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "block 0000 header 170 0 0 0\n"
                          "0000 \"\" count 0 interval 0 byte67 9\n"
                          "block 0005 header 0 0 85 0\n"
                          "0E31 \"brazier\" count 3 interval 4 frames 0 1 2\n"
                          "0E32 \"say \\\"hi\\\" caf\xC3\xA9\" count 1 interval 0 frames 5" +
                              zeros(62) +
                              " -7 byte64 200\n"
                              "3FFF \"12345678901234567890\" count 2 interval 10 frames 0 -1\n");
}

// Byte for byte: Windows reads a console program's input as text unless told
// otherwise, which drops carriage returns and ends at the first Ctrl+Z.
TEST_F(Cli, ReadsStandardInputForADashAsBytes)
{
    Bytes table = shardFile();
    setFrames(table, 0x0E33, 3, 0x1A, {'\r', '\n', 0x1A});
    const std::string animData = file("animdata.mul", table);
    const ProgramRun fromFile = run({"dump", animData});
    ASSERT_EQ(fromFile.exitCode, 0) << fromFile.err;
    const ProgramRun fromInput = run({"dump", "-"}, pathOf(animData));
    EXPECT_EQ(fromInput.exitCode, 0) << fromInput.err;
    EXPECT_EQ(fromInput.out, fromFile.out);

    Bytes changed = table;
    setFrames(changed, 0x0E31, 2, 0x1A, {'\r', '\n'});
    const std::string patchPath = textFile("patch.json", run({"diff", animData, file("other.mul", changed)}).out);
    const ProgramRun applied = run({"apply", "-", animData}, pathOf(patchPath));
    EXPECT_EQ(applied.exitCode, 0) << applied.err;
    EXPECT_EQ(readBytes(pathOf(animData)), changed);
}

struct MissingCase {
    std::string what;
    // "@" stands for an animdata.mul, "%" for a patch, "?" for a file that does not exist
    std::vector<std::string> arguments;
};

class CliMissingFile : public Cli, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(CliMissingFile, SaysWhichFileCannotBeOpenedAndExits2)
{
    const std::string present = file("animdata.mul", shardFile());
    const std::string patch = textFile("patch.json", writeAnimPatch({}));
    const std::string missing = dir_.file("missing.mul");
    std::vector<std::string> arguments = GetParam().arguments;
    for (std::string& argument : arguments)
        argument = argument == "@" ? present : argument == "%" ? patch : argument == "?" ? missing : argument;
    const ProgramRun result = run(arguments);
    EXPECT_EQ(result.exitCode, 2);
    // Then the system's reason, in the system's words.
    const std::string start = "cadrelle-cli: Cannot open file " + missing + ": ";
    EXPECT_TRUE(result.err.starts_with(start) && result.err.size() > start.size() + 1) << result.err;
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
    EXPECT_EQ(result.out, "");
}

INSTANTIATE_TEST_SUITE_P(Commands, CliMissingFile,
                         ::testing::Values(MissingCase{"dump", {"dump", "?"}},
                                           MissingCase{"dump names", {"dump", "@", "--names", "?"}},
                                           MissingCase{"diff base", {"diff", "?", "@"}},
                                           MissingCase{"diff other", {"diff", "@", "?"}},
                                           MissingCase{"apply patch", {"apply", "?", "@"}},
                                           MissingCase{"apply animdata", {"apply", "%", "?"}}),
                         NameFromWhat{});

TEST_F(Cli, DiffExits0ForEqualTablesAnd1WithThePatchOfTheDifferences)
{
    const Bytes base = shardFile();
    const std::string basePath = file("base.mul", base);
    Bytes other = base;
    const ProgramRun equal = run({"diff", basePath, file("other.mul", other)});
    EXPECT_EQ(equal.exitCode, 0) << equal.err;
    EXPECT_EQ(equal.out, writeAnimPatch({}));
    EXPECT_EQ(equal.err, "");

    setFrames(other, 0x0E31, 5, 4, {0, 1, 2, 3, 4});
    setByte(other, 0x2000, 64, 1);
    const std::string tileData = file("tiledata.mul", tileDataWithNames({{0x0E31, "brazier"}}));
    const ProgramRun differing = run({"diff", basePath, file("other.mul", other), "--names", tileData});
    EXPECT_EQ(differing.exitCode, 1) << differing.err;
    EXPECT_EQ(differing.err, "");
    const AnimPatch patch = readAnimPatch(differing.out);
    ASSERT_EQ(patch.entries.size(), 2u);
    EXPECT_EQ(patch.entries[0].entry, 0x0E31);
    EXPECT_EQ(patch.entries[0].name, "brazier");
    EXPECT_EQ(patch.entries[0].values.FrameCount, 5);
    EXPECT_EQ(patch.entries[1].entry, 0x2000);
    EXPECT_EQ(patch.entries[1].values.Byte64, 1);
}

// Windows hands a program its arguments in the ANSI code page unless it asks for them wide.
const std::string ForeignName = "anim \xC3\xA9\xE2\x82\xAC \xE6\x97\xA5.mul";

TEST_F(Cli, ApplyOfADiffMakesTheBaseEqualToTheOtherByteForByte)
{
    const Bytes base = shardFile();
    Bytes other = base;
    setFrames(other, 0x0E31, 6, 2, {0, 1, 2, 3, 2, 1});
    setByte(other, 0x0E32, 63, 0);   // an unused slot cleared
    setByte(other, 0x0E32, 67, 255); // an unnamed byte set
    setFrames(other, 0x3FFF, 0, 0, {0, 0});
    const std::string basePath = file(ForeignName, base);
    const std::string patchPath = textFile("shard.json", run({"diff", basePath, file("other.mul", other)}).out);
    fs::permissions(pathOf(basePath), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const fs::perms permissions = fs::status(pathOf(basePath)).permissions();

    const ProgramRun dry = run({"apply", patchPath, basePath, "--dry-run"});
    EXPECT_EQ(dry.exitCode, 0) << dry.err;
    EXPECT_EQ(dry.out, "would change 0E31\nwould change 0E32\nwould change 3FFF\n" + basePath +
                           ": 3 of 3 entries would change; nothing written\n");
    EXPECT_EQ(readBytes(pathOf(basePath)), base);

    const ProgramRun applied = run({"apply", patchPath, basePath});
    EXPECT_EQ(applied.exitCode, 0) << applied.err;
    EXPECT_EQ(applied.err, "");
    EXPECT_EQ(applied.out, "changed 0E31\nchanged 0E32\nchanged 3FFF\n" + basePath + ": 3 of 3 entries changed\n");
    EXPECT_EQ(readBytes(pathOf(basePath)), other);
    EXPECT_EQ(fs::status(pathOf(basePath)).permissions(), permissions);

    const ProgramRun again = run({"apply", patchPath, basePath});
    EXPECT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(again.out, basePath + ": 0 of 3 entries changed\n");
}

struct RefusedCase {
    std::string what;
    std::string patch;              // the patch file's text
    std::vector<std::string> named; // each must be in standard error
};

const std::string PatchStart = R"({"format": "cadrelle animdata patch", "version": 1, "entries": [)";
const std::string Entry0E31 =
    R"({"entry": "0E31", "frameCount": 9, "frameInterval": 9, "frames": [], "byte64": 0, "byte67": 0})";

class CliRefusedPatch : public Cli, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(CliRefusedPatch, ExitsWith2AndLeavesTheFileAsItWas)
{
    const Bytes original = shardFile();
    const std::string animData = file("animdata.mul", original);
    const std::string patchPath = textFile("patch.json", GetParam().patch);
    // Two hours back, so that any write would show; read back as the file system keeps it.
    fs::last_write_time(pathOf(animData), fs::file_time_type::clock::now() - std::chrono::hours(2));
    const auto earlier = fs::last_write_time(pathOf(animData));

    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"apply", patchPath, animData}, {"apply", patchPath, animData, "--dry-run"}}) {
        const ProgramRun result = run(arguments);
        EXPECT_EQ(result.exitCode, 2) << result.out;
        EXPECT_EQ(result.out, "");
        EXPECT_TRUE(result.err.starts_with("cadrelle-cli: " + patchPath)) << result.err;
        for (const std::string& part : GetParam().named)
            EXPECT_NE(result.err.find(part), std::string::npos) << result.err << "\nlacks: " << part;
        EXPECT_EQ(readBytes(pathOf(animData)), original);
        EXPECT_EQ(fs::last_write_time(pathOf(animData)), earlier);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Patches, CliRefusedPatch,
    ::testing::Values(RefusedCase{"not JSON", "{\"format\": ", {"not JSON"}},
                      RefusedCase{"an empty file", "", {"not JSON"}},
                      RefusedCase{"another version",
                                  R"({"format": "cadrelle animdata patch", "version": 2, "entries": []})",
                                  {"\"version\""}},
                      RefusedCase{"a bad value after good entries",
                                  PatchStart + Entry0E31 +
                                      R"(, {"entry": "0E32", "frameCount": 1, "frameInterval": 1, "frames": [300],
                              "byte64": 0, "byte67": 0}]})",
                                  {"entry 0E32", "\"frames\"", "300"}},
                      RefusedCase{"an entry past the end",
                                  PatchStart + Entry0E31 +
                                      R"(, {"entry": "4000", "frameCount": 1, "frameInterval": 1, "frames": [],
                              "byte64": 0, "byte67": 0}]})",
                                  {"animdata.mul", "entry 4000", "3FFF"}}),
    NameFromWhat{});

} // namespace
} // namespace cadrelle
