/*
 * Sets or clears the Animation flag of one item in tiledata.mul. It parses the item number, reads
 * the names table with its flags and refuses an item that has no record. It then sets the bit and
 * writes the file only when writeChangedFlags finds a change, and either result is reported on one
 * line. Errors thrown while reading or writing become trouble through guarded.
 */
#include "cli/flag_command.h"

#include <memory>
#include <optional>

#include "cli/command_parts.h"
#include "data/entry_numbers.h"
#include "data/item_flag_writer.h"
#include "data/item_name_reader.h"
#include "platform/ansi_text.h"
#include "platform/path_text.h"

namespace cadrelle::cli {

Outcome flag(const std::filesystem::path& tileData, const std::string& itemText, bool on)
{
    return guarded([&]() -> Outcome {
        const std::optional<int> item = entryNumberOf(itemText);
        if (!item)
            return trouble("ITEM is \"" + itemText + "\", not an item number of 1 to 4 hexadecimal digits");
        auto names = std::make_unique<ItemNameTable>();
        ItemNameReader().read(tileData, *names);
        if (!names->hasRecord(*item))
            return trouble(names->noRecordText(utf8Text(tileData), *item));
        names->setFlag(*item, ItemFlag::Animation, on);
        // written is false when the file already held the wanted state, which gives the "already"
        // line. The exit code is 0 either way.
        const bool written = writeChangedFlags(tileData, *names);
        const std::string state = on ? "on" : "off";
        const std::string label = entryLabel(*item, ansiToUtf8(names->name(*item)));
        return Outcome{0,
                       label +
                           (written ? ": Animation flag " + state + ", written to " + utf8Text(tileData)
                                    : ": Animation flag already " + state + "; nothing written") +
                           '\n',
                       {}};
    });
}

} // namespace cadrelle::cli
