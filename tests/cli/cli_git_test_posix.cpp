// `git diff` through cadrelle-cli dump as the textconv of animdata.mul, set
// up by the two lines the README gives, in a scratch repository that reads
// none of the user's or the system's git settings.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_fixture.h"
#include "cli/run_program.h"
#include "support/game_file_layouts.h"
#include "support/temp_dir.h"

namespace cadrelle {
namespace {

namespace fs = std::filesystem;
using test::AnimLayout;
namespace fs = std::filesystem;
using test::Bytes;
using test::ProgramRun;
using test::TempDir;

fs::path gitOnPath()
{
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');)
        if (!folder.empty() && fs::exists(fs::path(folder) / "git"))
            return fs::path(folder) / "git";
    return {};
}

void setEntry(Bytes& file, int entry, int count, int interval)
{
    const std::size_t at = AnimLayout::entryOffset(static_cast<std::size_t>(entry));
    for (int frame = 0; frame < count; ++frame)
        file[at + static_cast<std::size_t>(frame)] = static_cast<std::uint8_t>(frame);
    file[at + AnimLayout::FrameCountAt] = static_cast<std::uint8_t>(count);
    file[at + AnimLayout::FrameIntervalAt] = static_cast<std::uint8_t>(interval);
}

class GitTextconv : public ::testing::Test {
protected:
    void SetUp() override
    {
        git_ = gitOnPath();
        if (git_.empty())
            GTEST_SKIP() << "git is not installed, so git diff cannot be tried";
        fs::create_directory(repo_);
        fs::create_directory(home_);
        git({"init", "-q"});
    }

    ProgramRun git(std::vector<std::string> arguments)
    {
        arguments.insert(arguments.begin(), {"-C", repo_.string()});
        const char* searched = std::getenv("PATH");
        const std::string path =
            test::cliProgram().parent_path().string() + ":" + (searched ? searched : "/usr/bin:/bin");
        ProgramRun result =
            test::runProgram(git_, arguments, dir_.path(),
                             {"HOME=" + home_.string(), "XDG_CONFIG_HOME=" + home_.string(), "GIT_CONFIG_NOSYSTEM=1",
                              "GIT_CONFIG_GLOBAL=/dev/null", "GIT_AUTHOR_NAME=Tester",
                              "GIT_AUTHOR_EMAIL=tester@example.org", "GIT_COMMITTER_NAME=Tester",
                              "GIT_COMMITTER_EMAIL=tester@example.org", "GIT_PAGER=cat", "LC_ALL=C", "PATH=" + path});
        EXPECT_EQ(result.exitCode, 0) << "git " << arguments[2] << ": " << result.err;
        return result;
    }

    TempDir dir_;
    fs::path repo_ = dir_.path() / "shard";
    fs::path home_ = dir_.path() / "home";
    fs::path git_;
};

// The lines of a diff that remove or add a line, without the headers of the two files.
std::vector<std::string> changedLines(const std::string& diff)
{
    std::vector<std::string> lines;
    std::stringstream text(diff);
    for (std::string line; std::getline(text, line);)
        if ((line.starts_with('-') || line.starts_with('+')) && !line.starts_with("---") && !line.starts_with("+++"))
            lines.push_back(line);
    return lines;
}

// The names come from the repository's tiledata.mul, wherever in it git is run.
TEST_F(GitTextconv, GitDiffShowsEachChangedEntryAndHeaderAsOneChangedLine)
{
    const std::string attributes = "animdata.mul diff=animdata\n";
    test::writeBytes(repo_ / ".gitattributes", Bytes(attributes.begin(), attributes.end()));
    git({"config", "diff.animdata.textconv", "cadrelle-cli dump --names tiledata.mul"});
    test::writeBytes(repo_ / "tiledata.mul", test::tileDataWithNames({{0x0E31, "brazier"}}));
    fs::create_directory(repo_ / "notes");
    Bytes file(AnimLayout::ClassicSize, 0);
    setEntry(file, 0x0E31, 3, 4);
    setEntry(file, 0x1A8C, 4, 3);
    test::writeBytes(repo_ / "animdata.mul", file);
    git({"add", "."});
    git({"commit", "-q", "-m", "a shard's animations"});

    setEntry(file, 0x0E31, 5, 4);
    setEntry(file, 0x2000, 2, 1);
    file[548] = 1; // byte 549: the header of block 1
    test::writeBytes(repo_ / "animdata.mul", file);
    for (const std::vector<std::string>& where : {std::vector<std::string>{}, {"-C", "notes"}}) {
        std::vector<std::string> arguments = where;
        arguments.push_back("diff");
        const ProgramRun diff = git(arguments);
        EXPECT_EQ(
            changedLines(diff.out),
            (std::vector<std::string>{"-0E31 \"brazier\" count 3 interval 4 frames 0 1 2", "+block 0001 header 1 0 0 0",
                                      "+0E31 \"brazier\" count 5 interval 4 frames 0 1 2 3 4",
                                      "+2000 \"\" count 2 interval 1 frames 0 1"}))
            << diff.out << diff.err;
    }
}

} // namespace
} // namespace cadrelle
