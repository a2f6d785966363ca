#include "cli/command_parts.h"

#include <utility>

#include "data/anim_data_file.h"
#include "data/item_name_reader.h"
#include "platform/int_text.h"

namespace cadrelle::cli {

std::string hex4(int number)
{
    return intToHex4(static_cast<std::uint32_t>(number));
}

std::string entryLabel(int entry, std::string_view utf8Name)
{
    std::string label = hex4(entry);
    if (!utf8Name.empty()) {
        label += ' ';
        label += utf8Name;
    }
    return label;
}

Outcome trouble(std::string message)
{
    return {Trouble, {}, {std::move(message)}};
}

std::unique_ptr<AnimTable> readTable(const std::filesystem::path& animData,
                                     const std::optional<std::filesystem::path>& tileData)
{
    auto table = std::make_unique<AnimTable>();
    if (tileData)
        ItemNameReader().read(*tileData, table->names());
    AnimDataFile().read(animData, *table);
    return table;
}

} // namespace cadrelle::cli
