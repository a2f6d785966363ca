#pragma once

#include <optional>
#include <string_view>

#include "platform/hex_digit.h"

namespace cadrelle {

// Entry n animates the game item of the same number and is named after it.
// Entries come in blocks of eight, each block behind a header of its own.
inline constexpr int EntriesPerBlock = 8;
// Every table holds at least the classic clients' entries, 0000 to 3FFF...
inline constexpr int ClassicEntryCount = 16384;
inline constexpr int ClassicBlockCount = ClassicEntryCount / EntriesPerBlock;
// ...and newer clients' files go on up to FFFF.
inline constexpr int MaxEntryCount = 65536;
inline constexpr int MaxBlockCount = MaxEntryCount / EntriesPerBlock;

constexpr int blockOfEntry(int entry)
{
    return entry / EntriesPerBlock;
}
constexpr int slotOfEntry(int entry)
{
    return entry % EntriesPerBlock;
}

// An entry's number as patches and the command line write it: 1 to 4
// hexadecimal digits in either case. Nothing for any other text.
constexpr std::optional<int> entryNumberOfText(std::string_view text)
{
    if (text.empty() || text.size() > 4)
        return std::nullopt;
    int number = 0;
    for (const char c : text) {
        const auto digit = hexDigitValue(c);
        if (!digit)
            return std::nullopt;
        number = number * 16 + static_cast<int>(*digit);
    }
    return number;
}

} // namespace cadrelle
