#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "data/art/art_source.h"
#include "data/art/uop_table.h"

namespace cadrelle {

class ArtPictureFile;

// The name of the picture with this art index in artLegacyMUL.uop:
// "build/artlegacymul/" and the index as eight decimal digits, ".tga".
std::string uopArtEntryName(std::uint64_t artIndex);

// The art of newer clients: artLegacyMUL.uop, a container whose entries hold
// the pictures in the form of art.mul, found by the hash of their names.
class UopArtSource final : public ArtSource {
public:
    // Nothing unless the folder holds an artLegacyMUL.uop that opens and is a
    // container. Its entry tables are read here, once.
    static std::unique_ptr<ArtSource> open(const std::filesystem::path& folder);

    void read(std::span<const std::uint64_t> artIndices, std::span<ItemArt> art) override;
    void lookUp(std::span<const std::uint64_t> artIndices, std::span<ArtState> states) const override;

private:
    UopArtSource(std::filesystem::path path, UopTable table);
    const UopEntry* entryOf(std::uint64_t artIndex) const;
    // Of a picture that the tables do not hold.
    ArtState unstoredState() const;
    ItemArt pictureOf(std::uint64_t artIndex, std::optional<ArtPictureFile>& file) const;

    std::filesystem::path path_;
    UopTable table_;
};

} // namespace cadrelle
