/*
 * Checks the in-memory AnimTable on its own. A new table has no entries, zero block headers, empty
 * item names and no tail. ensureEntries creates zeroed entries only once, and AnimEntry maps its
 * 68 raw bytes onto signed frames and unsigned fields. ItemNameTable reads each fixed-size name
 * slot up to the first zero byte.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "data/anim_table.h"
#include "support/anim_entry_matcher.h"

namespace cadrelle {
namespace {

TEST(AnimTable, StartsWithoutEntriesAndWithZeroHeadersAndEmptyNames)
{
    const auto table = std::make_unique<AnimTable>();
    EXPECT_FALSE(table->hasEntries());
    // The check covers the first, second and last blocks, so a header left unset at either end
    // would show.
    for (int block : {0, 1, ClassicBlockCount - 1})
        EXPECT_EQ(table->header(block), (BlockHeader{0, 0, 0, 0})) << "block " << block;
    for (int n : {0, 1, ClassicEntryCount - 1})
        EXPECT_TRUE(table->names().name(n).empty()) << "name " << n;
    EXPECT_TRUE(table->tail().empty());
}

TEST(AnimTable, EnsuringCreatesZeroEntriesOnceAndKeepsThemAfterwards)
{
    auto table = std::make_unique<AnimTable>();
    table->ensureEntries();
    ASSERT_TRUE(table->hasEntries());
    const AnimEntry zero{};
    for (int n : {0, 8, ClassicEntryCount - 1})
        EXPECT_THAT(table->entry(n), SameBytesAs(zero)) << "entry " << n;

    table->entry(ClassicEntryCount - 1).FrameCount = 255;
    table->entry(0).FrameOffsets[63] = -128;
    // A second call must leave existing entries alone, so the edits made above survive it.
    table->ensureEntries();
    EXPECT_EQ(table->entry(ClassicEntryCount - 1).FrameCount, 255);
    EXPECT_EQ(table->entry(0).FrameOffsets[63], -128);
}

TEST(AnimTable, FieldsReadTheRawBytesWithTheirSigns)
{
    AnimEntry entry{};
    std::uint8_t raw[sizeof entry] = {};
    raw[0] = 0xFF;
    raw[1] = 0x80;
    raw[64] = 0x11;
    raw[65] = 0xFF;
    raw[66] = 0x07;
    raw[67] = 0x22;
    // Copying raw bytes into the struct checks its layout: 64 signed frames, then Byte64,
    // FrameCount, FrameInterval and Byte67 at bytes 64 to 67.
    std::memcpy(&entry, raw, sizeof entry);
    EXPECT_EQ(entry.FrameOffsets[0], -1);
    EXPECT_EQ(entry.FrameOffsets[1], -128);
    EXPECT_EQ(entry.Byte64, 0x11);
    EXPECT_EQ(entry.FrameCount, 255);
    EXPECT_EQ(entry.FrameInterval, 7);
    EXPECT_EQ(entry.Byte67, 0x22);
}

TEST(ItemNameTable, NameEndsAtTheFirstZeroByteOrAfterTwentyBytes)
{
    struct Case {
        const char* what;
        const char* bytes; // exactly NameSize bytes
        const char* name;
    };
    const Case cases[] = {
        {"no zero byte", "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST"},
        {"zero in the middle", "ABC\0DEFGHIJKLMNOPQR", "ABC"},
        {"leading zero", "\0BCDEFGHIJKLMNOPQRST", ""},
        {"high bytes kept", "\x80\xE9\xFF\0XXXXXXXXXXXXXXXX", "\x80\xE9\xFF"},
    };
    ItemNameTable names;
    for (const Case& c : cases) {
        // Each case overwrites all NameSize bytes of slot 5, so nothing carries over from the
        // previous case.
        std::memcpy(names.slot(5).data(), c.bytes, NameSize);
        // High bytes come back unchanged, with no conversion of the name's encoding.
        EXPECT_EQ(names.name(5), std::string_view(c.name)) << c.what;
    }
    // Slot 4 is never written, so it stays empty next to the filled slot 5.
    EXPECT_TRUE(names.name(4).empty());
}

} // namespace
} // namespace cadrelle
