#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "data/item_name_table.h"

namespace cadrelle {
namespace {

// Four records whose flags are those of a file.
ItemNameTable tableOfFourRecords()
{
    ItemNameTable names;
    for (const ItemFlags flags : {ItemFlags{0}, ItemFlag::Animation, ItemFlags{0xF0F0F0F0F0F0F0F0}, ~ItemFlags{0}})
        names.addRecord(flags);
    return names;
}

TEST(ItemFlags, AChangeTouchesOnlyItsBitsAndKeepsWhatTheFileHeld)
{
    struct Case {
        const char* what;
        int item;
        ItemFlags flag;
        bool on;
        ItemFlags after;
    };
    const Case cases[] = {
        {"set", 0, ItemFlag::Animation, true, 0x01000000},
        {"cleared", 1, ItemFlag::Animation, false, 0},
        {"partial hue set among other bits", 2, ItemFlag::PartialHue, true, 0xF0F0F0F0F0F4F0F0},
        {"cleared among other bits", 3, ItemFlag::Animation, false, 0xFFFFFFFFFEFFFFFF},
    };
    for (const Case& c : cases) {
        ItemNameTable names = tableOfFourRecords();
        const ItemFlags loaded = names.flags(c.item);
        names.setFlag(c.item, c.flag, c.on);
        EXPECT_EQ(names.flags(c.item), c.after) << c.what;
        EXPECT_EQ(names.loadedFlags(c.item), loaded) << c.what;
        EXPECT_EQ(names.itemsWithChangedFlags(), std::vector<int>{c.item}) << c.what;
    }
}

TEST(ItemFlags, OnlyItemsThatDifferFromTheFileCountAsChanged)
{
    ItemNameTable names = tableOfFourRecords();
    names.setFlag(3, ItemFlag::Animation, false);
    names.setFlag(0, ItemFlag::PartialHue, true);
    names.setFlag(1, ItemFlag::Animation, true); // already set
    names.setFlag(2, ItemFlag::Animation, true);
    names.setFlag(2, ItemFlag::Animation, false); // and back
    EXPECT_EQ(names.itemsWithChangedFlags(), (std::vector<int>{0, 3}));

    names.flagsSaved();
    EXPECT_TRUE(names.itemsWithChangedFlags().empty());
    EXPECT_EQ(names.loadedFlags(0), ItemFlag::PartialHue);
    names.setFlag(0, ItemFlag::PartialHue, false);
    EXPECT_EQ(names.itemsWithChangedFlags(), std::vector<int>{0});
}

TEST(ItemFlags, AnItemWithoutARecordHasNoFlagsToChange)
{
    ItemNameTable names = tableOfFourRecords();
    names.ensureSlots(MaxEntryCount); // name slots make no records
    EXPECT_EQ(names.recordCount(), 4);
    for (const int item : {-1, 4, 0xFFFF}) {
        EXPECT_FALSE(names.hasRecord(item)) << item;
        EXPECT_EQ(names.flags(item), 0u) << item;
        EXPECT_THROW(names.setFlag(item, ItemFlag::Animation, true), std::out_of_range) << item;
    }
    EXPECT_TRUE(names.itemsWithChangedFlags().empty());
}

} // namespace
} // namespace cadrelle
