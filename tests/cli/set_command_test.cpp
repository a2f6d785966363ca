// cadrelle-cli set: an entry's frames typed as one line, written through the
// editor's Save; any fault exits 2 and leaves the file as it was.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "cli/cli_fixture.h"
#include "support/param_name.h"

namespace cadrelle {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::Cli;
using test::NameFromWhat;
using test::pathOf;
using test::ProgramRun;
using test::readBytes;
using test::setByte;
using test::setFrames;
using test::shardFile;

// Two hours back, so that any write would show; read back as the file system keeps it.
fs::file_time_type agedByTwoHours(const std::string& path)
{
    fs::last_write_time(pathOf(path), fs::file_time_type::clock::now() - std::chrono::hours(2));
    return fs::last_write_time(pathOf(path));
}

struct WrittenCase {
    std::string what;
    std::vector<std::string> arguments; // after ANIMDATA
    std::function<void(Bytes&)> change; // what the file then holds apart from shardFile()
    std::string said;                   // standard output after the file's name
    std::string noted;                  // standard error
};

// Cli supplies file(), run() and the scratch folder, and each WrittenCase below becomes one test.
class CliSet : public Cli, public ::testing::WithParamInterface<WrittenCase> {};

TEST_P(CliSet, WritesTheEntryAndKeepsEveryOtherByte)
{
    Bytes original = shardFile();
    // Byte 67 of entry 0E32 is 9 before the run. Every case's expected bytes start from this too,
    // so that byte must survive whatever set writes.
    setByte(original, 0x0E32, 67, 9);
    const std::string animData = file("animdata.mul", original);
    std::vector<std::string> arguments = {"set", animData};
    // The full command is set, the file's path, then the case's arguments, for example: set <path>
    // e31 --frames 0-14 --interval 1 --start-delay 2.
    arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    const ProgramRun result = run(arguments);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, animData + GetParam().said + "\n");
    // Standard error is empty unless the case notes something. When it does, it is one line: the
    // program name, then the file's path, then the note.
    EXPECT_EQ(result.err, GetParam().noted.empty() ? "" : "cadrelle-cli: " + animData + GetParam().noted + "\n");
    Bytes expected = original;
    GetParam().change(expected);
    // Comparing the whole file checks that only the named entry's bytes changed.
    EXPECT_EQ(readBytes(pathOf(animData)), expected);
}

