// Files that are no game files at all, picked as animdata.mul or tiledata.mul:
// read by the rules of the reading, and no further than those rules need.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/bytes_read_posix.h"
#include "table_image.h"
#include "window_fixture.h"

namespace cadrelle::test {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t TableBytes = AnimLayout::ClassicSize;
constexpr std::uint64_t ItemAreaOffset = ClassicTiles.itemAreaOffset;
constexpr std::uint64_t ItemAreaBytes = ClassicTiles.classicAreaSize() - ClassicTiles.itemAreaOffset;
constexpr std::uint64_t Huge = 300ull << 20; // ends inside an item block, so every block is stepped through

enum class Kind { RegularFile, Folder, Device, Fifo };

struct Poke {
    std::uint64_t offset;
    std::string bytes;
};

struct NotAGameFile {
    const char* what;
    Kind kind;
    std::uint64_t size; // of a regular file, which is zero but for the pokes
    std::vector<Poke> pokes;
    std::map<int, std::string> names; // what a reading as tiledata.mul finds in it
};

void PrintTo(const NotAGameFile& file, std::ostream* out)
{
    *out << file.what;
}

// What reading the count once adds to it: the only slack allowed. Measured
// after the Load, when the count's text is at least as long as before.
std::uint64_t costOfACount()
{
    const std::uint64_t first = bytesReadSoFar();
    return bytesReadSoFar() - first;
}

// A file of the given size whose holes cost no disk.
void writeSparse(const std::string& path, const NotAGameFile& file)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(file.size)), 0);
    for (const Poke& poke : file.pokes)
        ASSERT_EQ(::pwrite(fd, poke.bytes.data(), poke.bytes.size(), static_cast<off_t>(poke.offset)),
                  static_cast<ssize_t>(poke.bytes.size()));
    ::close(fd);
}

// Makes the file in folder and gives its path.
std::string make(const NotAGameFile& file, const fs::path& folder, const std::string& name)
{
    const std::string path = (folder / name).string();
    switch (file.kind) {
    case Kind::RegularFile: writeSparse(path, file); return path;
    case Kind::Folder: fs::create_directory(path); return path;
    case Kind::Device: return "/dev/zero";
    case Kind::Fifo: EXPECT_EQ(::mkfifo(path.c_str(), 0644), 0); return path;
    }
    return path;
}

// The bytes of [from, from + count) of the file.
Bytes bytesOf(const NotAGameFile& file, std::uint64_t from, std::uint64_t count)
{
    Bytes bytes(count, 0);
    for (const Poke& poke : file.pokes)
        for (std::size_t i = 0; i < poke.bytes.size(); ++i)
            if (poke.offset + i >= from && poke.offset + i < from + count)
                bytes[poke.offset + i - from] = static_cast<std::uint8_t>(poke.bytes[i]);
    return bytes;
}

std::size_t pokedBytesFrom(const NotAGameFile& file, std::uint64_t from)
{
    std::size_t count = 0;
    for (const Poke& poke : file.pokes)
        count += poke.offset >= from ? poke.bytes.size() : 0;
    return count;
}

class NotAGame : public WindowTest, public ::testing::WithParamInterface<NotAGameFile> {
protected:
    // Picks the files and loads them; gives how many bytes the Load read.
    std::uint64_t load(const std::string& animData, const std::string* tileData)
    {
        chooseAnimData(animData);
        if (tileData != nullptr)
            chooseTileData(*tileData);
        const std::uint64_t before = bytesReadSoFar();
        click(button("Load"));
        return bytesReadSoFar() - before;
    }

    void expectTooLong(const std::string& path, std::uint64_t size)
    {
        EXPECT_EQ(dialogs.errors, std::vector<QString>{QString::fromStdString(
                                      "Cannot load file " + path + ": it holds " + std::to_string(size) +
                                      " bytes, more than the 4489763 of the longest animation table.")});
        EXPECT_FALSE(table.hasEntries());
        EXPECT_EQ(items()->model()->rowCount(), 0);
    }

