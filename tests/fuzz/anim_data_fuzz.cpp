// Reads any bytes as animdata.mul, into a new table and into one that an
// earlier load filled, and saves the table again. Each time the table must
// hold the file's bytes where the file reaches and its earlier bytes
// elsewhere, the names must be untouched, and the save must give back the
// table's bytes followed by the file's tail.
#include <algorithm>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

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
Bytes imageOf(const AnimTable& table)
{
    Bytes image(AnimDataFileSize);
    for (int block = 0; block < BlockCount; ++block)
        std::memcpy(&image[block * BlockBytes], table.header(block).data(), HeaderBytes);
    for (int n = 0; n < EntryCount; ++n)
        std::memcpy(&image[entryOffset(n)], bytesOf(table.entry(n)), EntryBytes);
    return image;
}

// As an earlier load of a longer file and some edits would leave it.
void fillAsIfLoaded(AnimTable& table)
{
    table.ensureEntries();
    const Bytes image = test::patternBytes(AnimDataFileSize, 0xA7);
    for (int block = 0; block < BlockCount; ++block)
        std::memcpy(table.header(block).data(), &image[block * BlockBytes], HeaderBytes);
    for (int n = 0; n < EntryCount; ++n)
        std::memcpy(bytesOf(table.entry(n)), &image[entryOffset(n)], EntryBytes);
    table.tail() = {0xDE, 0xAD};
    for (int n = 0; n < NameSlotCount; ++n)
        table.names().slot(n).fill(static_cast<std::uint8_t>(n * 7 + 1));
}

std::vector<NameSlot> namesOf(const AnimTable& table)
{
    std::vector<NameSlot> names(NameSlotCount);
    for (int n = 0; n < NameSlotCount; ++n)
        names[n] = table.names().slot(n);
    return names;
}

Bytes tailOf(const Bytes& file)
{
    if (file.size() <= AnimDataFileSize)
        return {};
    return Bytes(file.begin() + AnimDataFileSize, file.end());
}

// What a read of `file` leaves in a table whose image was `before`.
Bytes imageAfterReading(Bytes before, const Bytes& file)
{
    std::copy_n(file.begin(), std::min(file.size(), AnimDataFileSize), before.begin());
    return before;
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

void checkLoadAndSave(AnimTable& table, const std::string& path, const Bytes& file)
{
    const Bytes expectedImage = imageAfterReading(table.hasEntries() ? imageOf(table) : Bytes(AnimDataFileSize, 0), file);
    const std::vector<NameSlot> names = namesOf(table);

    readInto(table, path, expectedImage);
    check(table.hasEntries(), "a read creates the entry storage");
    check(imageOf(table) == expectedImage, "the table holds the file's bytes over its earlier ones");
    check(table.tail() == tailOf(file), "the tail is what the file holds past the table");
    check(namesOf(table) == names, "reading animdata.mul leaves the names alone");

    static const std::string saved = scratchFile("saved.mul");
    animDataFile().write(saved, table);
    Bytes expectedSave = expectedImage;
    const Bytes tail = tailOf(file);
    expectedSave.insert(expectedSave.end(), tail.begin(), tail.end());
    check(test::readBytes(saved) == expectedSave, "a save writes the table and then the tail");
}

} // namespace
} // namespace cadrelle::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace cadrelle;
    using namespace cadrelle::fuzz;
    const test::Bytes file = fileFromInput({data, size}, AnimDataFileSize + 2 * BlockBytes);
    static const std::string path = scratchFile("animdata.mul");
    test::writeBytes(path, file);

    const auto fresh = std::make_unique<AnimTable>();
    checkLoadAndSave(*fresh, path, file);

    const auto loaded = std::make_unique<AnimTable>();
    fillAsIfLoaded(*loaded);
    checkLoadAndSave(*loaded, path, file);
    return 0;
}
