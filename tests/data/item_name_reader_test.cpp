#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

#include "data/item_name_reader.h"
#include "platform/errors.h"
#include "platform/read_file.h"
#include "support/game_file_layouts.h"
#include "support/param_name.h"
#include "support/temp_dir.h"

namespace cadrelle {
namespace {

using test::Bytes;
using test::patternBytes;
using test::TempDir;
using test::writeBytes;

using test::ClassicTiles;
using test::NewerTiles;

constexpr std::size_t LeadingRegion = ClassicTiles.itemAreaOffset;
constexpr std::size_t ItemBlock = ClassicTiles.blockBytes();
constexpr std::size_t FullTileData = ClassicTiles.classicAreaSize();

std::size_t nameOffset(int item)
{
    return ClassicTiles.nameOffset(static_cast<std::size_t>(item));
}

constexpr std::size_t NewerLeadingRegion = NewerTiles.itemAreaOffset;
constexpr std::size_t NewerItemBlock = NewerTiles.blockBytes();

std::size_t newerNameOffset(int item)
{
    return NewerTiles.nameOffset(static_cast<std::size_t>(item));
}

// Slots that a reading did not reach hold this.
NameSlot earlierSlot(int n)
{
    NameSlot slot;
    slot.fill(static_cast<std::uint8_t>(0xA0 + n % 7));
    return slot;
}

// A name slot after reading a file: the name bytes that lie in the file,
// over what the slot held before.
NameSlot expectedSlot(const Bytes& file, int n, const NameSlot& before, std::size_t (*offsetOf)(int) = nameOffset)
{
    NameSlot slot = before;
    const std::size_t start = offsetOf(n);
    for (std::size_t i = 0; i < NameSize && start + i < file.size(); ++i)
        slot[i] = file[start + i];
    return slot;
}

struct SizeCase {
    const char* what;
    std::size_t size;
};

void PrintTo(const SizeCase& c, std::ostream* out)
{
    *out << c.what;
}

class ItemNameSize : public ::testing::TestWithParam<SizeCase> {
protected:
    void expectNamesFrom(const Bytes& file, bool filledBefore)
    {
        auto names = std::make_unique<ItemNameTable>();
        if (filledBefore)
            for (int n = 0; n < ClassicEntryCount; ++n)
                names->slot(n) = earlierSlot(n);
        writeBytes(path_, file);
        reader_.read(path_, *names);

        EXPECT_EQ(names->slotCount(), ClassicEntryCount) << "a classic file names the classic entries only";
        for (int n = 0; n < ClassicEntryCount; ++n) {
            const NameSlot before = filledBefore ? earlierSlot(n) : NameSlot{};
            ASSERT_EQ(names->slot(n), expectedSlot(file, n, before)) << "slot " << n;
        }
    }

