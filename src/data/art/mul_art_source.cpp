#include "data/art/mul_art_source.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "data/art/art_files.h"
#include "data/art/art_picture_file.h"
#include "data/art/little_endian.h"

namespace cadrelle {
namespace {

constexpr std::size_t PatchCountBytes = 4;
constexpr std::size_t PatchRecordBytes = 20; // file, block, offset, length, extra
constexpr std::uint32_t ArtFileNumber = 4;

// The art patches of verdata.mul's first bytes, a count and then the records;
// patches of the game's other files are left out.
std::unordered_map<std::uint64_t, ArtRecord> parsePatches(std::span<const std::uint8_t> list)
{
    std::unordered_map<std::uint64_t, ArtRecord> patches;
    if (list.size() < PatchCountBytes)
        return patches;
    const std::size_t count = std::min<std::size_t>(le32(list, 0), (list.size() - PatchCountBytes) / PatchRecordBytes);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = PatchCountBytes + i * PatchRecordBytes;
        if (le32(list, at) != ArtFileNumber)
            continue;
        // A later patch of the same picture is the newer one.
        patches[le32(list, at + 4)] = ArtRecord{le32(list, at + 8), le32(list, at + 12)};
    }
    return patches;
}

// A file that is missing or cannot be opened patches nothing. Records that
// the file does not hold whole are left out.
std::unordered_map<std::uint64_t, ArtRecord> readPatches(const std::filesystem::path& path)
{
    const std::optional<ReadFile> file = openArtFile(path);
    if (!file)
        return {};
    const std::uint64_t size = file->size();
    std::vector<std::uint8_t> count(PatchCountBytes);
    if (size < PatchCountBytes || file->readAt(0, count) != PatchCountBytes)
        return {};
    const std::uint64_t held = (size - PatchCountBytes) / PatchRecordBytes;
    std::vector<std::uint8_t> list(PatchCountBytes + PatchRecordBytes * std::min<std::uint64_t>(le32(count, 0), held));
    list.resize(file->readAt(0, list));
    return parsePatches(list);
}

ArtState stateOf(const ArtRecord& record)
{
    return record.holdsPicture() ? ArtState::Picture : ArtState::NoPicture;
}

ArtState stateOf(const IndexRecord& indexed)
{
    switch (indexed.state) {
    case RecordState::Present: return stateOf(indexed.record);
    case RecordState::Absent: return ArtState::NoPicture;
    case RecordState::Unreadable: break;
    }
    return ArtState::Unreadable;
}

// The picture of a record that the index or a patch gives.
ItemArt pictureAt(std::optional<ArtPictureFile>& file, ArtState state, const ArtRecord& record)
{
    if (state != ArtState::Picture)
        return {state, nullptr};
    if (!file)
        return ItemArt::unreadable();
    return file->read(record.offset, record.length);
}

std::vector<IndexRecord> recordsOf(const std::filesystem::path& indexPath, std::span<const std::uint64_t> artIndices)
{
    const std::optional<ReadFile> index = openArtFile(indexPath);
    if (!index) // gone since the art was found
        return std::vector<IndexRecord>(artIndices.size(), IndexRecord{RecordState::Unreadable, {}});
    return readIndexRecords(*index, artIndices);
}

} // namespace

std::unique_ptr<ArtSource> MulArtSource::open(const std::filesystem::path& folder)
{
    std::filesystem::path index = fileInFolder(folder, MulArtIndexFileName);
    std::filesystem::path art = fileInFolder(folder, MulArtFileName);
    if (!openArtFile(index) || !openArtFile(art))
        return nullptr;
    std::filesystem::path verdata = fileInFolder(folder, VerdataFileName);
    Patches patches = readPatches(verdata);
    return std::unique_ptr<ArtSource>(
        new MulArtSource(std::move(index), std::move(art), std::move(verdata), std::move(patches)));
}

MulArtSource::MulArtSource(std::filesystem::path index, std::filesystem::path art, std::filesystem::path verdata,
                           Patches patches)
    : indexPath_(std::move(index)), artPath_(std::move(art)), verdataPath_(std::move(verdata)),
      patches_(std::move(patches))
{
}

void MulArtSource::read(std::span<const std::uint64_t> artIndices, std::span<ItemArt> art)
{
    const std::vector<IndexRecord> records = recordsOf(indexPath_, artIndices);
    std::optional<ArtPictureFile> pictures = ArtPictureFile::open(artPath_);
    std::optional<ArtPictureFile> patched;
    if (!patches_.empty())
        patched = ArtPictureFile::open(verdataPath_);
    for (std::size_t i = 0; i < artIndices.size(); ++i) {
        const auto patch = patches_.find(artIndices[i]);
        art[i] = patch != patches_.end() ? pictureAt(patched, stateOf(patch->second), patch->second)
                                         : pictureAt(pictures, stateOf(records[i]), records[i].record);
    }
}

void MulArtSource::lookUp(std::span<const std::uint64_t> artIndices, std::span<ArtState> states) const
{
    const std::vector<IndexRecord> records = recordsOf(indexPath_, artIndices);
    for (std::size_t i = 0; i < artIndices.size(); ++i) {
        const auto patch = patches_.find(artIndices[i]);
        states[i] = patch != patches_.end() ? stateOf(patch->second) : stateOf(records[i]);
    }
}

} // namespace cadrelle
