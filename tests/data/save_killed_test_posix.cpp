// A Save killed at any moment: the file holds the old content or the new one.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <iterator>
#include <memory>
#include <random>
#include <regex>
#include <set>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "data/anim_data_file.h"
#include "support/temp_dir.h"

namespace cadrelle {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using test::Bytes;
using test::TempDir;

constexpr int Rounds = 200;
constexpr auto TimeForRounds = 10s;
// Past those, rounds go on until each outcome has been seen, up to this bound:
// on a busy machine a kill lands where it lands.
constexpr auto TimeLimit = 30s;
constexpr std::size_t StaleFilesKept = 8;

std::unique_ptr<AnimTable> tableHolding(const Bytes& content, const TempDir& scratch, AnimDataFile& file)
{
    const std::string source = scratch.file("source.mul");
    test::writeBytes(source, content);
    auto table = std::make_unique<AnimTable>();
    file.read(source, *table);
    return table;
}

// Every name in the folder beside the file itself.
std::set<std::string> strayFiles(const fs::path& folder)
{
    std::set<std::string> names;
    for (const std::string& name : test::folderEntries(folder))
        if (name != "animdata.mul")
            names.insert(name);
    return names;
}

// Saves the two tables by turns until it is killed; writes one byte once it
// runs and one after each save.
[[noreturn]] void saveByTurns(const std::string& path, const AnimTable& first, const AnimTable& second, int ready)
{
    AnimDataFile file;
    const char running = 'r', saved = 's';
    (void)::write(ready, &running, 1);
    try {
        for (;;) {
            file.write(path, first);
            (void)::write(ready, &saved, 1);
            file.write(path, second);
            (void)::write(ready, &saved, 1);
        }
    } catch (...) {
        ::_exit(1);
    }
}

Clock::duration timeOfOneSave(const std::string& path, const AnimTable& table)
{
    AnimDataFile file;
    const auto start = Clock::now();
    for (int save = 0; save < 4; ++save)
        file.write(path, table);
    return (Clock::now() - start) / 4;
}

struct Tally {
    int rounds = 0, old = 0, fresh = 0, leftStaleFiles = 0;
    bool sawEachOutcome() const { return old > 0 && fresh > 0 && leftStaleFiles > 0; }
};

TEST(SaveKilled, LeavesTheOldOrTheNewContentNeverAMix)
{
    TempDir dir, scratch;
    const std::string path = dir.file("animdata.mul");
    // The new content is longer, so a cut shows in the length as well.
    const Bytes old = test::patternBytes(ClassicFileSize, 1);
    const Bytes fresh = test::patternBytes(ClassicFileSize + 8192, 2);
    AnimDataFile file;
    const auto oldTable = tableHolding(old, scratch, file);
    const auto freshTable = tableHolding(fresh, scratch, file);
    const Clock::duration save = timeOfOneSave(path, *oldTable);

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<Clock::rep> delay(0, 3 * save.count());
    const std::regex temporaryName(R"(\.animdata\.mul\.[A-Za-z0-9]{6})");
    Tally tally;
    bool fileIsOld = true;
    const auto start = Clock::now();
    const auto goOn = [&] {
        const auto spent = Clock::now() - start;
        if (!tally.sawEachOutcome())
            return spent < TimeLimit;
        return tally.rounds < Rounds && spent < TimeForRounds;
    };
    for (; goOn(); ++tally.rounds) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // Each round starts with a save that changes the file.
        if (child == 0 && fileIsOld)
            saveByTurns(path, *freshTable, *oldTable, ready[1]);
        if (child == 0)
            saveByTurns(path, *oldTable, *freshTable, ready[1]);
        ::close(ready[1]);
        char running = 0;
        ASSERT_EQ(::read(ready[0], &running, 1), 1);
        // Every other round waits for the first save to end, so that some kills
        // find the file changed however slowly the child is scheduled.
        char saved = 0;
        const bool waited = tally.rounds % 2 == 1;
        const bool firstSaveEnded = waited && ::read(ready[0], &saved, 1) == 1;
        std::this_thread::sleep_for(Clock::duration(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // Closed only now: a child writing into a pipe nobody reads would die of it.
        ::close(ready[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself in round " << tally.rounds;
        ASSERT_EQ(firstSaveEnded, waited) << "the saving child ended before its first save";

        const Bytes now = test::readBytes(path);
        ASSERT_TRUE(now == old || now == fresh) << "round " << tally.rounds << " left " << now.size() << " bytes";
        fileIsOld = now == old;
        ++(fileIsOld ? tally.old : tally.fresh);
        const std::set<std::string> strays = strayFiles(dir.path());
        for (const std::string& name : strays)
            ASSERT_TRUE(std::regex_match(name, temporaryName)) << name;
        // Thinned out only so that the disk does not fill; one stays for the next saves.
        if (strays.size() > StaleFilesKept)
            for (auto name = std::next(strays.begin()); name != strays.end(); ++name)
                fs::remove(dir.path() / *name);
        tally.leftStaleFiles += strays.empty() ? 0 : 1;
    }
    EXPECT_GE(tally.rounds, 20);
    // Kills that found the file each way, and kills in the middle of a save.
    EXPECT_GT(tally.old, 0);
    EXPECT_GT(tally.fresh, 0);
    EXPECT_GT(tally.leftStaleFiles, 0);

    // A killed save cannot clean up after itself. What it leaves is in no
    // way read, and the next save neither trips over it nor removes it.
    const std::set<std::string> stale = strayFiles(dir.path());
    ASSERT_FALSE(stale.empty());
    file.write(path, *freshTable);
    EXPECT_EQ(test::readBytes(path), fresh);
    EXPECT_EQ(strayFiles(dir.path()), stale);
}

} // namespace
} // namespace cadrelle
