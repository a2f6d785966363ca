// How much of a patch file is read before it is refused, counted by Linux.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "data/anim_patch.h"
#include "support/bytes_read_posix.h"
#include "support/temp_dir.h"

namespace cadrelle {
namespace {

TEST(PatchFile, AFileLargerThanTheBoundIsRefusedUnread)
{
    const test::TempDir dir;
    const std::filesystem::path path = dir.path() / "huge.json";
    test::writeBytes(path, {});
    std::filesystem::resize_file(path, MaxPatchBytes + 1); // sparse: no disk, and 64 MiB of memory if read
    const std::uint64_t before = test::bytesReadSoFar();
    EXPECT_THROW(readPatchText(path), PatchError);
    // Reading the count itself reads the count's text, a few hundred bytes.
    EXPECT_LT(test::bytesReadSoFar() - before, 4096u);
}

} // namespace
} // namespace cadrelle
