#include "data/art/hue_table.h"

#include <algorithm>

#include "data/art/art_colour.h"
#include "data/art/little_endian.h"
#include "platform/errors.h"
#include "platform/path_text.h"
#include "platform/read_file.h"

namespace cadrelle {
namespace {

constexpr std::size_t TableAt = std::size_t{2} * HueColourCount;
constexpr std::size_t NameAt = TableAt + 4;

std::size_t wholeBlockBytes(std::uint64_t fileSize)
{
    return static_cast<std::size_t>(std::min<std::uint64_t>(fileSize / HueBlockBytes, MaxHueBlocks)) * HueBlockBytes;
}

} // namespace

HueFileShape hueFileShape(std::uint64_t fileSize)
{
    const std::size_t whole = wholeBlockBytes(fileSize);
    const std::uint64_t cut = fileSize / HueBlockBytes > MaxHueBlocks ? 0 : fileSize - whole;
    return {static_cast<int>(whole / HueBlockBytes) * HuesPerBlock, cut};
}

HueTable HueTable::read(const std::filesystem::path& path)
{
    HueTable table;
    table.readFrom(path);
    return table;
}

void HueTable::readFrom(const std::filesystem::path& path)
{
    blocks_.clear();
    const ReadFile file = ReadFile::open(path, ShareMode::DenyWrite);
    blocks_.resize(wholeBlockBytes(file.size()));
    if (file.readAt(0, blocks_) != blocks_.size()) {
        blocks_.clear();
        throw FileError("Cannot read file " + utf8Text(path));
    }
}

HueTable::HueTable(std::vector<std::uint8_t> bytes) : blocks_(std::move(bytes))
{
    blocks_.resize(wholeBlockBytes(blocks_.size()));
}

std::optional<Hue> HueTable::hue(int number) const
{
    if (number < 1 || number > count())
        return std::nullopt;
    const std::size_t at = hueOffset(static_cast<std::size_t>(number - 1));
    return decodeHue(std::span(blocks_).subspan(at).first<HueBytes>());
}

Hue decodeHue(std::span<const std::uint8_t, HueBytes> bytes)
{
    Hue hue;
    for (std::size_t level = 0; level < HueColourCount; ++level)
        hue.colours[level] = argbFromArtColour(le16(bytes, 2 * level));
    hue.tableStart = le16(bytes, TableAt);
    hue.tableEnd = le16(bytes, TableAt + 2);
    const auto name = bytes.subspan(NameAt, HueNameBytes);
    hue.name.assign(name.begin(), std::find(name.begin(), name.end(), 0));
    return hue;
}

} // namespace cadrelle
