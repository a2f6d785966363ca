// Reads any bytes as classic art: artidx.mul, verdata.mul and art.mul. The
// input holds the byte counts of its index and verdata parts (16 bits each),
// then those parts, then art.mul. The index part follows records that leave
// every land tile without a picture, so that it starts at item 0; they are
// written once, and each input writes only the part after them. Every item
// must come out as a reading of the files held in memory gives it, once
// read and again from the cache, the pixels included.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "data/art/art_library.h"
#include "data/art/writer/le_bytes.h"
#include "fuzz/art_expected.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/scratch_folder.h"

namespace cadrelle::fuzz {
namespace {

using cadrelle::Bytes;

constexpr std::uint32_t NoOffset = 0xFFFFFFFF;

std::uint32_t le32At(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return static_cast<std::uint32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16) |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

constexpr std::size_t LandTileRecordBytes = 0x4000 * 12;

// The parts of the input; itemRecords follow the land tiles' records in artidx.mul.
struct ClassicFiles {
    std::span<const std::uint8_t> itemRecords;
    std::span<const std::uint8_t> verdata;
    std::span<const std::uint8_t> art;
};

ClassicFiles filesFromInput(std::span<const std::uint8_t> input)
{
    if (input.size() < 4)
        return {};
    const std::size_t indexBytes = std::min<std::size_t>(input[0] | input[1] << 8, input.size() - 4);
    const std::size_t verdataBytes = std::min<std::size_t>(input[2] | input[3] << 8, input.size() - 4 - indexBytes);
    return {input.subspan(4, indexBytes), input.subspan(4 + indexBytes, verdataBytes),
            input.subspan(4 + indexBytes + verdataBytes)};
}

// The land tiles' records once, then the item records after them each time.
void writeIndex(const std::string& path, std::span<const std::uint8_t> itemRecords)
{
    std::error_code error;
    if (std::filesystem::file_size(path, error) < LandTileRecordBytes || error)
        writeWholeFile(path, Bytes(LandTileRecordBytes, 0xFF));
    std::FILE* file = std::fopen(path.c_str(), "r+b");
    const bool written = file && std::fseek(file, static_cast<long>(LandTileRecordBytes), SEEK_SET) == 0 &&
                         std::fwrite(itemRecords.data(), 1, itemRecords.size(), file) == itemRecords.size();
    if (!file || std::fclose(file) != 0 || !written)
        throw std::runtime_error("cannot write " + path);
    std::filesystem::resize_file(path, LandTileRecordBytes + itemRecords.size());
}

// The art of one art index by the plain reading of the files: the last
// art patch of verdata.mul's whole records, else the index's record.
ItemArt expectedArt(const ClassicFiles& files, std::uint64_t artIndex)
{
    const std::span<const std::uint8_t> verdata = files.verdata;
    const std::size_t held =
        verdata.size() < 4 ? 0 : std::min<std::size_t>(le32At(verdata, 0), (verdata.size() - 4) / 20);
    for (std::size_t i = held; i-- > 0;) {
        const std::size_t at = 4 + 20 * i;
        if (le32At(verdata, at) == 4 && le32At(verdata, at + 4) == artIndex) {
            const std::uint32_t offset = le32At(verdata, at + 8);
            return offset == NoOffset ? ItemArt::noPicture()
                                      : expectedPictureAt(verdata, offset, le32At(verdata, at + 12));
        }
    }
    const std::uint64_t record = artIndex * 12 - LandTileRecordBytes; // items only are asked
    if (record >= files.itemRecords.size())
        return ItemArt::noPicture();
    if (record + 12 > files.itemRecords.size())
        return ItemArt::unreadable();
    const std::uint32_t offset = le32At(files.itemRecords, static_cast<std::size_t>(record));
    const std::uint32_t length = le32At(files.itemRecords, static_cast<std::size_t>(record) + 4);
    return offset == NoOffset ? ItemArt::noPicture() : expectedPictureAt(files.art, offset, length);
}

std::vector<ItemArt> expectedArt(const ClassicFiles& files, const std::vector<int>& items)
{
    std::vector<ItemArt> art;
    for (const int item : items)
        art.push_back(isItemNumber(item) ? expectedArt(files, 0x4000 + static_cast<std::uint64_t>(item))
                                         : ItemArt::noPicture());
    return art;
}

} // namespace
} // namespace cadrelle::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace cadrelle;
    using namespace cadrelle::fuzz;
    const ClassicFiles files = filesFromInput({data, size});
    static const std::string indexPath = scratchFile("artidx.mul");
    writeIndex(indexPath, files.itemRecords);
    writeWholeFile(scratchFile("verdata.mul"), Bytes(files.verdata.begin(), files.verdata.end()));
    writeWholeFile(scratchFile("art.mul"), Bytes(files.art.begin(), files.art.end()));

    std::optional<ArtLibrary> library = ArtLibrary::find({std::filesystem::path(indexPath).parent_path()});
    check(library && library->format() == ArtFormat::Classic, "a folder with both classic files holds art");
    const std::vector<int> items{3, 0, 1, -1, 2, 7, 5, 4, 6, 1, 0x4000, 0x7FFFFFFF - 0x4000};
    const std::vector<ItemArt> expected = expectedArt(files, items);
    checkSameArt(library->pictures(items), expected);
    checkSameArt(library->pictures(items), expected); // from the cache
    return 0;
}
