// cadrelle-cli's commands run in this process, against the Outcome they give:
// what each prints, says on standard error and exits with, and which files it
// changes. The process tests beside these show what only a process shows.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_fixture.h"
#include "cli/commands.h"
#include "data/anim_patch.h"
#include "platform/path_text.h"
#include "support/game_file_layouts.h"
#include "support/param_name.h"
#include "support/temp_dir.h"

namespace cadrelle {
namespace {

namespace fs = std::filesystem;
using cli::Outcome;
using test::AnimLayout;
using test::Bytes;

// The files of a case, by name, in a folder of their own.
class Folder {
public:
    // Only joins the name onto the case's folder; the file need not exist, so a command can be
    // pointed at one it is to create or at one that is missing.
    fs::path operator[](const std::string& name) const { return dir_.path() / name; }
    // Where a text says <name>, the path of that file as messages show it.
    std::string filled(std::string text) const
    {
        // Each pass takes the name between a '<' and the next '>' and puts the file's path there,
        // in UTF-8 as utf8Text gives it; for example "<a.mul>: 1 of 1" becomes the folder's path
        // to a.mul followed by ": 1 of 1".
        for (std::size_t open = text.find('<'); open != std::string::npos; open = text.find('<', open)) {
            const std::size_t close = text.find('>', open);
            const std::string path = utf8Text((*this)[text.substr(open + 1, close - open - 1)]);
            text.replace(open, close - open + 1, path);
            // The search resumes after the inserted path, so a '<' within the path itself is never
            // taken for another name.
            open += path.size();
        }
        return text;
    }

private:
    // Each Folder owns a temporary folder of its own, so cases never see each other's files; it
    // lasts as long as the Folder does.
    test::TempDir dir_;
};

using Command = std::function<Outcome(const Folder&, std::istream&)>;

// One row of the table below: the files to write, the command, its standard input, and all that
// the command must give back.
struct CommandCase {
    std::string what;
    std::map<std::string, Bytes> files; // written before the command runs
    Command command;
    std::string input; // standard input
    int exitCode;
    std::string output;                // <name> stands for the file's path
    std::vector<std::string> messages; // the same
    // The files that hold these bytes afterwards; every other file stays as
    // it was, its time included.
    std::map<std::string, Bytes> changed;
};

// Google Test prints a failing parameter through this; printing only what keeps the file bytes out
// of the report.
void PrintTo(const CommandCase& c, std::ostream* out)
{
    *out << c.what;
}

class Commands : public ::testing::TestWithParam<CommandCase> {};

TEST_P(Commands, PrintSayAndExitAsExpected)
{
    const CommandCase& c = GetParam();
    // A fresh folder for each case, empty until the loop below writes the case's files.
    const Folder folder;
    // Two hours back, so that any write shows; read back as the file system keeps it.
    std::map<std::string, fs::file_time_type> times;
    for (const auto& [name, bytes] : c.files) {
        test::writeBytes(folder[name], bytes);
        fs::last_write_time(folder[name], fs::file_time_type::clock::now() - std::chrono::hours(2));
        times[name] = fs::last_write_time(folder[name]);
    }
    // The case's input string is all the command can read as standard input; an empty string reads
    // as an empty stream.
    std::istringstream input(c.input, std::ios::binary);

    const Outcome outcome = c.command(folder, input);
    EXPECT_EQ(outcome.exitCode, c.exitCode);
    EXPECT_EQ(outcome.output, folder.filled(c.output));
    std::vector<std::string> messages;
    for (const std::string& message : c.messages)
        messages.push_back(folder.filled(message));
    // Messages compare as a whole list, so their order and count matter as well as their words.
    EXPECT_EQ(outcome.messages, messages);
    // Only the files the case wrote are checked: one listed in changed must hold its new bytes,
    // and any other must keep both its bytes and its time.
    for (const auto& [name, bytes] : c.files) {
        const auto changed = c.changed.find(name);
        if (changed != c.changed.end()) {
            EXPECT_EQ(test::readBytes(folder[name]), changed->second) << name;
            // A file expected to change was written, so its time is not compared.
            continue;
        }
        EXPECT_EQ(test::readBytes(folder[name]), bytes) << name;
        // The time catches a command that rewrote a file with the same bytes, which the byte check
        // alone would pass.
        EXPECT_EQ(fs::last_write_time(folder[name]), times[name]) << name << " was written";
    }
}

// The files, from the formats alone.
const Bytes Classic(AnimLayout::ClassicSize, 0);

// The file comes by value, so a constant such as Classic that is passed in stays as it was; the
// result is a copy with one entry set by test::setFrames.
Bytes withFrames(Bytes file, int entry, int count, int interval, const std::vector<int>& frames)
{
    test::setFrames(file, entry, count, interval, frames);
    return file;
}

// at() throws on an offset past the end, so a case that names a byte the file lacks fails instead
// of writing out of range.
Bytes withByte(Bytes file, std::size_t at, std::uint8_t value)
{
    file.at(at) = value;
    return file;
}

// Growing pads with zero bytes; a smaller size cuts the file short.
Bytes resized(Bytes file, std::size_t size)
{
    file.resize(size, 0);
    return file;
}

Bytes bytesOf(const std::string& text)
{
    return {text.begin(), text.end()};
}

// A classic table whose entry 0E31 has 3 frames, 0 1 2, every 4; BrazierChanged gives the same
// entry 5 frames, 0 to 4, so the two differ in that one entry.
const Bytes Brazier = withFrames(Classic, 0x0E31, 3, 4, {0, 1, 2});
const Bytes BrazierChanged = withFrames(Brazier, 0x0E31, 5, 4, {0, 1, 2, 3, 4});
const std::size_t Block = AnimLayout::BlockBytes;

// Frame offsets after the ones given stay zero from the value-initialised entry; frames must hold
// no more values than FrameOffsets does.
AnimEntry entryOf(int count, int interval, const std::vector<int>& frames)
{
    AnimEntry entry{};
    for (std::size_t i = 0; i < frames.size(); ++i)
        entry.FrameOffsets[i] = static_cast<std::int8_t>(frames[i]);
    entry.FrameCount = static_cast<std::uint8_t>(count);
    entry.FrameInterval = static_cast<std::uint8_t>(interval);
    return entry;
}

// What diff prints when no entry differs, whatever it says on standard error.
const std::string EmptyPatch = writeAnimPatch({});
// The one-entry patch that turns Brazier into BrazierChanged, as writeAnimPatch writes it.
const std::string BrazierPatch = writeAnimPatch({{{0x0E31, entryOf(5, 4, {0, 1, 2, 3, 4}), {}}}});
// The same patch as a person or another program might write it.
const std::string BrazierPatchText =
    R"({"format": "cadrelle animdata patch", "version": 1, "entries": [{"entry": "0E31", "frameCount": 5, )"
    R"("frameInterval": 4, "frames": [0, 1, 2, 3, 4], "byte64": 0, "byte67": 0}]})"
    "\n";

// A name of "-" reads the case's stream as standard input; any other name is a file in the folder.
Command dumpOf(const std::string& name)
{
    return [name](const Folder& f, std::istream& in) {
        return cli::dump(name == "-" ? cli::StandardInput : f[name], std::nullopt, in);
    };
}

// diff reads no standard input, so the stream goes unused.
Command diffOf(const std::string& base, const std::string& other)
{
    return [=](const Folder& f, std::istream&) { return cli::diff(f[base], f[other], std::nullopt); };
}

// dryRun defaults to false, so only the dry-run rows pass true.
Command applyOf(const std::string& patch, const std::string& animData, bool dryRun = false)
{
    return [=](const Folder& f, std::istream& in) {
        return cli::apply(patch == "-" ? cli::StandardInput : f[patch], f[animData], dryRun, in);
    };
}

// Ends every message about a header or the tail, since a patch cannot carry those bytes.
const std::string HeadersNote = "; a patch carries entries only";

std::vector<CommandCase> cases()
{
    // Brazier with byte 0 set to 1, grown by 5 bytes past the table, the second of those bytes 9;
    // the expected dump shows that 1 in the first header, then the entry, then a tail of 5 bytes
    // listed as 0 9, with the zeros after the 9 left out.
    const Bytes outsideTheEntries =
        withByte(resized(withByte(Brazier, 0, 1), AnimLayout::ClassicSize + 5), AnimLayout::ClassicSize + 1, 9);
    const std::string outsideDump = "block 0000 header 1 0 0 0\n"
                                    "0E31 count 3 interval 4 frames 0 1 2\n"
                                    "tail 5 bytes 0 9\n";
    // Classic with one more block past entry 3FFF, in which entries 4001 and 4005 are set; diffed
    // against Classic, these are the 2 entries that the message names.
    const Bytes baseLonger = withFrames(withFrames(resized(Classic, AnimLayout::ClassicSize + Block), 0x4001, 1, 1, {}),
                                        0x4005, 2, 1, {0, 1});
    // 1000 bytes, shorter than the whole table; the apply rows expect to be told it now holds, or
    // would hold, 1122304 bytes.
    const Bytes shortFile = resized(Classic, 1000);
    // A UTF-16 little-endian byte order mark, followed by {} in two-byte characters.
    const Bytes utf16 = {0xFF, 0xFE, '{', 0, '}', 0};
    // Exit codes as the rows expect them: diff gives 0 when the files agree, a block of zeros past
    // the end counting as agreement, and 1 when they differ; dump and apply give 0 on success; and
    // every refusal gives 2 with no output.
    return {
        {"dump: headers, entries and the tail in the file's order",
         {{"animdata.mul", outsideTheEntries}},
         dumpOf("animdata.mul"),
         "",
         0,
         outsideDump,
         {},
         {}},
        {"dump of standard input",
         {},
         dumpOf("-"),
         std::string(outsideTheEntries.begin(), outsideTheEntries.end()),
         0,
         outsideDump,
         {},
         {}},

        {"diff of equal files",
         {{"base.mul", Brazier}, {"other.mul", Brazier}},
         diffOf("base.mul", "other.mul"),
         "",
         0,
         EmptyPatch,
         {},
         {}},
        {"diff of a changed entry",
         {{"base.mul", Brazier}, {"other.mul", BrazierChanged}},
         diffOf("base.mul", "other.mul"),
         "",
         1,
         BrazierPatch,
         {},
         {}},
        {"diff of one more block of zeros",
         {{"base.mul", Brazier}, {"other.mul", resized(Brazier, AnimLayout::ClassicSize + Block)}},
         diffOf("base.mul", "other.mul"),
         "",
         0,
         EmptyPatch,
         {},
         {}},
        {"diff of byte 549, a block header",
         {{"base.mul", Brazier}, {"other.mul", withByte(Brazier, 548, 7)}},
         diffOf("base.mul", "other.mul"),
         "",
         1,
         EmptyPatch,
         {"block 0001: header differs" + HeadersNote},
         {}},
        {"diff of headers of blocks in a row and apart",
         {{"base.mul", Brazier},
          {"other.mul", withByte(withByte(withByte(withByte(Brazier, 2 * Block, 1), 3 * Block + 1, 1), 4 * Block, 1),
                                 0x1C6 * Block + 3, 1)}},
         diffOf("base.mul", "other.mul"),
         "",
         1,
         EmptyPatch,
         {"blocks 0002 to 0004: headers differ" + HeadersNote, "block 01C6: header differs" + HeadersNote},
         {}},
        {"diff of the bytes after the last whole block",
         {{"base.mul", outsideTheEntries}, {"other.mul", resized(outsideTheEntries, AnimLayout::ClassicSize + 4)}},
         diffOf("base.mul", "other.mul"),
         "",
         1,
         EmptyPatch,
         {"the bytes after the last whole block differ" + HeadersNote},
         {}},
        {"diff of a base longer by a block of entries, the rest equal",
         {{"base.mul", baseLonger}, {"other.mul", Classic}},
         diffOf("base.mul", "other.mul"),
         "",
         1,
         EmptyPatch,
         {"<other.mul> ends at entry 3FFF: the patch leaves out 2 entries of <base.mul> past it: 4001 and 4005"},
         {}},
        {"diff of an other longer by a block of entries",
         {{"base.mul", Classic}, {"other.mul", withFrames(baseLonger, 0x4005, 0, 0, {0, 0})}},
         diffOf("base.mul", "other.mul"),
         "",
         1,
         writeAnimPatch({{{0x4001, entryOf(1, 1, {}), {}}}}),
         {"<base.mul> ends at entry 3FFF: the patch's entry past it cannot be applied to it"},
         {}},

        {"apply from standard input",
         {{"animdata.mul", Brazier}},
         applyOf("-", "animdata.mul"),
         BrazierPatchText,
         0,
         "changed 0E31\n<animdata.mul>: 1 of 1 entries changed\n",
         {},
         {{"animdata.mul", BrazierChanged}}},
        {"apply --dry-run writes nothing",
         {{"animdata.mul", Brazier}, {"patch.json", bytesOf(BrazierPatchText)}},
         applyOf("patch.json", "animdata.mul", true),
         "",
         0,
         "would change 0E31\n<animdata.mul>: 1 of 1 entries would change; nothing written\n",
         {},
         {}},
        {"apply to a short file writes the whole table",
         {{"short.mul", shortFile}, {"patch.json", bytesOf(BrazierPatchText)}},
         applyOf("patch.json", "short.mul"),
         "",
         0,
         "changed 0E31\n<short.mul>: 1 of 1 entries changed\n",
         {"<short.mul> held 1000 bytes; it now holds the whole table of 1122304"},
         {{"short.mul", BrazierChanged}}},
        {"apply --dry-run to a short file",
         {{"short.mul", shortFile}, {"patch.json", bytesOf(BrazierPatchText)}},
         applyOf("patch.json", "short.mul", true),
         "",
         0,
         "would change 0E31\n<short.mul>: 1 of 1 entries would change; nothing written\n",
         {"<short.mul> holds 1000 bytes; applying the patch would make it the whole table of 1122304"},
         {}},
        {"apply of a patch with a NUL and more after it",
         {{"animdata.mul", Brazier}, {"patch.json", bytesOf(BrazierPatchText + std::string("\0\xFF{}", 4))}},
         applyOf("patch.json", "animdata.mul"),
         "",
         2,
         "",
         {"<patch.json>: it is not JSON (line 2, column 1): byte 175 is a NUL byte, which no text holds"},
         {}},
        {"apply of a patch in UTF-16",
         {{"animdata.mul", Brazier}, {"patch.json", utf16}},
         applyOf("patch.json", "animdata.mul"),
         "",
         2,
         "",
         {"<patch.json>: it is UTF-16 text, as Windows PowerShell 5.1 writes with >, but a patch is UTF-8: in "
          "PowerShell, write it with | Out-File -Encoding utf8 FILE"},
         {}},
        {"apply of standard input that is no patch",
         {{"animdata.mul", Brazier}},
         applyOf("-", "animdata.mul"),
         "brazier",
         2,
         "",
         {"standard input: it is not JSON (line 1, column 1)"},
         {}},
    };
}

// cases() runs once here, and each row becomes a test of its own, named from its what.
INSTANTIATE_TEST_SUITE_P(Table, Commands, ::testing::ValuesIn(cases()), test::NameFromWhat{});

// diff finds a difference exactly where the dumps, which git shows, differ,
// and never says 1 without a word or an entry.
TEST(DiffAndDump, AgreeOnWhatDiffers)
{
    // Files that differ in one entry, a header, their length, a block of entries past 3FFF, or the
    // tail after the last whole block, so that each kind of difference meets every other.
    const std::vector<Bytes> files = {
        Classic,
        Brazier,
        BrazierChanged,
        resized(Brazier, 1000), // shorter than the table
        withByte(Brazier, 548, 1),
        resized(Brazier, AnimLayout::ClassicSize + Block),
        withFrames(resized(Brazier, AnimLayout::ClassicSize + Block), 0x4003, 1, 1, {}),
        withByte(resized(Brazier, AnimLayout::ClassicSize + Block), AnimLayout::ClassicSize, 1),
        resized(Brazier, AnimLayout::ClassicSize + 3),
        withByte(resized(Brazier, AnimLayout::ClassicSize + 3), AnimLayout::ClassicSize + 2, 1),
    };
    const Folder folder;
    std::istringstream noInput;
    std::vector<std::string> dumps;
    for (std::size_t i = 0; i < files.size(); ++i) {
        test::writeBytes(folder[std::to_string(i)], files[i]);
        // Each file's dump is taken once, with no standard input, to judge every pair by.
        dumps.push_back(cli::dump(folder[std::to_string(i)], std::nullopt, noInput).output);
    }
    // Every ordered pair, each file against itself included, so diff must agree with the dumps in
    // both directions.
    for (std::size_t a = 0; a < files.size(); ++a)
        for (std::size_t b = 0; b < files.size(); ++b) {
            SCOPED_TRACE(std::to_string(a) + " against " + std::to_string(b));
            const Outcome outcome = cli::diff(folder[std::to_string(a)], folder[std::to_string(b)], std::nullopt);
            // Exit 1 exactly when the two dumps differ, and 0 when they are the same.
            EXPECT_EQ(outcome.exitCode, dumps[a] == dumps[b] ? 0 : 1);
            if (outcome.exitCode == 0)
                EXPECT_TRUE(outcome.messages.empty());
            else
                EXPECT_TRUE(outcome.output != EmptyPatch || !outcome.messages.empty());
        }
}

// Standard input is read only up to what a file of its kind may hold.
TEST(StandardInput, LongerThanAFileMayBeIsRefused)
{
    const Folder folder;
    test::writeBytes(folder["animdata.mul"], Brazier);
    // Each case gives one byte more than its limit, the least input that must be refused.
    const struct {
        Command command;
        std::size_t size;
        std::string message;
    } cases[] = {
        {dumpOf("-"), AnimLayout::LongestSize + 1,
         "Cannot load file standard input: it holds more than the 4489763 bytes of the longest animation table"},
        {applyOf("-", "animdata.mul"), MaxPatchBytes + 1,
         "standard input: it holds more than the 67108864 bytes that a patch may hold"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Spaces fill the stream; only its length matters, since the one message expected is about
        // the size.
        std::istringstream input(std::string(c.size, ' '));
        const Outcome outcome = c.command(folder, input);
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_EQ(outcome.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(outcome.output, "");
    }
    // The apply that was refused at standard input left animdata.mul untouched.
    EXPECT_EQ(test::readBytes(folder["animdata.mul"]), Brazier);
}

} // namespace
} // namespace cadrelle
