// `cadrelle-cli gif` run as a process: what it writes, its exit codes, and
// that a refusal writes nothing, neither a new file nor over an old one. What
// the GIF holds is the window's export, tested with the window.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/run_program.h"
#include "data/art/writer/art_picture_writer.h"
#include "data/art/writer/hues_writer.h"
#include "data/art/writer/mul_art_writer.h"
#include "support/game_file_layouts.h"
#include "support/param_name.h"
#include "support/temp_dir.h"

namespace cadrelle {
namespace {

namespace fs = std::filesystem;
using test::AnimLayout;
using test::Bytes;

constexpr std::size_t Entry = 0x0A0F;

std::string utf8Of(const fs::path& path)
{
    const std::u8string text = path.u8string();
    return {reinterpret_cast<const char*>(text.data()), text.size()};
}

// An entry of three frames, each item a square of a colour of its own.
Bytes animData()
{
    Bytes file(AnimLayout::ClassicSize, 0);
    const std::size_t at = AnimLayout::entryOffset(Entry);
    file[at] = 0;
    file[at + 1] = 1;
    file[at + 2] = 2;
    file[at + AnimLayout::FrameCountAt] = 3;
    file[at + AnimLayout::FrameIntervalAt] = 4;
    return file;
}

std::map<int, Bytes> squares()
{
    std::map<int, Bytes> art;
    for (int step = 0; step < 3; ++step) {
        const std::uint32_t grey = 0xFF000000u | 0x404040u * static_cast<std::uint32_t>(step + 1);
        art[static_cast<int>(Entry) + step] =
            encodeArtPicture({6, 4 + step, std::vector<std::uint32_t>(static_cast<std::size_t>(6 * (4 + step)), grey)});
    }
    return art;
}

class CliGif : public ::testing::Test {
protected:
    CliGif()
    {
        fs::create_directories(art);
        test::writeBytes(files / "animdata.mul", animData());
        writeMulArt(art, squares());
        writeHues(art, std::vector<Hue>(3));
        fs::create_directory(files / "empty");
        fs::create_directory(files / "unhued");
        writeMulArt(files / "unhued", squares());
    }

    test::ProgramRun run(std::vector<std::string> arguments)
    {
        for (std::string& argument : arguments)
            if (argument.starts_with('@'))
                argument = utf8Of(files / argument.substr(1));
        return test::runProgram(test::cliProgram(), arguments, dir.path());
    }

    test::TempDir dir; // the program's output goes here
    const fs::path files = dir.path() / "files";
    const fs::path art = files / "art";
    const fs::path output = files / "out.gif";
};

TEST_F(CliGif, WritesTheEntrysFramesAsAGif)
{
    const test::ProgramRun result =
        run({"gif", "@animdata.mul", "a0f", "--art", "@art", "--zoom", "3", "--hue", "2", "-o", "@out.gif"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, utf8Of(output) + ": 3 frames of 18 x 18 pixels\n");
    const Bytes written = test::readBytes(output);
    ASSERT_GE(written.size(), 6u);
    EXPECT_EQ(std::string(written.begin(), written.begin() + 6), "GIF89a");
}

struct RefusalCase {
    const char* what;
    std::vector<std::string> arguments; // "@name" for a file of the test's folder
    const char* message;                // in standard error
};

class CliGifRefusal : public CliGif, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(CliGifRefusal, Exits2AndWritesNothing)
{
    const Bytes before = {'o', 'l', 'd'};
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "over an existing file" : "a new file");
        if (existing)
            test::writeBytes(output, before);
        const std::vector<std::string> entries = test::folderEntries(files);
        const test::ProgramRun result = run(GetParam().arguments);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_NE(result.err.find(GetParam().message), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "");
        if (existing) {
            EXPECT_EQ(test::readBytes(output), before);
        } else {
            EXPECT_FALSE(fs::exists(output));
        }
        EXPECT_EQ(test::folderEntries(files), entries) << "no file left behind";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, CliGifRefusal,
    ::testing::Values(
        RefusalCase{"no entry number",
                    {"gif", "@animdata.mul", "A0G", "--art", "@art", "-o", "@out.gif"},
                    "'A0G' is not an entry number"},
        RefusalCase{"an entry past the table",
                    {"gif", "@animdata.mul", "4000", "--art", "@art", "-o", "@out.gif"},
                    "entry 4000 is past the last entry of"},
        RefusalCase{
            "no art in the folder", {"gif", "@animdata.mul", "A0F", "--art", "@empty", "-o", "@out.gif"}, "no art in"},
        RefusalCase{"a hue without hues.mul",
                    {"gif", "@animdata.mul", "A0F", "--art", "@unhued", "--hue", "1", "-o", "@out.gif"},
                    "Cannot open file"},
        RefusalCase{"a hue past the file's last",
                    {"gif", "@animdata.mul", "A0F", "--art", "@art", "--hue", "9", "-o", "@out.gif"},
                    "has no hue 9: it holds hues 1 to 8"},
        RefusalCase{"a missing animdata.mul",
                    {"gif", "@missing.mul", "A0F", "--art", "@art", "-o", "@out.gif"},
                    "Cannot open file"},
        RefusalCase{"a zoom past 4",
                    {"gif", "@animdata.mul", "A0F", "--art", "@art", "--zoom", "5", "-o", "@out.gif"},
                    "--zoom"},
        RefusalCase{"an unknown ground",
                    {"gif", "@animdata.mul", "A0F", "--art", "@art", "--background", "blue", "-o", "@out.gif"},
                    "--background"},
        RefusalCase{"no output", {"gif", "@animdata.mul", "A0F", "--art", "@art"}, "-o"}),
    test::NameFromWhat());

TEST_F(CliGif, AnUnwritablePathExits2)
{
    const test::ProgramRun result =
        run({"gif", "@animdata.mul", "A0F", "--art", "@art", "-o", "@no such folder/out.gif"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find("Cannot create file"), std::string::npos) << result.err;
    EXPECT_FALSE(fs::exists(files / "no such folder"));
}

} // namespace
} // namespace cadrelle
