#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>

#include "data/art/art_index_records.h"
#include "data/art/art_source.h"

namespace cadrelle {

// The classic art: artidx.mul gives where in art.mul each picture lies, and
// verdata.mul, when there, replaces the pictures that it lists.
class MulArtSource final : public ArtSource {
public:
    // Nothing unless the folder holds artidx.mul and art.mul that both open.
    // The patch list of verdata.mul is read here, once.
    static std::unique_ptr<ArtSource> open(const std::filesystem::path& folder);

    void read(std::span<const std::uint64_t> artIndices, std::span<ItemArt> art) override;
    void lookUp(std::span<const std::uint64_t> artIndices, std::span<ArtState> states) const override;

private:
    // For each art index that verdata.mul patches, where in it its picture lies.
    using Patches = std::unordered_map<std::uint64_t, ArtRecord>;

    MulArtSource(std::filesystem::path index, std::filesystem::path art, std::filesystem::path verdata,
                 Patches patches);

    std::filesystem::path indexPath_;
    std::filesystem::path artPath_;
    std::filesystem::path verdataPath_;
    Patches patches_;
};

} // namespace cadrelle
