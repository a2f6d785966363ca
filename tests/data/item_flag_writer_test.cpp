// Save's writing of the flags into tiledata.mul: exactly the changed bits of
// the changed items' records, into the file as it is then.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "data/item_flag_writer.h"
#include "data/item_name_reader.h"
#include "platform/errors.h"
#include "support/game_file_layouts.h"
#include "support/param_name.h"
#include "support/temp_dir.h"

namespace cadrelle {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::ClassicTiles;
using test::NewerTiles;
using test::patternBytes;
using test::readBytes;
using test::TempDir;
using test::TileLayout;
using test::writeBytes;

// Classic files hold the classic area only; newer ones are sized for 2048 blocks.
constexpr std::size_t ClassicSize = ClassicTiles.classicAreaSize();
constexpr std::size_t NewerSize = NewerTiles.sizeWithBlocks(2048);

// The record's flags start with their least significant byte.
void putBit(Bytes& file, const TileLayout& layout, int item, ItemFlags flag, bool on)
{
    for (std::size_t byte = 0; byte < layout.flagBytes; ++byte) {
        // Byte k of the mask is bits 8k to 8k+7 of the flag. A flag of 0x00010000 puts 0x01 into
        // the record's third byte and leaves the other bytes as they are.
        const auto mask = static_cast<std::uint8_t>(flag >> (8 * byte));
        std::uint8_t& held = file[layout.recordOffset(static_cast<std::size_t>(item)) + byte];
        held = static_cast<std::uint8_t>(on ? held | mask : held & ~mask);
    }
}

// What another program may do to the file after the names were read.
using Meanwhile = void (*)(Bytes& file, const TileLayout& layout, int item, ItemFlags flag);

// Leaves the file as it was read.
void nothing(Bytes&, const TileLayout&, int, ItemFlags) {}

// The other flag bits of the same record, the name, the next item's flags and
// both ends of the file.
void otherBytesChanged(Bytes& file, const TileLayout& layout, int item, ItemFlags flag)
{
    const std::size_t record = layout.recordOffset(static_cast<std::size_t>(item));
    // Every flag bit except the one saved, limited to 32 bits when the layout has four flag bytes.
    // XOR flips them all, so a write that put back any of them would show.
    const ItemFlags others = ~flag & (layout.flagBytes == 8 ? ~ItemFlags{0} : 0xFFFFFFFF);
    for (std::size_t byte = 0; byte < layout.flagBytes; ++byte)
        file[record + byte] ^= static_cast<std::uint8_t>(others >> (8 * byte));
    // Flips one bit of the name's first byte.
    file[record + layout.nameAt] ^= 0x20;
    // Item 0xFFFF has no next item, so the one before it is changed instead.
    const int next = item == 0xFFFF ? item - 1 : item + 1;
    file[layout.recordOffset(static_cast<std::size_t>(next))] ^= 0xFF;
    file.front() ^= 0x01;
    file.back() ^= 0x80;
}

void rewrittenInTheNewerLayout(Bytes& file, const TileLayout&, int, ItemFlags)
{
    // Replaces the whole file with a newer-layout one of another size and pattern, so Save must
    // find the record where the newer layout puts it.
    file = patternBytes(NewerSize, 77);
}

struct SaveCase {
    const char* what;
    const TileLayout* layout; // of the file as read
    int item;
    ItemFlags flag;
    bool on;
    Meanwhile meanwhile;
    const TileLayout* layoutThen; // of the file as Save finds it
};

void PrintTo(const SaveCase& c, std::ostream* out)
{
    *out << c.what;
}

std::size_t sizeOf(const TileLayout& layout)
{
    // Compares addresses, so only ClassicTiles itself gives the classic size.
    return &layout == &ClassicTiles ? ClassicSize : NewerSize;
}

class FlagSave : public ::testing::TestWithParam<SaveCase> {
protected:
    TempDir dir_;
    // dir_ is declared first, so it is constructed before path_ uses it.
    fs::path path_ = dir_.path() / "tiledata.mul";
    std::unique_ptr<ItemNameTable> names_ = std::make_unique<ItemNameTable>();
};

TEST_P(FlagSave, ChangesExactlyTheBitsOfThatItemsRecordInTheFileAsItIsThen)
{
    const SaveCase& c = GetParam();
    Bytes file = patternBytes(sizeOf(*c.layout), 31);
    // The file starts with the bit opposite to c.on, so the table reads !c.on, and setFlag below
    // is a real change.
    putBit(file, *c.layout, c.item, c.flag, !c.on);
    writeBytes(path_, file);
    ItemNameReader().read(path_, *names_);

    c.meanwhile(file, *c.layout, c.item, c.flag);
    putBit(file, *c.layoutThen, c.item, c.flag, !c.on); // however the other program left it
    writeBytes(path_, file);
    names_->setFlag(c.item, c.flag, c.on);
    // True means the file was written.
    EXPECT_TRUE(writeChangedFlags(path_, *names_));

    Bytes expected = file;
    putBit(expected, *c.layoutThen, c.item, c.flag, c.on);
    // Proves the saved bit really differs, so the check below cannot pass on an untouched file.
    ASSERT_NE(expected, file);
    EXPECT_EQ(readBytes(path_), expected);
    EXPECT_TRUE(names_->itemsWithChangedFlags().empty()) << "the saved flags count as loaded";
    // With nothing left pending, a second Save returns false.
    EXPECT_FALSE(writeChangedFlags(path_, *names_));
}

// 0x9D3C and 0xFFFF lie past the classic last item 0x3FFF and need the newer layout. The last case
// reads a classic file but saves into a newer one.
INSTANTIATE_TEST_SUITE_P(
    Cases, FlagSave,
    ::testing::Values(
        SaveCase{"classic animation set", &ClassicTiles, 0x0E31, ItemFlag::Animation, true, nothing, &ClassicTiles},
        SaveCase{"classic animation cleared", &ClassicTiles, 0x0E31, ItemFlag::Animation, false, nothing,
                 &ClassicTiles},
        SaveCase{"classic last item partial hue set", &ClassicTiles, 0x3FFF, ItemFlag::PartialHue, true, nothing,
                 &ClassicTiles},
        SaveCase{"classic with other bytes changed meanwhile", &ClassicTiles, 0x0E31, ItemFlag::Animation, false,
                 otherBytesChanged, &ClassicTiles},
        SaveCase{"newer past 3FFF set", &NewerTiles, 0x9D3C, ItemFlag::Animation, true, nothing, &NewerTiles},
        SaveCase{"newer last item cleared with other bytes changed meanwhile", &NewerTiles, 0xFFFF, ItemFlag::Animation,
                 false, otherBytesChanged, &NewerTiles},
        SaveCase{"classic file rewritten in the newer layout meanwhile", &ClassicTiles, 0x0E31, ItemFlag::Animation,
                 true, rewrittenInTheNewerLayout, &NewerTiles}),
    test::NameFromWhat());

class FlagSaveWithout : public ::testing::Test {
protected:
    FlagSaveWithout()
    {
        // Every test here starts from the classic pattern-5 file and a table read from it.
        writeBytes(path_, original_);
        ItemNameReader().read(path_, *names_);
    }

