// Save's writing of tiledata.mul failing part way, through the file
// operations that tests swap.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "data/item_flag_writer.h"
#include "data/item_name_reader.h"
#include "platform/errors.h"
#include "platform/file_ops_posix.h"
#include "support/game_file_layouts.h"
#include "support/injected_file_ops.h"
#include "support/param_name.h"
#include "support/temp_dir.h"

namespace cadrelle {
namespace {

namespace fs = std::filesystem;
using detail::PosixFileOps;
using test::Bytes;

// Matches pwrite's signature. Setting errno to ENOSPC before returning -1 makes the reason "No
// space left on device", the standard text for that errno.
ssize_t failToWrite(int, const void*, size_t, off_t)
{
    errno = ENOSPC;
    return -1;
}

// The same for fsync with EIO, whose text is "Input/output error".
int failToSync(int)
{
    errno = EIO;
    return -1;
}

struct FaultCase {
    const char* what;
    // Replaces one operation in the given set of file operations.
    void (*inject)(PosixFileOps& ops);
    const char* reason;
};

// gtest prints a parameter through PrintTo, so failures show only the description.
void PrintTo(const FaultCase& c, std::ostream* out)
{
    *out << c.what;
}

class FlagSaveFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FlagSaveFault, LeavesTiledataAsItWasAndNamesIt)
{
    test::TempDir dir;
    const fs::path path = dir.path() / "tiledata.mul";
    const Bytes original = test::patternBytes(test::ClassicTiles.classicAreaSize(), 9);
    test::writeBytes(path, original);
    auto names = std::make_unique<ItemNameTable>();
    ItemNameReader().read(path, *names);
    // Sets the Animation flag of 0x0E31 to the opposite of what was read, so Save has a change to
    // write.
    names->setFlag(0x0E31, ItemFlag::Animation, (names->flags(0x0E31) & ItemFlag::Animation) == 0);
    {
        // Kept inside the block so that the checks below run after this object is gone.
        const test::InjectedFileOps fault(GetParam().inject);
        try {
            writeChangedFlags(path, *names);
            FAIL() << "no error";
        } catch (const FileError& error) {
            EXPECT_EQ(error.message(), "Cannot write file " + path.string() + ": " + GetParam().reason);
        }
    }
    // After the failure the file keeps its bytes, and the folder holds no other file. The change
    // is still pending, so the later write returns true.
    EXPECT_EQ(test::readBytes(path), original);
    EXPECT_EQ(test::folderEntries(dir.path()), std::vector<std::string>{"tiledata.mul"});
    EXPECT_TRUE(writeChangedFlags(path, *names)) << "the change is kept for the next Save";
}

INSTANTIATE_TEST_SUITE_P(Faults, FlagSaveFault,
                         ::testing::Values(FaultCase{"disk full", [](PosixFileOps& ops) { ops.pwrite = failToWrite; },
                                                     "No space left on device"},
                                           FaultCase{"sync fails", [](PosixFileOps& ops) { ops.fsync = failToSync; },
                                                     "Input/output error"}),
                         test::NameFromWhat());

} // namespace
} // namespace cadrelle
