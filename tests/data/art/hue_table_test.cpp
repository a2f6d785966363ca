/*
 * Checks reading the hue file as whole blocks of 8 hues, each block after its header. Trailing
 * bytes too few for a block hold no hues but are counted. Files are built by the hues writer from
 * hues whose every field depends on their number, so a hue read from the wrong place shows up as a
 * mismatch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art_test_pictures.h"
#include "data/art/hue_table.h"
#include "data/art/writer/hues_writer.h"
#include "platform/errors.h"
#include "support/param_name.h"
#include "support/temp_dir.h"

namespace cadrelle {
namespace {

using test::artArgb;
using test::Bytes;

// A hue of its own for each number: colours, table and name all depend on it.
Hue numberedHue(int number)
{
    Hue hue;
    // Red follows number + level, green follows level, and blue follows number / 32, all mod 32;
    // for example, hue 5 at level 0 is artArgb(5, 0, 0).
    for (int level = 0; level < HueColourCount; ++level)
        hue.colours[static_cast<std::size_t>(level)] =
            artArgb(static_cast<std::uint32_t>(number + level) % 32, static_cast<std::uint32_t>(level),
                    static_cast<std::uint32_t>(number / 32) % 32);
    hue.tableStart = static_cast<std::uint16_t>(number * 3);
    hue.tableEnd = static_cast<std::uint16_t>(number * 3 + 31);
    hue.name = "hue " + std::to_string(number);
    return hue;
}

std::vector<Hue> numberedHues(int count)
{
    std::vector<Hue> hues;
    for (int number = 1; number <= count; ++number)
        hues.push_back(numberedHue(number));
    return hues;
}

void expectHue(const HueTable& table, int number)
{
    SCOPED_TRACE("hue " + std::to_string(number));
    const std::optional<Hue> hue = table.hue(number);
    ASSERT_TRUE(hue);
    const Hue expected = numberedHue(number);
    EXPECT_EQ(hue->colours, expected.colours);
    EXPECT_EQ(hue->tableStart, expected.tableStart);
    EXPECT_EQ(hue->tableEnd, expected.tableEnd);
    EXPECT_EQ(hue->name, expected.name);
}

// A case gives the blocks to write, the bytes to append after them, and the hue count the file
// should yield.
struct FileCase {
    const char* what;
    std::size_t blocks;
    std::size_t cutBytes;
    int hueCount;
};

class HueFile : public ::testing::TestWithParam<FileCase> {
protected:
    test::TempDir dir;
};

// Hues 1 to count come from whole blocks, each block's header skipped; the
// bytes of a cut block hold none.
TEST_P(HueFile, HoldsTheHuesOfItsWholeBlocks)
{
    const FileCase& file = GetParam();
    Bytes bytes = huesFile(numberedHues(file.hueCount), file.blocks);
    // The appended bytes are the letters A to Z, so a cut block is not all zeros.
    for (std::size_t i = 0; i < file.cutBytes; ++i)
        bytes.push_back(static_cast<std::uint8_t>(0x41 + i % 26));
    test::writeBytes(dir.path() / "hues.mul", bytes);

    // The shape comes from the size alone: 2 blocks plus HueBlockBytes - 1 extra bytes give 16
    // hues and that many cut bytes.
    const HueFileShape shape = hueFileShape(bytes.size());
    EXPECT_EQ(shape.hueCount, file.hueCount);
    EXPECT_EQ(shape.cutBytes, file.cutBytes);
    const HueTable table = HueTable::read(dir.path() / "hues.mul");
    ASSERT_EQ(table.count(), file.hueCount);
    // Hues 1, 8, 9, 16 and 17 lie on both sides of the block boundaries; any number outside 1 to
    // count is skipped.
    for (const int number : {1, 8, 9, 16, 17, file.hueCount - 1, file.hueCount})
        if (number >= 1 && number <= file.hueCount)
            expectHue(table, number);
    // Hue numbers start at 1, so 0, negative numbers and count + 1 give no hue.
    EXPECT_FALSE(table.hue(0));
    EXPECT_FALSE(table.hue(file.hueCount + 1));
    EXPECT_FALSE(table.hue(-1));
}

// 375 blocks give ClassicHueCount hues, while a lone cut block or an empty file gives none.
INSTANTIATE_TEST_SUITE_P(Files, HueFile,
                         ::testing::Values(FileCase{"the game's 375 blocks", 375, 0, ClassicHueCount},
                                           FileCase{"three blocks", 3, 0, 24},
                                           FileCase{"two blocks and a cut one", 2, HueBlockBytes - 1, 16},
                                           FileCase{"only a cut block", 0, 100, 0}, FileCase{"empty", 0, 0, 0}),
                         test::NameFromWhat());

TEST(HueBytes, TakeTheNameUpToItsFirstZeroAndIgnoreTheColoursTopBit)
{
    Hue named = numberedHue(5);
    // The bytes after the first zero in the name must be dropped.
    named.name = std::string("flame\0junk", 10);
    Hue longest = numberedHue(6);
    // A 20-letter name must be read back whole.
    longest.name = "twenty letters long!";
    Bytes bytes = huesFile(std::vector<Hue>{named, longest});
    // Colour 3 of the first hue with the unused top bit set.
    bytes[HueBlockHeaderBytes + 2 * 3 + 1] |= 0x80;

    // Builds a table straight from the bytes, without a file.
    const HueTable table(bytes);
    EXPECT_EQ(table.hue(1)->name, "flame");
    EXPECT_EQ(table.hue(2)->name, "twenty letters long!");
    // Even with the top bit set, colour 3 comes back as drawn.
    EXPECT_EQ(table.hue(1)->colours, named.colours);
}

TEST(HueTableRead, ThrowsForAMissingFile)
{
    test::TempDir dir;
    // A missing file throws FileError, whereas an empty one just gives no hues.
    EXPECT_THROW(HueTable::read(dir.path() / "hues.mul"), FileError);
}

} // namespace
} // namespace cadrelle
