#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/game_file_layouts.h"

namespace cadrelle::bench {

inline constexpr std::size_t TileDataSize = test::ClassicTiles.classicAreaSize();
// A newer client's pair: entries and names up to FFFF.
inline constexpr std::size_t LongAnimDataSize = test::AnimLayout::MaxBlocks * test::AnimLayout::BlockBytes;
inline constexpr std::size_t NewerTileDataSize = test::NewerTiles.sizeWithBlocks(2048);

// The entry that the preview's benchmarks show: 64 frames of 64 items, each
// with a picture of 44 x 44 pixels, at the fastest interval; beside its art
// a hues.mul of the game's 3000 hues.
inline constexpr int PreviewEntry = 0x1000;
inline constexpr int PreviewFrames = 64;
inline constexpr int PreviewSide = 44;

// A full animdata.mul and tiledata.mul, classic and of a newer client, in a
// fresh temporary folder, removed with it. Every item name is 20 letters
// long, the longest a line can get. Beside them in a folder of its own, a
// full classic animdata.mul with the preview's entry and the art of its items;
// in another, the file to compare with.
class BenchFiles {
public:
    BenchFiles();
    ~BenchFiles();
    BenchFiles(const BenchFiles&) = delete;
    BenchFiles& operator=(const BenchFiles&) = delete;

    std::string animData() const { return (folder_ / "animdata.mul").string(); }
    std::string tileData() const { return (folder_ / "tiledata.mul").string(); }
    std::string longAnimData() const { return (folder_ / "newer" / "animdata.mul").string(); }
    std::string newerTileData() const { return (folder_ / "newer" / "tiledata.mul").string(); }
    // A full classic animdata.mul whose every entry differs from animData()'s.
    std::string otherAnimData() const { return (folder_ / "other" / "animdata.mul").string(); }
    // The same for longAnimData(): all 65536 entries differ.
    std::string otherLongAnimData() const { return (folder_ / "other" / "newer" / "animdata.mul").string(); }
    std::string previewAnimData() const { return (folder_ / "preview" / "animdata.mul").string(); }
    std::string previewArt() const { return (folder_ / "preview" / "art.mul").string(); }
    std::filesystem::path previewFolder() const { return folder_ / "preview"; }
    std::string plainCopy() const { return (folder_ / "plain.mul").string(); }

    static void writeWhole(const std::string& path, const std::vector<std::uint8_t>& bytes, bool sync = false);
    // One read call for the whole file, as no reader can do with fewer.
    static void readWhole(const std::string& path, std::vector<std::uint8_t>& bytes);

private:
    std::filesystem::path folder_;
};

// The one set of files of a benchmark program.
BenchFiles& files();

} // namespace cadrelle::bench
