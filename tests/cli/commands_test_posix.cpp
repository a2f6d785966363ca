// What the commands say when a file cannot be used, with the system's reason
// in its own words, and that a dry run leaves the file itself alone.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include <sys/file.h>
#include <sys/stat.h>

#include "cli/commands.h"
#include "data/anim_patch.h"
#include "support/bound_by_permissions.h"
#include "support/child_process.h"
#include "support/game_file_layouts.h"
#include "support/temp_dir.h"

namespace cadrelle {
namespace {

namespace fs = std::filesystem;
using test::AnimLayout;
using test::Bytes;

// One entry for 0E31 that, applied to the zeroed classic files here, changes exactly that entry,
// as the dry run's output below expects.
const std::string Patch = writeAnimPatch({{{0x0E31, AnimEntry{{0, 1, 2}, 0, 3, 4, 0}, {}}}});

TEST(CommandErrors, GiveTheSystemsReason)
{
    const test::TempDir dir;
    const std::string animData = dir.file("animdata.mul"), patch = dir.file("patch.json");
    test::writeBytes(animData, Bytes(AnimLayout::ClassicSize, 0));
    test::writeBytes(patch, Bytes(Patch.begin(), Patch.end()));
    const std::string unreadable = dir.file("unreadable.mul"), readOnly = dir.file("read-only.mul");
    test::writeBytes(unreadable, Bytes(AnimLayout::ClassicSize, 0));
    test::writeBytes(readOnly, Bytes(AnimLayout::ClassicSize, 0));
    // No permission bits at all, so the file cannot be opened to read.
    fs::permissions(unreadable, fs::perms::none);
    // Readable but not writable by its owner, so apply can load it but is refused when it comes to
    // write.
    fs::permissions(readOnly, fs::perms::owner_read);
    const std::string fifo = dir.file("fifo.mul"), locked = dir.file("locked.mul");
    // A named pipe: opening one to read waits for a writer, so the command has to refuse it as not
    // a regular file rather than wait.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    test::writeBytes(locked, Bytes(AnimLayout::ClassicSize, 0));
    // A shared lock taken for the test and held until lock goes out of scope at the end; even a
    // dump, which only reads, is expected to be refused.
    const test::ForeignLock lock(locked, LOCK_SH);
    // Without the lock, the locked case would test nothing, so the test stops here.
    ASSERT_TRUE(lock.held());

    std::istringstream noInput;
    const struct {
        const char* what;
        std::function<cli::Outcome()> command;
        std::string message;
    } cases[] = {
        {"a missing file", [&] { return cli::dump(dir.file("missing.mul"), std::nullopt, noInput); },
         "Cannot open file " + dir.file("missing.mul") + ": No such file or directory"},
        {"a folder", [&] { return cli::diff(animData, dir.path(), std::nullopt); },
         "Cannot open file " + dir.path().string() + ": Is a directory"},
        {"a FIFO", [&] { return cli::apply(fifo, animData, false, noInput); },
         "Cannot open file " + fifo + ": Not a regular file"},
        {"a file without read permission", [&] { return cli::dump(unreadable, std::nullopt, noInput); },
         "Cannot open file " + unreadable + ": Permission denied"},
        {"a file that may not be written", [&] { return cli::apply(patch, readOnly, false, noInput); },
         "Cannot create file " + readOnly + ": Permission denied"},
        {"a file that another program holds", [&] { return cli::dump(locked, std::nullopt, noInput); },
         "Cannot open file " + locked + ": Another program holds it locked"},
    };
    const test::BoundByPermissions bound; // as root, too
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const cli::Outcome outcome = c.command();
        // Every refusal exits 2, gives exactly one message carrying the system's reason, and
        // prints nothing.
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_EQ(outcome.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(outcome.output, "");
    }
}

TEST(DryRun, LeavesTheFileItselfAlone)
{
    const test::TempDir dir;
    const std::string animData = dir.file("animdata.mul"), patch = dir.file("patch.json");
    test::writeBytes(animData, Bytes(AnimLayout::ClassicSize, 0));
    test::writeBytes(patch, Bytes(Patch.begin(), Patch.end()));
    // Set two hours back, so that any write by the dry run would show as a new time.
    fs::last_write_time(animData, fs::file_time_type::clock::now() - std::chrono::hours(2));
    struct stat before {};
    ASSERT_EQ(::stat(animData.c_str(), &before), 0);

    std::istringstream noInput;
    EXPECT_EQ(cli::apply(patch, animData, true, noInput).output,
              "would change 0E31\n" + animData + ": 1 of 1 entries would change; nothing written\n");
    struct stat after {};
    ASSERT_EQ(::stat(animData.c_str(), &after), 0);
    // The same inode rules out a file written anew and renamed over the old one, which a byte
    // check would miss.
    EXPECT_EQ(after.st_ino, before.st_ino);
    // Seconds and nanoseconds together make up the whole stored time.
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
}

} // namespace
} // namespace cadrelle