    void expectRefused(const std::string& path)
    {
        EXPECT_EQ(dialogs.errors, std::vector<QString>{QString::fromStdString("Cannot open file " + path + ".")});
        EXPECT_FALSE(table.hasEntries());
        EXPECT_EQ(items()->model()->rowCount(), 0);
    }
};

TEST_P(NotAGame, AsAnimDataFillsTheTableAndKeepsTheRestAsItsTailOrIsRefused)
{
    const NotAGameFile& file = GetParam();
    const std::string path = make(file, dir.path(), "animdata.mul");
    const std::uint64_t read = load(path, nullptr);
    if (file.kind != Kind::RegularFile) {
        expectRefused(path);
        return;
    }
    if (file.size > AnimLayout::LongestSize) {
        expectTooLong(path, file.size);
        EXPECT_LE(read, costOfACount()) << "refused from its size alone";
        return;
    }
    EXPECT_TRUE(dialogs.errors.empty());
    EXPECT_EQ(items()->model()->rowCount(), 16384);
    // The first Load starts from a table of zeros.
    EXPECT_EQ(firstDifference(bytesOf(file, 0, TableBytes), tableBytes(table)), "");
    const std::vector<std::uint8_t>& tail = table.tail();
    ASSERT_EQ(tail.size(), file.size > TableBytes ? file.size - TableBytes : 0);
    EXPECT_EQ(static_cast<std::size_t>(std::count_if(tail.begin(), tail.end(), [](auto b) { return b != 0; })),
              pokedBytesFrom(file, TableBytes));
    if (!tail.empty()) {
        EXPECT_EQ(Bytes(tail.end() - 4, tail.end()), bytesOf(file, file.size - 4, 4));
    }
    // The table and the tail, each byte once.
    EXPECT_LE(read, file.size + costOfACount());
}

TEST_P(NotAGame, AsTileDataGivesOnlyTheNamesInItsItemArea)
{
    const NotAGameFile& file = GetParam();
    const std::string path = make(file, dir.path(), "tiledata.mul");
    writeBytes(animDataPath, {});
    const std::uint64_t read = load(animDataPath, &path);
    if (file.kind != Kind::RegularFile) {
        expectRefused(path);
        return;
    }
    EXPECT_TRUE(dialogs.errors.empty());
    EXPECT_EQ(items()->model()->rowCount(), 16384);
    for (int item = 0; item < ClassicEntryCount; ++item) {
        const auto name = file.names.find(item);
        ASSERT_EQ(table.names().name(item), name == file.names.end() ? "" : name->second) << "item " << item;
    }
    // Never the leading region, nothing past the item area.
    const std::uint64_t area = file.size > ItemAreaOffset ? std::min(file.size - ItemAreaOffset, ItemAreaBytes) : 0;
    EXPECT_LE(read, area + costOfACount());
}

const std::string text = "This is no game file: only a line of text.\n";

INSTANTIATE_TEST_SUITE_P(Files, NotAGame,
                         ::testing::Values(NotAGameFile{"a text file", Kind::RegularFile, text.size(), {{0, text}}, {}},
                                           NotAGameFile{"an empty file", Kind::RegularFile, 0, {}, {}},
                                           NotAGameFile{"a folder", Kind::Folder, 0, {}, {}},
                                           NotAGameFile{"a device", Kind::Device, 0, {}, {}},
                                           NotAGameFile{"a FIFO that nobody writes", Kind::Fifo, 0, {}, {}},
                                           NotAGameFile{"300 MB, nearly all of it holes",
                                                        Kind::RegularFile,
                                                        Huge,
                                                        {{ClassicTiles.nameOffset(0), "First"},
                                                         {ClassicTiles.nameOffset(16383), "Last"},
                                                         {Huge - 4, "end."}},
                                                        {{0, "First"}, {16383, "Last"}}}),
                         [](const ::testing::TestParamInfo<NotAGameFile>& tested) {
                             return "case" + std::to_string(tested.index);
                         });

} // namespace
} // namespace cadrelle::test
