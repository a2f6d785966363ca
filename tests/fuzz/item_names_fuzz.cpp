// Reads any bytes as tiledata.mul into name slots that already hold names.
// Every slot must come out as the file's name bytes over its earlier bytes
// when the reading reached it, and unchanged otherwise; where the reading
// stops is worked out here from the file's size alone.
#include <algorithm>
#include <cstring>
#include <vector>

#include "data/item_name_reader.h"
#include "fuzz/file_from_input.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/scratch_folder.h"

namespace cadrelle::fuzz {
namespace {

using test::Bytes;

std::uint64_t nameStart(const TileDataLayout& layout, int n)
{
    return layout.itemAreaOffset + layout.blockBytes() * static_cast<std::uint64_t>(n / layout.recordsPerBlock) +
           layout.blockHeaderBytes + layout.recordBytes * static_cast<std::uint64_t>(n % layout.recordsPerBlock) +
           layout.nameOffsetInRecord;
}

// The reading stops after the first block that leaves the position at the
// file's size: the last name of that block read as many bytes as the file
// has there, and the record's bytes after the name were skipped.
bool endsAfterBlock(const TileDataLayout& layout, std::uint64_t fileSize, int block)
{
    const std::uint64_t lastName = nameStart(layout, (block + 1) * layout.recordsPerBlock - 1);
    const std::uint64_t got = fileSize > lastName ? std::min<std::uint64_t>(fileSize - lastName, NameSize) : 0;
    const std::uint64_t afterName = layout.recordBytes - layout.nameOffsetInRecord - NameSize;
    return lastName + got + afterName == fileSize;
}

// Otherwise it stops once every slot is filled.
int blocksRead(const TileDataLayout& layout, std::uint64_t fileSize)
{
    const int blocks = NameSlotCount / layout.recordsPerBlock;
    for (int block = 0; block < blocks; ++block)
        if (endsAfterBlock(layout, fileSize, block))
            return block + 1;
    return blocks;
}

NameSlot expectedSlot(const TileDataLayout& layout, const Bytes& file, int n, NameSlot slot)
{
    const std::uint64_t start = nameStart(layout, n);
    if (start < file.size())
        std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(start),
                    std::min<std::uint64_t>(NameSize, file.size() - start), slot.begin());
    return slot;
}

ItemNameTable earlierNames()
{
    ItemNameTable names;
    for (int n = 0; n < NameSlotCount; ++n)
        for (int i = 0; i < NameSize; ++i)
            names.slot(n)[i] = static_cast<std::uint8_t>(n * 3 + i + 0x41);
    return names;
}

void checkNames(const ItemNameTable& before, const ItemNameTable& after, const Bytes& file)
{
    const TileDataLayout& layout = tileDataLayoutForSize(file.size());
    const int reachedSlots = blocksRead(layout, file.size()) * layout.recordsPerBlock;
    for (int n = 0; n < NameSlotCount; ++n) {
        const NameSlot expected = n < reachedSlots ? expectedSlot(layout, file, n, before.slot(n)) : before.slot(n);
        check(after.slot(n) == expected, "a slot holds its name's bytes over its earlier ones, or is unchanged");
    }
}

} // namespace
} // namespace cadrelle::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace cadrelle;
    using namespace cadrelle::fuzz;
    const std::uint64_t largest =
        NewerTileData.itemAreaOffset + NewerTileData.blockBytes() * (NameSlotCount / NewerTileData.recordsPerBlock);
    const test::Bytes file = fileFromInput({data, size}, largest + NewerTileData.blockBytes());
    static const std::string path = scratchFile("tiledata.mul");
    writeWholeFile(path, file);

    static const ItemNameTable before = earlierNames();
    static ItemNameTable names;
    static ItemNameReader reader; // kept across inputs, as the window keeps it across loads
    names = before;
    reader.read(path, names);
    checkNames(before, names, file);
    return 0;
}
