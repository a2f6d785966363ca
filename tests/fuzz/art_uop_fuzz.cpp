// Reads any bytes as artLegacyMUL.uop. A file without the container's mark
// must give no art; any other must give every item as a plain reading of
// the file's table chain in memory does, once read and again from the
// cache, the pixels included. The kept table can hold no more entries than
// the file has room for.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "data/art/art_library.h"
#include "data/art/uop_art_source.h"
#include "data/art/uop_name_hash.h"
#include "data/art/uop_table.h"
#include "fuzz/art_expected.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/scratch_folder.h"
#include "platform/read_file.h"

namespace cadrelle::fuzz {
namespace {

using test::Bytes;

std::uint64_t leAt(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t size)
{
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value |= static_cast<std::uint64_t>(bytes[at + i]) << (8 * i);
    return value;
}

bool isContainer(std::span<const std::uint8_t> file)
{
    return file.size() >= 20 && file[0] == 'M' && file[1] == 'Y' && file[2] == 'P' && file[3] == 0;
}

struct Stored {
    std::uint64_t offset;
    std::uint64_t headerLength;
    std::uint64_t compressed;
    std::uint64_t decompressed;
    std::uint64_t compression;
};

// The chain walked in memory: blocks until offset 0, each wholly in the file,
// all together no larger than the file; a block that breaks this ends the
// chain as incomplete.
struct Chain {
    std::unordered_map<std::uint64_t, Stored> byHash;
    bool complete = true;
};

// The bytes of the block, when it lies wholly in the file.
std::optional<std::uint64_t> blockBytes(std::span<const std::uint8_t> file, std::uint64_t block)
{
    if (block > file.size() || file.size() - block < 12)
        return std::nullopt;
    const std::uint64_t bytes = 12 + leAt(file, static_cast<std::size_t>(block), 4) * 34;
    if (bytes > file.size() - block)
        return std::nullopt;
    return bytes;
}

Chain chainOf(std::span<const std::uint8_t> file)
{
    Chain chain;
    std::uint64_t tableBytes = 0;
    std::uint64_t block = leAt(file, 12, 8);
    while (block != 0) {
        const std::optional<std::uint64_t> bytes = blockBytes(file, block);
        tableBytes += bytes.value_or(0);
        if (!bytes || tableBytes > file.size()) {
            chain.complete = false;
            return chain;
        }
        const auto at = static_cast<std::size_t>(block);
        const std::size_t count = leAt(file, at, 4);
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t entry = at + 12 + 34 * i;
            const Stored stored{leAt(file, entry, 8), leAt(file, entry + 8, 4), leAt(file, entry + 12, 4),
                                leAt(file, entry + 16, 4), leAt(file, entry + 32, 2)};
            if (stored.offset != 0)
                chain.byHash.emplace(leAt(file, entry + 20, 8), stored);
        }
        block = leAt(file, at + 4, 8);
    }
    return chain;
}

ItemArt expectedArt(std::span<const std::uint8_t> file, const Chain& chain, int item)
{
    if (!isItemNumber(item))
        return ItemArt::noPicture();
    const auto found = chain.byHash.find(uopNameHash(uopArtEntryName(0x4000 + static_cast<std::uint64_t>(item))));
    if (found == chain.byHash.end())
        return chain.complete ? ItemArt::noPicture() : ItemArt::unreadable();
    const Stored& stored = found->second;
    if (stored.compression != 0 || stored.compressed != stored.decompressed)
        return ItemArt::unreadable();
    if (stored.offset > std::numeric_limits<std::uint64_t>::max() - stored.headerLength)
        return stored.decompressed == 0 ? ItemArt::noPicture() : ItemArt::unreadable();
    return expectedPictureAt(file, stored.offset + stored.headerLength, stored.decompressed);
}

void checkTableBound(const std::string& path, std::size_t fileSize)
{
    const ReadFile file = ReadFile::open(path, ShareMode::DenyWrite);
    if (const std::optional<UopTable> table = UopTable::read(file))
        check(table->size() <= fileSize / 34, "the table holds no more entries than the file has room for");
}

} // namespace
} // namespace cadrelle::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace cadrelle;
    using namespace cadrelle::fuzz;
    const std::span<const std::uint8_t> file(data, size);
    static const std::string path = scratchFile("artLegacyMUL.uop");
    writeWholeFile(path, Bytes(file.begin(), file.end()));
    checkTableBound(path, size);

    std::optional<ArtLibrary> library = ArtLibrary::find({std::filesystem::path(path).parent_path()});
    check(library.has_value() == isContainer(file), "a file holds art exactly when it has the container's mark");
    if (!library)
        return 0;
    const Chain chain = chainOf(file);
    const std::vector<int> items{2, 0, 1, -1, 3, 7, 5, 4, 6, 1, 100000};
    std::vector<ItemArt> expected;
    for (const int item : items)
        expected.push_back(expectedArt(file, chain, item));
    checkSameArt(library->pictures(items), expected);
    checkSameArt(library->pictures(items), expected); // from the cache
    return 0;
}
