// cadrelle-cli flag run as a process: the one bit that it changes in
// tiledata.mul, through the editor's own Save, and what it refuses.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "cli/cli_fixture.h"
#include "support/param_name.h"

namespace cadrelle {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::ClassicTiles;
using test::Cli;
using test::missingFileReason;
using test::NewerTiles;
using test::pathOf;
using test::ProgramRun;
using test::readBytes;
using test::TileLayout;

// The flag the command sets and clears; the tests below read it in byte 3 of the item's record.
constexpr std::uint8_t AnimationBit = 0x01; // bit 24: in the flags' fourth byte

// Every byte set but the item's Animation bit, and the item named.
Bytes tileDataWithout(const TileLayout& layout, std::size_t size, int item, const std::string& name)
{
    // Every other bit is set to 1, so a command that changed anything beyond the one bit would
    // change some byte; byte 3 of the record becomes 0xFE, every bit but the Animation bit.
    Bytes file(size, 0xFF);
    const std::size_t record = layout.recordOffset(static_cast<std::size_t>(item));
    file[record + 3] = static_cast<std::uint8_t>(~AnimationBit);
    // The name field is zeroed before the name goes in, so zeros follow the name; the name must
    // fit in NameBytes.
    std::fill_n(file.begin() + static_cast<std::ptrdiff_t>(record + layout.nameAt), TileLayout::NameBytes, 0);
    std::copy(name.begin(), name.end(), file.begin() + static_cast<std::ptrdiff_t>(record + layout.nameAt));
    return file;
}

struct LayoutCase {
    const char* what;
    const TileLayout* layout;
    std::size_t size;
    int item;
    std::string itemText;
    std::string label; // as the output names the item
};

void PrintTo(const LayoutCase& c, std::ostream* out)
{
    *out << c.what;
}

// Cli gives run, file and dir_ for running the program; the parameter chooses the layout.
class CliFlag : public Cli, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(CliFlag, SetsAndClearsOnlyTheItemsAnimationBit)
{
    const LayoutCase& c = GetParam();
    // The name holds the single byte 0xE9, and the output expects the two bytes 0xC3 0xA9 in its
    // place, so the name is converted to UTF-8 on the way out.
    const Bytes original = tileDataWithout(*c.layout, c.size, c.item, "caf\xE9 fire");
    const std::string tileData = file("tiledata.mul", original);
    // An uncommon set of permissions, read back and compared after the write, so a save that left
    // the file with other permissions would show.
    fs::permissions(pathOf(tileData), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const fs::perms permissions = fs::status(pathOf(tileData)).permissions();

    const ProgramRun on = run({"flag", tileData, c.itemText, "on"});
    EXPECT_EQ(on.exitCode, 0) << on.err;
    EXPECT_EQ(on.err, "");
    EXPECT_EQ(on.out, c.label + " caf\xC3\xA9 fire: Animation flag on, written to " + tileData + "\n");
    Bytes flagged = original;
    // Only byte 3 of the item's record changes, from 0xFE to 0xFF.
    flagged[c.layout->recordOffset(static_cast<std::size_t>(c.item)) + 3] = 0xFF;
    EXPECT_EQ(readBytes(pathOf(tileData)), flagged);
    EXPECT_EQ(fs::status(pathOf(tileData)).permissions(), permissions);

    // Set back in time so that a second save, which must not happen, would show as a change of
    // time.
    fs::last_write_time(pathOf(tileData), fs::file_time_type::clock::now() - std::chrono::hours(2));
    const auto earlier = fs::last_write_time(pathOf(tileData));
    const ProgramRun again = run({"flag", tileData, c.itemText, "on"});
    EXPECT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(again.out, c.label + " caf\xC3\xA9 fire: Animation flag already on; nothing written\n");
    EXPECT_EQ(fs::last_write_time(pathOf(tileData)), earlier);

    const ProgramRun off = run({"flag", tileData, c.itemText, "off"});
    EXPECT_EQ(off.exitCode, 0) << off.err;
    // Clearing the bit gives back the original bytes exactly.
    EXPECT_EQ(readBytes(pathOf(tileData)), original);
}

// The classic item is typed as "e31", lower case and three digits, yet the output names it 0E31;
// the newer layout reaches item 9D3C, past 3FFF, in a file of 2048 blocks.
INSTANTIATE_TEST_SUITE_P(Layouts, CliFlag,
                         ::testing::Values(LayoutCase{"classic", &ClassicTiles, ClassicTiles.classicAreaSize(), 0x0E31,
                                                      "e31", "0E31"},
                                           LayoutCase{"newer past 3FFF", &NewerTiles, NewerTiles.sizeWithBlocks(2048),
                                                      0x9D3C, "9D3C", "9D3C"}),
                         test::NameFromWhat());

struct RefusedCase {
    const char* what;
    std::vector<std::string> arguments; // "@" stands for the tiledata.mul, "?" for one that does not exist
    std::string err;                    // standard error, "@" and "?" again for the files
};

void PrintTo(const RefusedCase& c, std::ostream* out)
{
    *out << c.what;
}

class CliFlagRefused : public Cli, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(CliFlagRefused, Exits2AndLeavesTheFileUntouched)
{
    // A classic file that ends after item 3FF.
    const Bytes original(ClassicTiles.sizeWithBlocks(32), 0x11);
    // Every byte is 0x11; the file is compared with original at the end to show that no refused
    // command wrote to it.
    const std::string present = file("tiledata.mul", original);
    const std::string missing = dir_.file("missing.mul");
    // Puts the present file, the missing one and the system's reason for a missing file in place
    // of @, ? and %; each mark is replaced only where it first appears.
    const auto fill = [&](std::string text) {
        for (const auto& [mark, value] : {std::pair{'@', present}, {'?', missing}, {'%', missingFileReason()}})
            if (const auto at = text.find(mark); at != std::string::npos)
                text.replace(at, 1, value);
        return text;
    };
    std::vector<std::string> arguments;
    for (const std::string& argument : GetParam().arguments)
        arguments.push_back(fill(argument));
    const ProgramRun result = run(arguments);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    // Standard error need only contain the expected text, so a short word such as STATE can stand
    // for a longer usage message.
    EXPECT_NE(result.err.find(fill(GetParam().err)), std::string::npos) << result.err;
    // No refused command may change the file's bytes.
    EXPECT_EQ(readBytes(pathOf(present)), original);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliFlagRefused,
    ::testing::Values(RefusedCase{"no such file", {"flag", "?", "0E31", "on"}, "cadrelle-cli: Cannot open file ?: %\n"},
                      RefusedCase{"an item past the file's records",
                                  {"flag", "@", "400", "on"},
                                  "cadrelle-cli: @ has no record for item 0400; its last item is 03FF\n"},
                      RefusedCase{"an item that is no number",
                                  {"flag", "@", "0x12", "on"},
                                  "cadrelle-cli: ITEM is \"0x12\", not an item number of 1 to 4 hexadecimal digits\n"},
                      RefusedCase{"an item of five digits", {"flag", "@", "10000", "off"}, "not an item number"},
                      RefusedCase{"neither on nor off", {"flag", "@", "0E31", "yes"}, "on,off"},
                      RefusedCase{"a missing state", {"flag", "@", "0E31"}, "STATE"}),
    test::NameFromWhat());

} // namespace
} // namespace cadrelle
