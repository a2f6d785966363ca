#include "cli/anim_files.h"

#include <cstring>

#include "support/game_file_layouts.h"

namespace cadrelle::test {

void setByte(Bytes& file, int entry, std::size_t byte, int value)
{
    file.at(AnimLayout::entryOffset(static_cast<std::size_t>(entry)) + byte) = static_cast<std::uint8_t>(value);
}

void setFrames(Bytes& file, int entry, int count, int interval, const std::vector<int>& frames)
{
    for (std::size_t i = 0; i < frames.size(); ++i)
        setByte(file, entry, i, frames[i]);
    setByte(file, entry, AnimLayout::FrameCountAt, count);
    setByte(file, entry, AnimLayout::FrameIntervalAt, interval);
}

Bytes tileDataWithNames(const std::vector<std::pair<int, std::string>>& names)
{
    Bytes file(ClassicTiles.classicAreaSize(), 0);
    for (const auto& [item, name] : names)
        std::memcpy(&file[ClassicTiles.nameOffset(static_cast<std::size_t>(item))], name.data(), name.size());
    return file;
}

} // namespace cadrelle::test
