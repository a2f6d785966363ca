/*
 * Reads the animation table into an AnimTable on the heap. The names are filled from tiledata.mul
 * first when one is given, and the entries then come from the animdata file.
 */
#include "cli/command_support.h"

#include "data/anim_data_file.h"
#include "data/item_name_reader.h"

namespace cadrelle::cli {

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
