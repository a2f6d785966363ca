#include "data/item_name_table.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/int_text.h"

namespace cadrelle {

void ItemNameTable::ensureSlots(int count)
{
    if (count > slotCount())
        slots_.resize(static_cast<std::size_t>(count));
}

std::string_view ItemNameTable::name(int n) const
{
    if (n >= slotCount())
        return {};
    const NameSlot& bytes = slot(n);
    const auto end = std::find(bytes.begin(), bytes.end(), std::uint8_t{0});
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<std::size_t>(end - bytes.begin())};
}

ItemFlags ItemNameTable::loadedFlags(int item) const
{
    const auto changed = loadedOfChanged_.find(item);
    return changed == loadedOfChanged_.end() ? flags(item) : changed->second;
}

void ItemNameTable::setFlag(int item, ItemFlags flag, bool on)
{
    const ItemFlags now = flags(item);
    setFlags(item, on ? now | flag : now & ~flag);
}

void ItemNameTable::setFlags(int item, ItemFlags flags)
{
    if (!hasRecord(item))
        throw std::out_of_range("item " + std::to_string(item) + " has no record in tiledata.mul");
    ItemFlags& held = flags_[static_cast<std::size_t>(item)];
    loadedOfChanged_.try_emplace(item, held);
    held = flags;
}

std::vector<int> ItemNameTable::itemsWithChangedFlags() const
{
    std::vector<int> items;
    for (const auto& [item, loaded] : loadedOfChanged_)
        if (flags(item) != loaded)
            items.push_back(item);
    return items;
}

void ItemNameTable::flagsSaved()
{
    loadedOfChanged_.clear();
}

void ItemNameTable::clearRecords()
{
    flags_.clear();
    loadedOfChanged_.clear();
}

std::string ItemNameTable::noRecordText(const std::string& fileName, int item) const
{
    return fileName + " has no record for item " + hex4(item) +
           (recordCount() == 0 ? ", nor for any other" : "; its last item is " + hex4(recordCount() - 1));
}

} // namespace cadrelle
