// cadrelle-cli set on a file it can read but not write: a read-only mount,
// which holds even root back.
#include <gtest/gtest.h>

#include "cli/cli_fixture.h"
#include "support/read_only_bind.h"

namespace cadrelle {
namespace {

using test::Cli;

TEST_F(Cli, SetOfAFileThatCannotBeWrittenExits2AndLeavesItAsItWas)
{
    const test::Bytes original = test::shardFile();
    const std::string animData = file("animdata.mul", original);
    const test::ReadOnlyBind readOnly(animData);
    if (readOnly.needsRoot())
        GTEST_SKIP() << "a read-only bind mount needs root";
    ASSERT_TRUE(readOnly.mounted()) << readOnly.refusal();

    const test::ProgramRun result = run({"set", animData, "0E31", "--frames", "0-14"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "cadrelle-cli: Cannot create file " + animData + ": Read-only file system\n");
    EXPECT_EQ(test::readBytes(test::pathOf(animData)), original);
}

} // namespace
} // namespace cadrelle
