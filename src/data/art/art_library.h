#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "data/art/art_picture_cache.h"
#include "data/art/art_source.h"
#include "data/art/item_art.h"

namespace cadrelle {

// The folders to look for art in, first to last.
using ArtSearchFolders = std::vector<std::filesystem::path>;

enum class ArtFormat {
    Uop,     // artLegacyMUL.uop
    Classic, // artidx.mul and art.mul, patched by verdata.mul
};

// The art numbers land tiles first: item n's picture has art index 0x4000 + n.
inline constexpr std::uint64_t FirstItemArtIndex = 0x4000;

// Items are numbered 0000 to FFFF.
inline constexpr int LastItem = 0xFFFF;

// Nothing for an item outside them, which an entry's frame offsets can reach.
constexpr std::optional<std::uint64_t> artIndexOfItem(int item)
{
    if (item < 0 || item > LastItem)
        return std::nullopt;
    return FirstItemArtIndex + static_cast<std::uint64_t>(item);
}

// The item pictures of one folder's art files, read only: each call reads
// just the pictures that it asks for, by positioned reads, with the files
// open for that call alone.
class ArtLibrary {
public:
    // Keeps the pictures of the last few entries of 64 frames, of items up
    // to 64 x 64 pixels as most are: 4 MiB of pixels at most, beyond the
    // newest picture.
    static constexpr std::size_t CachedItems = std::size_t{4} * 64;
    static constexpr std::size_t CachedPixels = CachedItems * 64 * 64;

    // The art of the first folder that holds any, the newer format first
    // within a folder. Nothing when no folder does. A file that is missing,
    // cannot be opened or (artLegacyMUL.uop) is no container is not there.
    static std::optional<ArtLibrary> find(const std::vector<std::filesystem::path>& folders);

    // One result per item, in the items' order; a negative item has no
    // picture. Items asked lately come from the cache.
    std::vector<ItemArt> pictures(std::span<const int> items);
    // Whether the art holds a picture of each item, in the items' order, as
    // ArtSource::lookUp tells it; an item outside 0000 to FFFF has none.
    std::vector<ArtState> pictureStates(std::span<const int> items) const;

    const std::filesystem::path& folder() const { return folder_; }
    ArtFormat format() const { return format_; }

private:
    ArtLibrary(std::filesystem::path folder, ArtFormat format, std::unique_ptr<ArtSource> source);
    void readUncached(std::span<const int> items, std::span<const std::size_t> places, std::vector<ItemArt>& art);

    std::filesystem::path folder_;
    ArtFormat format_;
    std::unique_ptr<ArtSource> source_;
    ArtPictureCache cache_{CachedItems, CachedPixels};
};

} // namespace cadrelle