    bool animated(int item) const { return (names_->flags(item) & ItemFlag::Animation) != 0; }

    // Two hours back, so that any write would show; read back as the file system keeps it.
    fs::file_time_type backdate()
    {
        fs::last_write_time(path_, fs::file_time_type::clock::now() - std::chrono::hours(2));
        // Reads the time back, since the file system may store it more coarsely than given.
        return fs::last_write_time(path_);
    }

    TempDir dir_;
    fs::path path_ = dir_.path() / "tiledata.mul";
    Bytes original_ = patternBytes(ClassicSize, 5);
    std::unique_ptr<ItemNameTable> names_ = std::make_unique<ItemNameTable>();
};

TEST_F(FlagSaveWithout, NoFlagThatDiffersReadsAndWritesNothing)
{
    names_->setFlag(0x100, ItemFlag::Animation, !animated(0x100));
    names_->setFlag(0x100, ItemFlag::Animation, !animated(0x100));                                    // and back
    // After toggling 0x100 twice and setting 0x101 to its own value, no flag differs from what was
    // read.
    names_->setFlag(0x101, ItemFlag::PartialHue, (names_->flags(0x101) & ItemFlag::PartialHue) != 0); // as it was
    // Without the file any open would throw, as the "file gone" case shows, so returning false
    // without an exception shows the file was never opened.
    fs::remove(path_);
    EXPECT_FALSE(writeChangedFlags(path_, *names_));
    EXPECT_FALSE(fs::exists(path_));
}

TEST_F(FlagSaveWithout, AFileThatHoldsTheChangedBitsAlreadyIsNotWritten)
{
    const bool on = !animated(0x200);
    names_->setFlag(0x200, ItemFlag::Animation, on);
    Bytes file = original_;
    // The file on disk already holds the new bit.
    putBit(file, ClassicTiles, 0x200, ItemFlag::Animation, on); // another program did the same
    writeBytes(path_, file);
    const auto earlier = backdate();
    EXPECT_FALSE(writeChangedFlags(path_, *names_));
    EXPECT_EQ(readBytes(path_), file);
    // An unchanged modification time shows there was no write, and the change is then counted as
    // saved.
    EXPECT_EQ(fs::last_write_time(path_), earlier);
    EXPECT_TRUE(names_->itemsWithChangedFlags().empty());
}

struct RefusedCase {
    const char* what;
    void (*change)(const fs::path& path); // what happened to the file before Save
    const char* verb;                     // of the message "Cannot <verb> file <path><reason>"
    // A reason that is not empty carries its own leading ": ", as the "file cut" case shows.
    const char* reason;
};

void PrintTo(const RefusedCase& c, std::ostream* out)
{
    *out << c.what;
}

class FlagSaveRefused : public FlagSaveWithout, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(FlagSaveRefused, NamesTheFileAndKeepsItAndTheChanges)
{
    // Flips item 0x3000's Animation flag so that Save has something to write.
    names_->setFlag(0x3000, ItemFlag::Animation, !animated(0x3000));
    GetParam().change(path_);
    // Captured after the change, so a removed file must stay absent and a cut one must keep its
    // remaining bytes.
    const bool existed = fs::exists(path_);
    const Bytes before = existed ? readBytes(path_) : Bytes{};
    try {
        writeChangedFlags(path_, *names_);
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(error.message(),
                  std::string("Cannot ") + GetParam().verb + " file " + path_.string() + GetParam().reason);
    }
    EXPECT_EQ(fs::exists(path_), existed);
    if (existed) {
        EXPECT_EQ(readBytes(path_), before);
    }
    // The failed change stays pending.
    EXPECT_EQ(names_->itemsWithChangedFlags(), std::vector<int>{0x3000}) << "a later Save tries again";
}

INSTANTIATE_TEST_SUITE_P(Cases, FlagSaveRefused,
                         ::testing::Values(RefusedCase{"file gone", [](const fs::path& path) { fs::remove(path); },
                                                       "open", ""},
                                           RefusedCase{"file cut inside the item's flags",
                                                       [](const fs::path& path) {
                                                           // The file ends 3 bytes into item 0x3000's record,
                                                           // inside its flags, so no whole record is left for
                                                           // that item.
                                                           fs::resize_file(path, ClassicTiles.recordOffset(0x3000) + 3);
                                                       },
                                                       "write", ": it no longer has a record for item 3000"}),
                         test::NameFromWhat());

} // namespace
} // namespace cadrelle
