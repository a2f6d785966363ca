// cadrelle-cli check run as a process: its lines, its count line, and the
// exit codes that a CI or a pre-commit hook goes by.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "cli/cli_fixture.h"
#include "data/art/writer/art_picture_writer.h"
#include "data/art/writer/mul_art_writer.h"
#include "support/param_name.h"

namespace cadrelle {
namespace {

namespace fs = std::filesystem;
using test::AnimLayout;
using test::Bytes;
using test::ClassicTiles;
using test::Cli;
using test::missingFileReason;
using test::ProgramRun;
using test::setFrames;

// Classic files in the test's folder: animdata.mul with the entries given,
// tiledata.mul naming a few items with the Animation flag on all but 0E40, and
// art with a picture for every item from 0E00 to 0E3F but 0E34, and from 3FF0
// to 4000.
class CliCheck : public Cli {
protected:
    CliCheck()
    {
        Bytes tileData(ClassicTiles.classicAreaSize(), 0);
        for (const auto& [item, name] : std::map<int, std::string>{
                 {0x0E31, "brazier"}, {0x0E32, "caf\xE9 lamp"}, {0x0E40, "torch"}, {0x3FFF, "last"}}) {
            const std::size_t record = ClassicTiles.recordOffset(static_cast<std::size_t>(item));
            std::copy(name.begin(), name.end(), tileData.begin() + static_cast<std::ptrdiff_t>(record + 17));
            if (item != 0x0E40)
                tileData[record + 3] = 0x01;
        }
        tileData_ = file("tiledata.mul", tileData);
        std::map<int, Bytes> pictures;
        for (int item = 0x0E00; item < 0x0E40; ++item)
            if (item != 0x0E34)
                pictures[item] = encodeArtPicture(ArtPicture{1, 1, {0xFF000000}});
        for (int item = 0x3FF0; item <= 0x4000; ++item)
            pictures[item] = encodeArtPicture(ArtPicture{1, 1, {0xFF000000}});
        fs::create_directory(dir_.path() / "art");
        writeMulArt(dir_.path() / "art", pictures);
    }

    std::string animData(const std::vector<std::pair<int, std::vector<int>>>& animated)
    {
        Bytes bytes(AnimLayout::ClassicSize, 0);
        for (const auto& [entry, frames] : animated)
            setFrames(bytes, entry, static_cast<int>(frames.size()), 2, frames);
        return file("animdata.mul", bytes);
    }

    std::string art() const { return test::utf8Of(dir_.path() / "art"); }

    std::string tileData_;
};

TEST_F(CliCheck, PrintsEachFindingByEntryThenTheCounts)
{
    const std::string checked =
        animData({{0x3FFF, {0, 1}}, {0x0E31, {0, 1, 2, 3}}, {0x0E40, {0, -1}}, {0x0E32, {0, 1, -2, 200 - 256}}});
    const ProgramRun result = run({"check", checked, "--names", tileData_, "--art", art()});
    EXPECT_EQ(result.exitCode, 1) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, "0E31 brazier: problem: frame 3 shows item 0E34, which has no picture\n"
                          "0E32 caf\xC3\xA9 lamp: problem: frame 3 shows item 0DFA, which has no picture\n"
                          "0E40 torch: warning: its item has no Animation flag in tiledata.mul: clients that go by the "
                          "flag show the item still\n"
                          "0E40 torch: problem: frame 0 shows item 0E40, which has no picture\n"
                          "3FFF last: note: frame 1 shows item 4000, past the last item of tiledata.mul, 3FFF\n"
                          "3 problems, 1 warning, 1 note in 4 animated entries\n");
}

TEST_F(CliCheck, SaysWhatItLeftOutWithoutNamesAndArt)
{
    Bytes bytes(AnimLayout::ClassicSize, 0);
    setFrames(bytes, 0x0E31, 70, 1, {});
    const ProgramRun result = run({"check", file("animdata.mul", bytes)});
    EXPECT_EQ(result.exitCode, 1) << result.err;
    EXPECT_EQ(result.out, "0E31: problem: FrameCount is 70, above the 64 frames that an entry holds\n"
                          "1 problem, 0 warnings in 1 animated entry\n"
                          "without tiledata.mul, items without the Animation flag and frames past its last item are "
                          "not looked for\n"
                          "without art, frames whose item has no picture are not looked for\n");
}

struct ExitCase {
    const char* what;
    std::vector<std::pair<int, std::vector<int>>> animated;
    bool strict;
    int exitCode;
};

void PrintTo(const ExitCase& c, std::ostream* out)
{
    *out << c.what;
}

class CliCheckExit : public CliCheck, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(CliCheckExit, Exits1ForAProblemAndForAWarningOnlyWhenStrict)
{
    std::vector<std::string> arguments{"check", animData(GetParam().animated), "--names", tileData_, "--art", art()};
    if (GetParam().strict)
        arguments.emplace_back("--strict");
    const ProgramRun result = run(arguments);
    EXPECT_EQ(result.exitCode, GetParam().exitCode) << result.out << result.err;
    EXPECT_EQ(result.err, "");
}

INSTANTIATE_TEST_SUITE_P(Findings, CliCheckExit,
                         ::testing::Values(ExitCase{"nothing animated", {}, true, 0},
                                           ExitCase{"all well", {{0x0E31, {0, 1, 2}}}, true, 0},
                                           ExitCase{"a warning", {{0x0E40, {-1}}}, false, 0},
                                           ExitCase{"a warning, strict", {{0x0E40, {-1}}}, true, 1},
                                           ExitCase{"a note, strict", {{0x3FFF, {1}}}, true, 0},
                                           ExitCase{"a problem", {{0x0E31, {0, 1, 2, 3}}}, false, 1},
                                           ExitCase{"a problem, strict", {{0x0E31, {0, 1, 2, 3}}}, true, 1}),
                         test::NameFromWhat());

TEST_F(CliCheck, Exits2ForTroubleNamingTheFile)
{
    const std::string checked = animData({{0x0E31, {0, 1, 2, 3}}});
    const std::string missing = dir_.file("missing.mul");
    const std::string noArt = test::utf8Of(dir_.path());
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"check", missing}, "cadrelle-cli: Cannot open file " + missing + ": " + missingFileReason() + "\n"},
        {{"check", checked, "--names", missing},
         "cadrelle-cli: Cannot open file " + missing + ": " + missingFileReason() + "\n"},
        {{"check", checked, "--art", noArt},
         "cadrelle-cli: no art in " + noArt + ": it holds neither artLegacyMUL.uop nor artidx.mul with art.mul\n"},
    };
    for (const auto& [arguments, err] : cases) {
        const ProgramRun result = run(arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments.back();
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, err);
    }
}

} // namespace
} // namespace cadrelle
