#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/anim_table.h"
#include "support/game_file_layouts.h"
#include "support/temp_dir.h"

namespace cadrelle::test {

AnimEntry animEntry(std::uint8_t frameCount, std::uint8_t frameInterval, const std::vector<std::int8_t>& frames = {});

// An animdata.mul of whole blocks (the classic ones unless told), and cut
// bytes of one more, holding the given entries and zeros elsewhere.
Bytes animDataBytes(const std::map<int, AnimEntry>& entries, std::size_t blocks = AnimLayout::ClassicBlocks,
                    std::size_t cut = 0);
std::size_t animEntryOffset(int entry);

// A tiledata.mul whose item area, of the classic 512 blocks unless told,
// holds the given names (raw bytes, at most 20).
Bytes tileDataBytes(const std::map<int, std::string>& names, const TileLayout& layout = ClassicTiles,
                    std::size_t blocks = TileLayout::ClassicItems / TileLayout::RecordsPerBlock);

// The classic file with the item record's flags set to these.
Bytes withFlags(Bytes file, int item, std::uint32_t flags);

} // namespace cadrelle::test
