#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cadrelle {

inline constexpr std::string_view HuesFileName = "hues.mul";

// hues.mul: blocks of a 4-byte header and eight hues. A hue is 32 colours of
// 16 bits (1-5-5-5, as item art), the start and end of its table (16 bits
// each), and a name of 20 bytes.
inline constexpr int HueColourCount = 32;
inline constexpr int HuesPerBlock = 8;
inline constexpr std::size_t HueNameBytes = 20;
inline constexpr std::size_t HueBytes = 2 * HueColourCount + 2 + 2 + HueNameBytes;
inline constexpr std::size_t HueBlockHeaderBytes = 4;
inline constexpr std::size_t HueBlockBytes = HueBlockHeaderBytes + HuesPerBlock * HueBytes;
// Where the hue of that place (hue 1 at place 0) starts in the file.
constexpr std::size_t hueOffset(std::size_t place)
{
    return place / HuesPerBlock * HueBlockBytes + HueBlockHeaderBytes + place % HuesPerBlock * HueBytes;
}
// The game's file has 375 blocks: hues 1 to 3000. Hue 0 is no hue.
inline constexpr int ClassicHueCount = 3000;
// Past these no 16-bit hue number reaches; a larger file is read as far as they go.
inline constexpr std::size_t MaxHueBlocks = 8192;

struct Hue {
    // Opaque 0xAARRGGBB, by grey level 0 to 31.
    std::array<std::uint32_t, HueColourCount> colours{};
    std::uint16_t tableStart = 0;
    std::uint16_t tableEnd = 0;
    std::string name; // in the game's code page, Windows-1252, up to its first zero byte
};

// What a hues.mul of that length holds, known before it is read: its hues,
// as many as its whole blocks hold, and the bytes of a cut block after them.
struct HueFileShape {
    int hueCount;
    std::uint64_t cutBytes;
};
HueFileShape hueFileShape(std::uint64_t fileSize);

// The hues of one hues.mul, kept as the file's bytes: a hue is decoded when it
// is asked for, so that reading the table costs one read of the file.
class HueTable {
public:
    // Reads the whole blocks of the file; throws FileError when it cannot be
    // opened or read.
    static HueTable read(const std::filesystem::path& path);
    HueTable() = default;
    // The bytes of a file; those after its last whole block hold no hue.
    explicit HueTable(std::vector<std::uint8_t> bytes);

    // The same in place of the table's hues, in the table's memory, which a
    // reader of many files keeps. Throws as read does, leaving no hue.
    void readFrom(const std::filesystem::path& path);

    // Hues 1 to count().
    int count() const { return static_cast<int>(blocks_.size() / HueBlockBytes) * HuesPerBlock; }
    // Nothing for hue 0 and for a hue past the last.
    std::optional<Hue> hue(int number) const;

private:
    std::vector<std::uint8_t> blocks_;
};

// The bytes of a hue as hues.mul stores it: its colours, table and name.
Hue decodeHue(std::span<const std::uint8_t, HueBytes> bytes);

} // namespace cadrelle
