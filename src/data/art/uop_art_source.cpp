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

// A picture that is stored compressed is one all the same: the game inflates it.
void UopArtSource::lookUp(std::span<const std::uint64_t> artIndices, std::span<ArtState> states) const
{
    for (std::size_t i = 0; i < artIndices.size(); ++i) {
        const UopEntry* entry = entryOf(artIndices[i]);
        states[i] = !entry ? unstoredState() : entry->decompressedLength == 0 ? ArtState::NoPicture : ArtState::Picture;
    }
}

const UopEntry* UopArtSource::entryOf(std::uint64_t artIndex) const
{
    return table_.find(uopNameHash(uopArtEntryName(artIndex)));
}

// A chain of tables that broke off may have held it.
ArtState UopArtSource::unstoredState() const
{
    return table_.complete() ? ArtState::NoPicture : ArtState::Unreadable;
}

ItemArt UopArtSource::pictureOf(std::uint64_t artIndex, std::optional<ArtPictureFile>& file) const
{
    const UopEntry* entry = entryOf(artIndex);
    if (!entry)
        return {unstoredState(), nullptr};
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
