// The sample files that `make run` writes show a newcomer both kinds of
// finding that a modder meets most: an item without the Animation flag and
// a frame without a picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cli/cli_fixture.h"

namespace cadrelle {
namespace {

using test::Cli;
using test::ProgramRun;

const std::string Findings =
    "0FAC fire pit: warning: its item has no Animation flag in tiledata.mul: clients that go by the flag show the "
    "item still\n"
    "197A forge: problem: frame 3 shows item 197D, which has no picture\n";

class CliSamples : public Cli {
protected:
    void SetUp() override
    {
        const ProgramRun made = test::runProgram(CADRELLE_MAKE_SAMPLES, {test::utf8Of(samples_)}, dir_.path());
        ASSERT_EQ(made.exitCode, 0) << made.err;
    }

    ProgramRun check(const std::string& folder)
    {
        const std::string at = test::utf8Of(samples_ / folder);
        return run({"check", at + "/animdata.mul", "--names", at + "/tiledata.mul", "--art", at});
    }

    std::filesystem::path samples_ = dir_.path() / "samples";
};

TEST_F(CliSamples, ShowAnItemWithoutTheFlagAndAFrameWithoutAPicture)
{
    const ProgramRun classic = check("");
    EXPECT_EQ(classic.exitCode, 1) << classic.err;
    EXPECT_EQ(classic.out, Findings + "1 problem, 1 warning in 8 animated entries\n");
    const ProgramRun newer = check("newer client");
    EXPECT_EQ(newer.exitCode, 1) << newer.err;
    EXPECT_EQ(newer.out, Findings + "1 problem, 1 warning in 11 animated entries\n");
}

} // namespace
} // namespace cadrelle
