// Reads any bytes as animdata.mul, into a new table and into one that an
// earlier load filled, and saves the table again. Each time the table must
// hold the file's bytes where the file reaches and, among the classic
// entries, its earlier bytes elsewhere; a longer file's whole blocks make
// the rest of the table; the names must be untouched, and the save must give
// back the table's bytes followed by the file's tail. A file longer than the
// longest table is refused and changes nothing. Megabytes move several times
// for every input, so the checks compare in place rather than copy.
#include <algorithm>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "data/anim_data_file.h"
#include "fuzz/file_from_input.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/scratch_folder.h"
#include "platform/errors.h"

namespace cadrelle::fuzz {
namespace {

using test::Bytes;

std::size_t entryOffset(int n)
{
    return static_cast<std::size_t>(n / EntriesPerBlock) * BlockBytes + HeaderBytes +
           static_cast<std::size_t>(n % EntriesPerBlock) * EntryBytes;
}

std::uint8_t* bytesOf(AnimEntry& entry)
{
    return reinterpret_cast<std::uint8_t*>(&entry);
}
const std::uint8_t* bytesOf(const AnimEntry& entry)
{
    return reinterpret_cast<const std::uint8_t*>(&entry);
}

// The table as the file lays it out: each block's header, then its eight entries.
void copyImage(const AnimTable& table, Bytes& image)
{
    image.resize(static_cast<std::size_t>(table.blockCount()) * BlockBytes);
    for (int block = 0; block < table.blockCount(); ++block)
        std::memcpy(&image[block * BlockBytes], table.header(block).data(), HeaderBytes);
    for (int n = 0; n < table.entryCount(); ++n)
        std::memcpy(&image[entryOffset(n)], bytesOf(table.entry(n)), EntryBytes);
}

bool holdsImage(const AnimTable& table, const Bytes& image)
{
    if (image.size() != static_cast<std::size_t>(table.blockCount()) * BlockBytes)
        return false;
    for (int block = 0; block < table.blockCount(); ++block)
        if (std::memcmp(&image[block * BlockBytes], table.header(block).data(), HeaderBytes) != 0)
            return false;
    for (int n = 0; n < table.entryCount(); ++n)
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
    static const Bytes image = test::patternBytes(ClassicFileSize + 8 * BlockBytes, 0xA7);
    table.ensureEntries();
    table.setEntryCount(ClassicEntryCount + 8 * EntriesPerBlock);
    for (int block = 0; block < table.blockCount(); ++block)
        std::memcpy(table.header(block).data(), &image[block * BlockBytes], HeaderBytes);
    for (int n = 0; n < table.entryCount(); ++n)
        std::memcpy(bytesOf(table.entry(n)), &image[entryOffset(n)], EntryBytes);
    table.tail() = {0xDE, 0xAD};
    for (int n = 0; n < table.names().slotCount(); ++n)
        table.names().slot(n) = earlierName(n);
}

bool namesAreEarlierOnes(const AnimTable& table, bool filled)
{
    if (table.names().slotCount() != ClassicEntryCount)
        return false;
    for (int n = 0; n < table.names().slotCount(); ++n)
        if (table.names().slot(n) != (filled ? earlierName(n) : NameSlot{}))
            return false;
    return true;
}

// Where the table ends for this file: after the classic blocks or its last whole one.
std::size_t tableEndFor(const Bytes& file)
{
    return std::max(file.size() / BlockBytes * BlockBytes, ClassicFileSize);
}

std::span<const std::uint8_t> tailOf(const Bytes& file)
{
    return std::span(file).subspan(std::min(file.size(), tableEndFor(file)));
}

// Kept across inputs, as the window keeps it across loads and saves.
AnimDataFile& animDataFile()
{
    static AnimDataFile io;
    return io;
}

bool savedAs(const Bytes& saved, const Bytes& image, std::span<const std::uint8_t> tail)
{
    return saved.size() == image.size() + tail.size() && std::equal(image.begin(), image.end(), saved.begin()) &&
           std::equal(tail.begin(), tail.end(), saved.begin() + static_cast<std::ptrdiff_t>(image.size()));
}

bool refusedUnchanged(AnimTable& table, const std::string& path, const Bytes& before, bool filled)
{
    try {
        animDataFile().read(path, table);
    } catch (const FileError&) {
        return filled ? holdsImage(table, before) &&
                            std::ranges::equal(table.tail(), std::vector<std::uint8_t>{0xDE, 0xAD})
                      : !table.hasEntries();
    }
    return false;
}

void checkLoadAndSave(AnimTable& table, const std::string& path, const Bytes& file)
{
    static Bytes expected;
    const bool filled = table.hasEntries();
    if (filled)
        copyImage(table, expected);
    else
        expected.assign(ClassicFileSize, 0);
    if (file.size() > LongestFileSize) {
        check(refusedUnchanged(table, path, expected, filled), "a file too long is refused and changes nothing");
        check(namesAreEarlierOnes(table, filled), "a refused file leaves the names alone");
        return;
    }
    expected.resize(ClassicFileSize); // a longer earlier file's blocks past the classic ones go
    expected.resize(tableEndFor(file), 0);
    std::copy_n(file.begin(), std::min(file.size(), expected.size()), expected.begin());

    animDataFile().read(path, table);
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
    const test::Bytes file = fileFromInput({data, size}, LongestFileSize + 2 * BlockBytes);
    static const std::string path = scratchFile("animdata.mul");
    writeWholeFile(path, file);

    const auto fresh = std::make_unique<AnimTable>();
    checkLoadAndSave(*fresh, path, file);

    static const auto loaded = std::make_unique<AnimTable>();
    fillAsIfLoaded(*loaded);
    checkLoadAndSave(*loaded, path, file);
    return 0;
}
