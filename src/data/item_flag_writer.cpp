#include "data/item_flag_writer.h"

#include <cstdint>
#include <string>
#include <vector>

#include "data/item_name_reader.h"
#include "platform/errors.h"
#include "platform/int_text.h"
#include "platform/path_text.h"
#include "platform/read_file.h"
#include "platform/replace_file.h"

namespace cadrelle {
namespace {

[[noreturn]] void throwCannotWrite(const std::filesystem::path& path, const std::string& reason)
{
    throw FileError("Cannot write file " + utf8Text(path) + ": " + reason);
}

std::vector<std::uint8_t> readWhole(const std::filesystem::path& path)
{
    const ReadFile file = ReadFile::open(path, ShareMode::DenyWrite);
    std::vector<std::uint8_t> content(static_cast<std::size_t>(file.size()));
    if (file.readAt(0, content) != content.size())
        throwCannotWrite(path, "it could not be read whole");
    return content;
}

// Puts the bits of changed from flags into the item's record, byte by byte as
// the file stores them, least significant first. Returns whether a byte changed.
bool putChangedBits(std::vector<std::uint8_t>& content, const TileDataLayout& layout, int item, ItemFlags changed,
                    ItemFlags flags, const std::filesystem::path& path)
{
    const std::uint64_t at = layout.recordOffset(item);
    if (item >= layout.itemCount || at + layout.flagBytes > content.size())
        throwCannotWrite(path, "it no longer has a record for item " + hex4(item));
    const unsigned flagBits = 8 * static_cast<unsigned>(layout.flagBytes);
    if (flagBits < 64 && changed >> flagBits != 0)
        throwCannotWrite(path, "its " + std::to_string(flagBits) +
                                   "-bit flags have no room for the changed flags of item " + hex4(item));
    bool any = false;
    for (unsigned byte = 0; byte < layout.flagBytes; ++byte) {
        const auto mask = static_cast<std::uint8_t>(changed >> (8 * byte));
        const auto wanted = static_cast<std::uint8_t>(flags >> (8 * byte));
        std::uint8_t& held = content[static_cast<std::size_t>(at + byte)];
        const auto value = static_cast<std::uint8_t>((held & ~mask) | (wanted & mask));
        any = any || value != held;
        held = value;
    }
    return any;
}

} // namespace

bool writeChangedFlags(const std::filesystem::path& path, ItemNameTable& names)
{
    const std::vector<int> items = names.itemsWithChangedFlags();
    if (items.empty())
        return false;
    std::vector<std::uint8_t> content = readWhole(path);
    const TileDataLayout& layout = tileDataLayoutForSize(content.size());
    bool changed = false;
    for (const int item : items)
        changed = putChangedBits(content, layout, item, names.flags(item) ^ names.loadedFlags(item), names.flags(item),
                                 path) ||
                  changed;
    if (changed)
        replaceFile(path, content);
    names.flagsSaved();
    return changed;
}

} // namespace cadrelle
