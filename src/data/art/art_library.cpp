#include "data/art/art_library.h"

#include <algorithm>

#include "data/art/mul_art_source.h"
#include "data/art/uop_art_source.h"

namespace cadrelle {
namespace {

// Each art index once, in ascending order, as the sources take them.
std::vector<std::uint64_t> distinctIndices(std::span<const int> items, std::span<const std::size_t> places)
{
    std::vector<std::uint64_t> indices;
    for (const std::size_t place : places)
        indices.push_back(*artIndexOfItem(items[place]));
    std::ranges::sort(indices);
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    return indices;
}

std::size_t placeOfIndex(std::span<const std::uint64_t> indices, int item)
{
    return static_cast<std::size_t>(std::ranges::lower_bound(indices, *artIndexOfItem(item)) - indices.begin());
}

} // namespace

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

std::vector<ArtState> ArtLibrary::pictureStates(std::span<const int> items) const
{
    std::vector<ArtState> states(items.size(), ArtState::NoPicture);
    std::vector<std::size_t> places; // of the items that have an art index
    for (std::size_t i = 0; i < items.size(); ++i)
        if (artIndexOfItem(items[i]))
            places.push_back(i);
    const std::vector<std::uint64_t> indices = distinctIndices(items, places);
    std::vector<ArtState> found(indices.size());
    if (!indices.empty())
        source_->lookUp(indices, found);
    for (const std::size_t place : places)
        states[place] = found[placeOfIndex(indices, items[place])];
    return states;
}

void ArtLibrary::readUncached(std::span<const int> items, std::span<const std::size_t> places,
                              std::vector<ItemArt>& art)
{
    const std::vector<std::uint64_t> indices = distinctIndices(items, places);
    std::vector<ItemArt> read(indices.size());
    source_->read(indices, read);
    for (const std::size_t place : places)
        art[place] = read[placeOfIndex(indices, items[place])];
    for (std::size_t i = 0; i < indices.size(); ++i)
        cache_.store(static_cast<int>(indices[i] - FirstItemArtIndex), std::move(read[i]));
}

} // namespace cadrelle
