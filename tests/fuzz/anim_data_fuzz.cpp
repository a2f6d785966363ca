// Reads any bytes as animdata.mul, into a new table and into one that an
// earlier load filled, and saves the table again. Each time the table must
// hold the file's bytes where the file reaches and its earlier bytes
// elsewhere, the names must be untouched, and the save must give back the
// table's bytes followed by the file's tail. A megabyte moves several times
// for every input, so the checks compare in place rather than copy.
#include <algorithm>
#include <cstring>
#include <memory>
#include <span>

#include "data/anim_data_file.h"
#include "fuzz/file_from_input.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/scratch_folder.h"

namespace cadrelle::fuzz {
namespace {

using test::Bytes;

std::size_t entryOffset(int n)
{
    return static_cast<std::size_t>(n / EntriesPerBlock) * BlockBytes + HeaderBytes +
           static_cast<std::size_t>(n % EntriesPerBlock) * EntryBytes;
}

std::uint8_t* bytesOf(AnimEntry& entry) { return reinterpret_cast<std::uint8_t*>(&entry); }
const std::uint8_t* bytesOf(const AnimEntry& entry) { return reinterpret_cast<const std::uint8_t*>(&entry); }

// The table as the file lays it out: each block's header, then its eight entries.
void copyImage(const AnimTable& table, Bytes& image)
{
    for (int block = 0; block < BlockCount; ++block)
        std::memcpy(&image[block * BlockBytes], table.header(block).data(), HeaderBytes);
    for (int n = 0; n < EntryCount; ++n)
        std::memcpy(&image[entryOffset(n)], bytesOf(table.entry(n)), EntryBytes);
}

bool holdsImage(const AnimTable& table, const Bytes& image)
{
    for (int block = 0; block < BlockCount; ++block)
        if (std::memcmp(&image[block * BlockBytes], table.header(block).data(), HeaderBytes) != 0)
            return false;
    for (int n = 0; n < EntryCount; ++n)
        if (std::memcmp(&image[entryOffset(n)], bytesOf(table.entry(n)), EntryBytes) != 0)
            return false;
    return true;
}

NameSlot earlierName(int n)
{
    NameSlot slot;
    slot.fill(static_cast<std::uint8_t>(n * 7 + 1));
    return slot;
}

// As an earlier load of a longer file, its names and some edits would leave it.
void fillAsIfLoaded(AnimTable& table)
{
    static const Bytes image = test::patternBytes(AnimDataFileSize, 0xA7);
    table.ensureEntries();
    for (int block = 0; block < BlockCount; ++block)
        std::memcpy(table.header(block).data(), &image[block * BlockBytes], HeaderBytes);
    for (int n = 0; n < EntryCount; ++n)
        std::memcpy(bytesOf(table.entry(n)), &image[entryOffset(n)], EntryBytes);
    table.tail() = {0xDE, 0xAD};
    for (int n = 0; n < NameSlotCount; ++n)
        table.names().slot(n) = earlierName(n);
}

bool namesAreEarlierOnes(const AnimTable& table, bool filled)
{
    for (int n = 0; n < NameSlotCount; ++n)
        if (table.names().slot(n) != (filled ? earlierName(n) : NameSlot{}))
            return false;
    return true;
}

std::span<const std::uint8_t> tailOf(const Bytes& file)
{
    return std::span(file).subspan(std::min(file.size(), AnimDataFileSize));
}

// Kept across inputs, as the window keeps it across loads and saves.
AnimDataFile& animDataFile()
{
    static AnimDataFile io;
    return io;
}

void readInto(AnimTable& table, const std::string& path, const Bytes& expectedImage)
{
    int next = 0;
    bool inOrder = true;
    bool storedWhenReported = true;
    animDataFile().read(path, table, [&](int n) {
        if (n != next++) {
            inOrder = false;
            return;
        }
        storedWhenReported =
            storedWhenReported && std::memcmp(bytesOf(table.entry(n)), &expectedImage[entryOffset(n)], EntryBytes) == 0;
    });
    check(inOrder && next == EntryCount, "every entry is reported once, in ascending order");
    check(storedWhenReported, "an entry is reported only once it holds its bytes");
}

bool savedAs(const Bytes& saved, const Bytes& image, std::span<const std::uint8_t> tail)
{
    return saved.size() == image.size() + tail.size() && std::equal(image.begin(), image.end(), saved.begin()) &&
           std::equal(tail.begin(), tail.end(), saved.begin() + static_cast<std::ptrdiff_t>(image.size()));
}

void checkLoadAndSave(AnimTable& table, const std::string& path, const Bytes& file)
{
    static Bytes expected(AnimDataFileSize);
    const bool filled = table.hasEntries();
    if (filled)
        copyImage(table, expected);
    else
        std::fill(expected.begin(), expected.end(), 0);
    std::copy_n(file.begin(), std::min(file.size(), AnimDataFileSize), expected.begin());

    readInto(table, path, expected);
    check(table.hasEntries(), "a read creates the entry storage");
    check(holdsImage(table, expected), "the table holds the file's bytes over its earlier ones");
    check(std::ranges::equal(table.tail(), tailOf(file)), "the tail is what the file holds past the table");
    check(namesAreEarlierOnes(table, filled), "reading animdata.mul leaves the names alone");

    static const std::string savedPath = scratchFile("saved.mul");
    static Bytes saved;
    animDataFile().write(savedPath, table);
    readWholeFile(savedPath, saved);
    check(savedAs(saved, expected, tailOf(file)), "a save writes the table and then the tail");
}

} // namespace
} // namespace cadrelle::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace cadrelle;
    using namespace cadrelle::fuzz;
    const test::Bytes file = fileFromInput({data, size}, AnimDataFileSize + 2 * BlockBytes);
    static const std::string path = scratchFile("animdata.mul");
    writeWholeFile(path, file);

    const auto fresh = std::make_unique<AnimTable>();
    checkLoadAndSave(*fresh, path, file);

    static const auto loaded = std::make_unique<AnimTable>();
    fillAsIfLoaded(*loaded);
    checkLoadAndSave(*loaded, path, file);
    return 0;
}
