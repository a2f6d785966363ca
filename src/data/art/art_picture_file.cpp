#include "data/art/art_picture_file.h"

#include "data/art/art_files.h"
#include "data/art/art_picture_decoder.h"

namespace cadrelle {

std::optional<ArtPictureFile> ArtPictureFile::open(const std::filesystem::path& path)
{
    std::optional<ReadFile> file = openArtFile(path);
    if (!file)
        return std::nullopt;
    return ArtPictureFile(std::move(*file));
}

ArtPictureFile::ArtPictureFile(ReadFile file) : file_(std::move(file)), size_(file_.size()) {}

ItemArt ArtPictureFile::read(std::uint64_t offset, std::uint64_t length)
{
    if (length > MaxArtPictureBytes || offset > size_ || length > size_ - offset)
        return ItemArt::unreadable();
    buffer_.resize(static_cast<std::size_t>(length));
    if (file_.readAt(offset, buffer_) != buffer_.size())
        return ItemArt::unreadable();
    std::optional<ArtPicture> picture = decodeArtPicture(buffer_);
    return picture ? ItemArt::of(std::move(*picture)) : ItemArt::unreadable();
}

} // namespace cadrelle
