#include "data/art/uop_art_source.h"

#include <limits>

#include "data/art/art_files.h"
#include "data/art/art_picture_file.h"
#include "data/art/uop_name_hash.h"

namespace cadrelle {

std::string uopArtEntryName(std::uint64_t artIndex)
{
    constexpr std::size_t Digits = 8;
    std::string number = std::to_string(artIndex);
    if (number.size() < Digits)
        number.insert(0, Digits - number.size(), '0');
    return "build/artlegacymul/" + number + ".tga";
}

std::unique_ptr<ArtSource> UopArtSource::open(const std::filesystem::path& folder)
{
    std::filesystem::path path = fileInFolder(folder, UopArtFileName);
    const std::optional<ReadFile> file = openArtFile(path);
    if (!file)
        return nullptr;
    std::optional<UopTable> table = UopTable::read(*file);
    if (!table)
        return nullptr;
    return std::unique_ptr<ArtSource>(new UopArtSource(std::move(path), std::move(*table)));
}

UopArtSource::UopArtSource(std::filesystem::path path, UopTable table)
    : path_(std::move(path)), table_(std::move(table))
{
}

void UopArtSource::read(std::span<const std::uint64_t> artIndices, std::span<ItemArt> art)
{
    std::optional<ArtPictureFile> file = ArtPictureFile::open(path_);
    for (std::size_t i = 0; i < artIndices.size(); ++i)
        art[i] = pictureOf(artIndices[i], file);
}

ItemArt UopArtSource::pictureOf(std::uint64_t artIndex, std::optional<ArtPictureFile>& file) const
{
    const UopEntry* entry = table_.find(uopNameHash(uopArtEntryName(artIndex)));
    if (!entry)
        return table_.complete() ? ItemArt::noPicture() : ItemArt::unreadable();
    // Only stored pictures can be read: inflating would need a new dependency.
    if (entry->compression != 0 || entry->compressedLength != entry->decompressedLength)
        return ItemArt::unreadable();
    if (entry->decompressedLength == 0)
        return ItemArt::noPicture();
    if (!file || entry->dataOffset > std::numeric_limits<std::uint64_t>::max() - entry->headerLength)
        return ItemArt::unreadable();
    return file->read(entry->dataOffset + entry->headerLength, entry->decompressedLength);
}

} // namespace cadrelle
