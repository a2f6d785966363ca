// Reads any bytes as tiledata.mul into name slots that already hold names.
// Every slot must come out as the bytes of its name that lie in the file,
// over its earlier bytes. Where the reading stops shows in no slot: it stops
// only at the file's end, past which nothing more could be read. Every record
// whose flags lie in the file whole, and no other, gives its flags.
#include <algorithm>

#include "data/item_name_reader.h"
#include "fuzz/file_from_input.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/scratch_folder.h"

namespace cadrelle::fuzz {
namespace {

using test::Bytes;

std::uint64_t recordStart(const TileDataLayout& layout, int n)
{
    return layout.itemAreaOffset + layout.blockBytes() * static_cast<std::uint64_t>(n / layout.recordsPerBlock) +
           layout.blockHeaderBytes + layout.recordBytes * static_cast<std::uint64_t>(n % layout.recordsPerBlock);
}

std::uint64_t nameStart(const TileDataLayout& layout, int n)
{
    return recordStart(layout, n) + layout.nameOffsetInRecord;
}

bool holdsFlags(const TileDataLayout& layout, const Bytes& file, int n)
{
    return n < layout.itemCount && recordStart(layout, n) + layout.flagBytes <= file.size();
}

ItemFlags flagsIn(const TileDataLayout& layout, const Bytes& file, int n)
{
    ItemFlags flags = 0;
    for (std::uint64_t i = 0; i < layout.flagBytes; ++i)
        flags |= ItemFlags{file[static_cast<std::size_t>(recordStart(layout, n) + i)]} << (8 * i);
    return flags;
}

NameSlot expectedSlot(const TileDataLayout& layout, const Bytes& file, int n, NameSlot slot)
{
    const std::uint64_t start = nameStart(layout, n);
    if (start < file.size())
        std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(start),
                    std::min<std::uint64_t>(NameSize, file.size() - start), slot.begin());
    return slot;
}

// With the flags of an earlier file, one of them changed.
ItemNameTable earlierNames()
{
    ItemNameTable names;
    for (int n = 0; n < names.slotCount(); ++n)
        for (int i = 0; i < NameSize; ++i)
            names.slot(n)[i] = static_cast<std::uint8_t>(n * 3 + i + 0x41);
    for (int n = 0; n < 100; ++n)
        names.addRecord(~ItemFlags{0});
    names.setFlag(5, ItemFlag::Animation, false);
    return names;
}

// Slots past the earlier ones start out empty.
NameSlot earlierSlot(const ItemNameTable& before, int n)
{
    return n < before.slotCount() ? before.slot(n) : NameSlot{};
}

void checkNames(const ItemNameTable& before, const ItemNameTable& after, const Bytes& file)
{
    const TileDataLayout& layout = tileDataLayoutForSize(file.size());
    check(after.slotCount() >= before.slotCount(), "no slot goes");
    // Names lie in the file in slot order, so the first one without a slot shows it.
    if (after.slotCount() < layout.itemCount)
        check(nameStart(layout, after.slotCount()) >= file.size(), "every name that starts in the file has a slot");
    for (int n = 0; n < after.slotCount(); ++n)
        check(after.slot(n) == expectedSlot(layout, file, n, earlierSlot(before, n)),
              "a slot holds the bytes of its name that the file holds, over its earlier ones");
    check(!holdsFlags(layout, file, after.recordCount()), "no record past the last holds its flags whole");
    for (int n = 0; n < after.recordCount(); ++n)
        check(holdsFlags(layout, file, n) && after.flags(n) == flagsIn(layout, file, n),
              "a record's flags are its first bytes");
    check(after.itemsWithChangedFlags().empty(), "the flags are the file's");
}

} // namespace
} // namespace cadrelle::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace cadrelle;
    using namespace cadrelle::fuzz;
    const std::uint64_t largest =
        NewerTileData.itemAreaOffset +
        NewerTileData.blockBytes() * (NewerTileData.itemCount / NewerTileData.recordsPerBlock);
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
