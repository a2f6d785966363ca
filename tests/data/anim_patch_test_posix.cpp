// How much of a patch file is read before it is refused, counted by Linux.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "data/anim_patch.h"
#include "support/temp_dir.h"

namespace cadrelle {
namespace {

// The bytes that this thread has read so far, from /proc/thread-self/io.
std::uint64_t bytesReadSoFar()
{
    std::ifstream io("/proc/thread-self/io");
    std::string key;
    std::uint64_t value = 0;
    while (io >> key >> value)
        if (key == "rchar:")
            return value;
    throw std::runtime_error("no rchar in /proc/thread-self/io");
}

TEST(PatchFile, AFileLargerThanTheBoundIsRefusedUnread)
{
    const test::TempDir dir;
    const std::filesystem::path path = dir.path() / "huge.json";
    test::writeBytes(path, {});
    std::filesystem::resize_file(path, MaxPatchBytes + 1); // sparse: no disk, and 64 MiB of memory if read
    const std::uint64_t before = bytesReadSoFar();
    EXPECT_THROW(readPatchText(path), PatchError);
    // Reading the count itself reads the count's text, a few hundred bytes.
    EXPECT_LT(bytesReadSoFar() - before, 4096u);
}

} // namespace
} // namespace cadrelle
