#include "fixture_files.h"

#include <algorithm>
#include <cstring>

namespace cadrelle::test {
namespace {

constexpr std::size_t AnimBlockBytes = 4 + 8 * 68;
constexpr std::size_t ItemAreaOffset = 428032;
constexpr std::size_t ItemBlockBytes = 4 + 32 * 37;

std::size_t itemNameOffset(int item)
{
    return ItemAreaOffset + ItemBlockBytes * static_cast<std::size_t>(item / 32) + 4 +
           37 * static_cast<std::size_t>(item % 32) + 17;
}

} // namespace

AnimEntry animEntry(std::uint8_t frameCount, std::uint8_t frameInterval, const std::vector<std::int8_t>& frames)
{
    AnimEntry entry{};
    std::copy(frames.begin(), frames.end(), entry.FrameOffsets);
    entry.FrameCount = frameCount;
    entry.FrameInterval = frameInterval;
    return entry;
}

std::size_t animEntryOffset(int entry)
{
    return static_cast<std::size_t>(entry / 8) * AnimBlockBytes + 4 + static_cast<std::size_t>(entry % 8) * 68;
}

Bytes animDataBytes(const std::map<int, AnimEntry>& entries)
{
    Bytes bytes(2048 * AnimBlockBytes, 0);
    for (const auto& [number, entry] : entries)
        std::memcpy(bytes.data() + animEntryOffset(number), &entry, sizeof entry);
    return bytes;
}

Bytes tileDataBytes(const std::map<int, std::string>& names)
{
    Bytes bytes(ItemAreaOffset + 512 * ItemBlockBytes, 0);
    for (const auto& [item, name] : names)
        std::copy(name.begin(), name.end(), bytes.begin() + static_cast<std::ptrdiff_t>(itemNameOffset(item)));
    return bytes;
}

} // namespace cadrelle::test