    TempDir dir_;
    std::string path_ = dir_.file("tiledata.mul");
    ItemNameReader reader_;
};

TEST_P(ItemNameSize, NamesComeFromWhereTheFileHoldsThem)
{
    const Bytes file = patternBytes(GetParam().size, 11);
    expectNamesFrom(file, false);
    expectNamesFrom(file, true);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ItemNameSize,
    ::testing::Values(
        SizeCase{"empty", 0}, SizeCase{"inside the leading region", 1000},
        SizeCase{"leading region only", LeadingRegion}, SizeCase{"inside the first block header", LeadingRegion + 2},
        SizeCase{"inside the first name", nameOffset(0) + 5}, SizeCase{"exactly one block", LeadingRegion + ItemBlock},
        SizeCase{"at the first byte of a last name", nameOffset(32 * 7 + 31)},
        SizeCase{"inside a last name", nameOffset(32 * 7 + 31) + 13},
        SizeCase{"inside a record's data", nameOffset(100) - 3},
        SizeCase{"inside a block header", LeadingRegion + 300 * ItemBlock + 1},
        SizeCase{"exactly one piece of reading", LeadingRegion + ItemNameReader::BlocksPerRead* ItemBlock},
        SizeCase{"inside the first name after a piece", nameOffset(ItemNameReader::BlocksPerRead * 32) + 7},
        SizeCase{"exactly 511 blocks", LeadingRegion + 511 * ItemBlock}, SizeCase{"full item area", FullTileData},
        SizeCase{"longer than the item area", FullTileData + 5000}),
    test::NameFromWhat());

struct LayoutCase {
    const char* what;
    std::size_t size;
    std::size_t (*nameOffsetOf)(int);
    int slots; // the classic ones, or one per name of a newer file, up to FFFF
};

void PrintTo(const LayoutCase& c, std::ostream* out)
{
    *out << c.what;
}

class TileDataLayoutBySize : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(TileDataLayoutBySize, NamesComeFromTheLayoutThatTheSizeSelects)
{
    TempDir dir;
    const std::string path = dir.file("tiledata.mul");
    const Bytes file = patternBytes(GetParam().size, 29);
    writeBytes(path, file);
    auto names = std::make_unique<ItemNameTable>();
    ItemNameReader().read(path, *names);
    ASSERT_EQ(names->slotCount(), GetParam().slots);
    for (int n = 0; n < names->slotCount(); ++n)
        ASSERT_EQ(names->slot(n), expectedSlot(file, n, NameSlot{}, GetParam().nameOffsetOf)) << "slot " << n;
}

// 601480 and 992332 end after a whole block in both layouts.
INSTANTIATE_TEST_SUITE_P(
    Sizes, TileDataLayoutBySize,
    ::testing::Values(
        LayoutCase{"newer, one block", NewerLeadingRegion + NewerItemBlock, newerNameOffset, 16384},
        LayoutCase{"newer, 100 blocks", NewerLeadingRegion + 100 * NewerItemBlock, newerNameOffset, 16384},
        LayoutCase{"newer, 512 blocks", NewerLeadingRegion + 512 * NewerItemBlock, newerNameOffset, 16384},
        LayoutCase{"newer, 513 blocks", NewerLeadingRegion + 513 * NewerItemBlock, newerNameOffset, 16416},
        LayoutCase{"newer, 1000 blocks", NewerLeadingRegion + 1000 * NewerItemBlock, newerNameOffset, 32000},
        LayoutCase{"newer, 2048 blocks", NewerLeadingRegion + 2048 * NewerItemBlock, newerNameOffset, 65536},
        LayoutCase{"newer, 2049 blocks", NewerLeadingRegion + 2049 * NewerItemBlock, newerNameOffset, 65536},
        LayoutCase{"ambiguous 601480", 601480, nameOffset, 16384},
        LayoutCase{"ambiguous 992332", 992332, nameOffset, 16384},
        LayoutCase{"newer plus one byte", NewerLeadingRegion + 100 * NewerItemBlock + 1, nameOffset, 16384},
        LayoutCase{"newer minus one byte", NewerLeadingRegion + 100 * NewerItemBlock - 1, nameOffset, 16384},
        LayoutCase{"newer leading region only", NewerLeadingRegion, nameOffset, 16384},
        LayoutCase{"classic full", FullTileData, nameOffset, 16384},
        LayoutCase{"classic, twice the item area", LeadingRegion + 1024 * ItemBlock, nameOffset, 16384}),
    test::NameFromWhat());

TEST(ItemNameReader, NewerLayoutNamesLandInTheirSlots)
{
    TempDir dir;
    const std::string path = dir.file("tiledata.mul");
    Bytes file(NewerLeadingRegion + 1024 * NewerItemBlock, 0xFF);
    const std::pair<int, std::string> named[] = {
        {0, "first"}, {0x3FFF, "twenty characters!!!"}, {1234, "a"}, {0x4000, "past the classic"}, {0x7FFF, "last"}};
    for (const auto& [item, name] : named) {
        std::fill_n(file.begin() + newerNameOffset(item), NameSize, 0);
        std::copy(name.begin(), name.end(), file.begin() + newerNameOffset(item));
    }
    writeBytes(path, file);
    ItemNameTable names;
    ItemNameReader().read(path, names);
    for (const auto& [item, name] : named)
        EXPECT_EQ(names.name(item), name) << "item " << item;
}

TEST(ItemNameReader, MissingFileRaisesCannotOpenAndKeepsTheNamesAndFlags)
{
    TempDir dir;
    const std::string earlier = dir.file("earlier.mul");
    writeBytes(earlier, patternBytes(nameOffset(10)));
    ItemNameTable names;
    ItemNameReader().read(earlier, names);
    names.slot(3) = earlierSlot(3);
    names.setFlag(2, ItemFlag::Animation, (names.flags(2) & ItemFlag::Animation) == 0);
    const std::string missing = dir.file("tiledata.mul");
    try {
        ItemNameReader().read(missing, names);
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot open file " + missing);
    }
    EXPECT_EQ(names.slot(3), earlierSlot(3));
    EXPECT_EQ(names.slot(40), NameSlot{});
    EXPECT_EQ(names.recordCount(), 11);
    EXPECT_EQ(names.itemsWithChangedFlags(), std::vector<int>{2});
}

// The flags that a record holds from its first byte, least significant first.
ItemFlags flagsIn(const Bytes& file, const test::TileLayout& layout, int item)
{
    const std::size_t start = layout.recordOffset(static_cast<std::size_t>(item));
    ItemFlags flags = 0;
    for (std::size_t i = 0; i < layout.flagBytes; ++i)
        flags |= static_cast<ItemFlags>(file[start + i]) << (8 * i);
    return flags;
}

struct FlagCase {
    const char* what;
    std::size_t size;
    const test::TileLayout* layout;
    int records; // those whose flags the file holds whole
};

void PrintTo(const FlagCase& c, std::ostream* out)
{
    *out << c.what;
}

class ItemFlagsBySize : public ::testing::TestWithParam<FlagCase> {};

TEST_P(ItemFlagsBySize, FlagsComeFromTheFirstBytesOfEveryRecordThatHoldsThemWhole)
{
    TempDir dir;
    const std::string path = dir.file("tiledata.mul");
    const Bytes file = patternBytes(GetParam().size, 53);
    writeBytes(path, file);
    auto names = std::make_unique<ItemNameTable>();
    ItemNameReader().read(path, *names);
    ASSERT_EQ(names->recordCount(), GetParam().records);
    for (int n = 0; n < names->recordCount(); ++n)
        ASSERT_EQ(names->flags(n), flagsIn(file, *GetParam().layout, n)) << "item " << n;
    EXPECT_FALSE(names->hasRecord(GetParam().records));
    EXPECT_EQ(names->flags(GetParam().records), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ItemFlagsBySize,
    ::testing::Values(
        FlagCase{"empty", 0, &ClassicTiles, 0}, FlagCase{"leading region only", LeadingRegion, &ClassicTiles, 0},
        FlagCase{"inside the flags of record 100", ClassicTiles.recordOffset(100) + 3, &ClassicTiles, 100},
        FlagCase{"just after the flags of record 100", ClassicTiles.recordOffset(100) + 4, &ClassicTiles, 101},
        FlagCase{"inside a block header", LeadingRegion + 300 * ItemBlock + 1, &ClassicTiles, 9600},
        FlagCase{"classic full", FullTileData, &ClassicTiles, 16384},
        FlagCase{"classic, longer than the item area", FullTileData + 5000, &ClassicTiles, 16384},
        FlagCase{"ambiguous 601480, classic", 601480, &ClassicTiles, 146 * 32},
        FlagCase{"newer, 513 blocks", NewerLeadingRegion + 513 * NewerItemBlock, &NewerTiles, 16416},
        FlagCase{"newer, 2048 blocks", NewerLeadingRegion + 2048 * NewerItemBlock, &NewerTiles, 65536},
        FlagCase{"newer, 2049 blocks", NewerLeadingRegion + 2049 * NewerItemBlock, &NewerTiles, 65536}),
    test::NameFromWhat());

TEST(ItemNameReader, FlagsAreTheRecordsOwnBitsInEitherLayout)
{
    TempDir dir;
    struct Flagged {
        int item;
        ItemFlags flags;
    };
    const auto readBack = [&](const test::TileLayout& layout, std::size_t size, const std::vector<Flagged>& flagged) {
        Bytes file(size, 0xFF); // every byte beside the flags set
        for (const Flagged& f : flagged)
            for (std::size_t i = 0; i < layout.flagBytes; ++i)
                file[layout.recordOffset(static_cast<std::size_t>(f.item)) + i] =
                    static_cast<std::uint8_t>(f.flags >> (8 * i));
        writeBytes(dir.file("tiledata.mul"), file);
        auto names = std::make_unique<ItemNameTable>();
        ItemNameReader().read(dir.file("tiledata.mul"), *names);
        for (const Flagged& f : flagged)
            EXPECT_EQ(names->flags(f.item), f.flags) << "item " << f.item;
        return names;
    };
    const auto classic = readBack(ClassicTiles, FullTileData,
                                  {{0x0E31, ItemFlag::Animation}, {0x0E32, ItemFlag::PartialHue}, {0x3FFF, 0}});
    EXPECT_EQ(classic->flags(0x0E31) & ItemFlag::Animation, ItemFlag::Animation);
    EXPECT_EQ(classic->flags(0x0E32) & ItemFlag::Animation, 0u);
    readBack(NewerTiles, NewerTiles.sizeWithBlocks(2048),
             {{0x0E31, ItemFlag::Animation}, {0x4000, 0x0000800001040000}, {0x9D3C, 0}, {0xFFFF, ~ItemFlags{0}}});
}

TEST(ItemNameReader, ALaterFileBringsItsOwnFlagsAndDropsTheChanges)
{
    TempDir dir;
    const std::string path = dir.file("tiledata.mul");
    writeBytes(path, patternBytes(NewerTiles.sizeWithBlocks(2048)));
    auto names = std::make_unique<ItemNameTable>();
    ItemNameReader reader;
    reader.read(path, *names);
    names->setFlag(0x9000, ItemFlag::Animation, (names->flags(0x9000) & ItemFlag::Animation) == 0);
    const Bytes classic = patternBytes(FullTileData, 7);
    writeBytes(path, classic);
    reader.read(path, *names);
    EXPECT_EQ(names->recordCount(), 16384);
    EXPECT_TRUE(names->itemsWithChangedFlags().empty());
    EXPECT_EQ(names->flags(0x3FFF), flagsIn(classic, ClassicTiles, 0x3FFF));
    EXPECT_FALSE(names->hasRecord(0x9000));
}

TEST(ItemNameReader, FileIsFreeForWritersAgainAfterTheReading)
{
    TempDir dir;
    const std::string path = dir.file("tiledata.mul");
    writeBytes(path, patternBytes(FullTileData));
    ItemNameTable names;
    ItemNameReader().read(path, names);
    EXPECT_NO_THROW(ReadFile::open(path, ShareMode::DenyAll));
}

} // namespace
} // namespace cadrelle
