#include "data/item_name_table.h"

#include <algorithm>

namespace cadrelle {

std::string_view ItemNameTable::name(int n) const
{
    const NameSlot& bytes = slots_[n];
    const auto end = std::find(bytes.begin(), bytes.end(), std::uint8_t{0});
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<std::size_t>(end - bytes.begin())};
}

} // namespace cadrelle