INSTANTIATE_TEST_SUITE_P(Settings, CliSet,
                         ::testing::Values(
                             WrittenCase{
                                 "frames interval and start delay",
                                 {"e31", "--frames", "0-14", "--interval", "1", "--start-delay", "2"},
                                 [](Bytes& file) {
                                     // "0-14" expands to the 15 frames 0 through 14, so the items
                                     // run from 0E31 to 0E31+14 = 0E3F. "e31" in lower case names
                                     // the same entry as 0E31.
                                     setFrames(file, 0x0E31, 15, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
                                     // Byte 67 of 0E31 is expected to become 2, the value given to
                                     // --start-delay.
                                     setByte(file, 0x0E31, 67, 2);
                                 },
                                 ": entry 0E31 set to 15 frames, items 0E31 to 0E3F, 750 ms a cycle",
                                 ""},
                             // 0E32 holds -7 in its last slot, past its count of 1, and 200 and 9 in its unnamed bytes.
                             WrittenCase{"frames alone keep the interval and the unnamed bytes",
                                         {"0E32", "--frames", "5, 4"},
                                         [](Bytes& file) {
                                             setFrames(file, 0x0E32, 2, 0, {5, 4});
                                             // Slot 63, which held -7 past the count, is expected
                                             // to be cleared, and standard error reports it.
                                             setByte(file, 0x0E32, 63, 0);
                                         },
                                         ": entry 0E32 set to 2 frames, items 0E36 to 0E37, 100 ms a cycle",
                                         ": entry 0E32: the frame values that it held past its count are now 0"},
                             WrittenCase{"a line that starts with a minus sign",
                                         {"3FFF", "--frames", "-2-2"},
                                         [](Bytes& file) {
                                             // "-2-2" is the range -2 to 2, five frames, so items
                                             // run from 3FFF-2 = 3FFD to 3FFF+2 = 4001. It leads
                                             // with a minus sign yet must still be taken as the
                                             // value of --frames.
                                             setFrames(file, 0x3FFF, 5, 10, {-2, -1, 0, 1, 2});
                                         },
                                         ": entry 3FFF set to 5 frames, items 3FFD to 4001, 2500 ms a cycle",
                                         ""},
                             WrittenCase{"no frames",
                                         {"0E31", "--frames", ""},
                                         [](Bytes& file) {
                                             // An empty --frames gives a count of 0. The three
                                             // frames that 0E31 held before are zeroed, and its
                                             // interval of 4 is kept.
                                             setFrames(file, 0x0E31, 0, 4, {0, 0, 0});
                                         },
                                         ": entry 0E31 set to no animation",
                                         ""}),
                         NameFromWhat{});

TEST_F(Cli, SetThatChangesNothingWritesNothing)
{
    const std::string animData = file("animdata.mul", shardFile());
    const auto earlier = agedByTwoHours(animData);
    // These are the same frames and interval that shardFile already gives 0E31, so set must report
    // and write nothing.
    const ProgramRun result = run({"set", animData, "0E31", "--frames", "0 1 2", "--interval", "4"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out,
              animData + ": entry 0E31 already holds 3 frames, items 0E31 to 0E33, 600 ms a cycle; nothing written\n");
    // The write time must not move at all, which also catches a write of identical bytes.
    EXPECT_EQ(fs::last_write_time(pathOf(animData)), earlier);
}

struct RefusedCase {
    std::string what;
    std::vector<std::string> arguments; // after ANIMDATA
    std::string named;                  // in standard error
};

// Each RefusedCase becomes one test that expects exit code 2 and an unchanged file.
class CliSetRefused : public Cli, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(CliSetRefused, ExitsWith2AndLeavesTheFileAsItWas)
{
    const Bytes original = shardFile();
    const std::string animData = file("animdata.mul", original);
    const auto earlier = agedByTwoHours(animData);
    std::vector<std::string> arguments = {"set", animData};
    arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    const ProgramRun result = run(arguments);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    // Only a substring of standard error is required, so messages may carry more. The last two
    // cases ask for just the option's name.
    EXPECT_NE(result.err.find(GetParam().named), std::string::npos) << result.err << "\nlacks: " << GetParam().named;
    // Both the bytes and the write time are checked, so the refusal must come before any write.
    EXPECT_EQ(readBytes(pathOf(animData)), original);
    EXPECT_EQ(fs::last_write_time(pathOf(animData)), earlier);
}

// The cases sit on the boundaries: 0-64 is 65 frames, one more than an entry holds; 4000 is one
// past the last entry, 3FFF; 00E31 is refused for its five digits though its value fits.
INSTANTIATE_TEST_SUITE_P(
    Settings, CliSetRefused,
    ::testing::Values(
        RefusedCase{
            "a value out of range", {"0E31", "--frames", "0-200"}, "--frames: value 200 is outside -128 to 127"},
        RefusedCase{"too many frames", {"0E31", "--frames", "0-64"}, "--frames: 65 frames: an entry holds 64"},
        RefusedCase{"bad notation", {"0E31", "--frames", "1,,2"}, "--frames: two commas with no value between them"},
        RefusedCase{"an entry past the table",
                    {"4000", "--frames", "0"},
                    "animdata.mul: entry 4000 lies past the end: the file's last entry is 3FFF"},
        RefusedCase{"an entry that is no hexadecimal number", {"0E3G", "--frames", "0"}, "ENTRY is \"0E3G\""},
        RefusedCase{"an entry of five digits", {"00E31", "--frames", "0"}, "ENTRY is \"00E31\""},
        RefusedCase{"an interval out of range",
                    {"0E31", "--frames", "0", "--interval", "256"},
                    "--interval is 256, outside 0 to 255"},
        RefusedCase{"a negative start delay",
                    {"0E31", "--frames", "0", "--start-delay", "-1"},
                    "--start-delay is -1, outside 0 to 255"},
        RefusedCase{"an interval that is no number", {"0E31", "--frames", "0", "--interval", "fast"}, "--interval"},
        RefusedCase{"no frames given", {"0E31", "--interval", "1"}, "--frames"}),
    NameFromWhat{});

} // namespace
} // namespace cadrelle
