#include "data/art/art_library.h"

#include <algorithm>

#include "data/art/mul_art_source.h"
#include "data/art/uop_art_source.h"

namespace cadrelle {

std::optional<ArtLibrary> ArtLibrary::find(const std::vector<std::filesystem::path>& folders)
{
    for (const std::filesystem::path& folder : folders) {
        if (std::unique_ptr<ArtSource> uop = UopArtSource::open(folder))
            return ArtLibrary(folder, ArtFormat::Uop, std::move(uop));
        if (std::unique_ptr<ArtSource> mul = MulArtSource::open(folder))
            return ArtLibrary(folder, ArtFormat::Classic, std::move(mul));
    }
    return std::nullopt;
}

ArtLibrary::ArtLibrary(std::filesystem::path folder, ArtFormat format, std::unique_ptr<ArtSource> source)
    : folder_(std::move(folder)), format_(format), source_(std::move(source))
{
}

std::vector<ItemArt> ArtLibrary::pictures(std::span<const int> items)
{
    std::vector<ItemArt> art(items.size());
    std::vector<std::size_t> uncached; // places of the items to read
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (const ItemArt* cached = cache_.find(items[i]))
            art[i] = *cached;
        else if (artIndexOfItem(items[i]))
            uncached.push_back(i);
    }
    if (!uncached.empty())
        readUncached(items, uncached, art);
    return art;
}

// Each art index once, in ascending order, as the sources take them.
void ArtLibrary::readUncached(std::span<const int> items, std::span<const std::size_t> places,
                              std::vector<ItemArt>& art)
{
    std::vector<std::uint64_t> indices;
    for (const std::size_t place : places)
        indices.push_back(*artIndexOfItem(items[place]));
    std::ranges::sort(indices);
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());

    std::vector<ItemArt> read(indices.size());
    source_->read(indices, read);
    for (const std::size_t place : places) {
        const auto at = std::ranges::lower_bound(indices, *artIndexOfItem(items[place])) - indices.begin();
        art[place] = read[static_cast<std::size_t>(at)];
    }
    for (std::size_t i = 0; i < indices.size(); ++i)
        cache_.store(static_cast<int>(indices[i] - FirstItemArtIndex), std::move(read[i]));
}

} // namespace cadrelle
