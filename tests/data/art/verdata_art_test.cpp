/*
 * Checks that a verdata.mul beside the classic art files patches art: a patch replaces, adds or
 * removes an item's picture. Patches for other files, and for items outside 0000 to FFFF, are
 * ignored. The fixture writes art.mul for items 0 to 3, and picturesWith adds a verdata.mul and
 * opens a new library on the folder. The parameterised suite edits the count or the only record of
 * a one-patch file. It then checks item 1's state, and whose picture it has, while item 0 keeps
 * its own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <vector>

#include "art_in_folder.h"
#include "art_test_pictures.h"
#include "data/art/art_library.h"
#include "data/art/writer/art_file_write.h"
#include "data/art/writer/art_picture_writer.h"
#include "data/art/writer/le_bytes.h"
#include "data/art/writer/mul_art_writer.h"
#include "data/art/writer/verdata_writer.h"
#include "support/param_name.h"
#include "support/temp_dir.h"

namespace cadrelle {
namespace {

using cadrelle::Bytes;
using test::encodedSample;
using test::samplePicture;

// Items 0 to 3 in art.mul with the pictures of seeds 0 to 3.
class VerdataArt : public ::testing::Test {
protected:
    // Runs before each test body, after dir_ has been made, so every test starts with the four
    // classic pictures.
    VerdataArt() { cadrelle::writeMulArt(dir_.path(), test::encodedSamples({0, 1, 2, 3})); }

    // Each call overwrites verdata.mul and reads with a library opened after the write.
    std::vector<ItemArt> picturesWith(const Bytes& verdata, const std::vector<int>& items)
    {
        cadrelle::writeArtFile(dir_.path() / "verdata.mul", verdata);
        return test::artIn(dir_.path()).pictures(items);
    }

    test::TempDir dir_;
};

TEST_F(VerdataArt, PatchesReplaceAddAndRemovePictures)
{
    // The patch for item 3 has no bytes and removes its picture; item 300 exists only in the
    // patch, and item 2 keeps its art.mul picture.
    const Bytes verdata = cadrelle::verdataFile({
        cadrelle::artPatch(1, encodedSample(11)),
        {2, 0x4000 + 2, encodedSample(12)}, // another file's patch: not art
        cadrelle::artPatch(300, encodedSample(13)),
        cadrelle::artPatch(3, {}),
        cadrelle::artPatch(0, encodedSample(14)),
        cadrelle::artPatch(0, encodedSample(15)), // the later patch of a picture counts
    });
    const std::vector<ItemArt> art = picturesWith(verdata, {0, 1, 2, 3, 300, 301});
    EXPECT_TRUE(test::holdsPicture(art[0], samplePicture(15)));
    EXPECT_TRUE(test::holdsPicture(art[1], samplePicture(11)));
    EXPECT_TRUE(test::holdsPicture(art[2], samplePicture(2)));
    EXPECT_EQ(art[3].state, ArtState::NoPicture);
    EXPECT_TRUE(test::holdsPicture(art[4], samplePicture(13)));
    EXPECT_EQ(art[5].state, ArtState::NoPicture);
}

// Frame offsets reach items below 0000 and above FFFF. Their art indices
// would be land tiles' and no item's; even where the files hold a picture
// there, they have none.
TEST_F(VerdataArt, ItemsOutsideTheItemNumbersHaveNoPictureWhereTheirIndexHoldsOne)
{
    // Their art indices are 0x3F80, 0x3FFF, 0x14000 and 0x1407F.
    const std::vector<int> outside{-128, -1, 0x10000, 0x1007F};
    std::vector<cadrelle::VerdataPatch> patches{cadrelle::artPatch(0xFFFF, encodedSample(20))};
    for (const int item : outside)
        patches.push_back({cadrelle::VerdataArtFile, static_cast<std::uint32_t>(0x4000 + item), encodedSample(21)});
    std::vector<int> items{0xFFFF};
    items.insert(items.end(), outside.begin(), outside.end());
    const std::vector<ItemArt> art = picturesWith(cadrelle::verdataFile(patches), items);
    EXPECT_TRUE(test::holdsPicture(art[0], samplePicture(20)));
    for (std::size_t i = 1; i < art.size(); ++i)
        EXPECT_EQ(art[i].state, ArtState::NoPicture) << "item " << items[i];
}

// A verdata.mul that patches item 1 with the picture of seed 11, then one
// change to it.
struct VerdataCase {
    const char* what;
    void (*change)(Bytes& verdata);
    ArtState expected; // for item 1
    int seed = 0;      // of item 1's picture: 11 when patched, 1 when not
};

void PrintTo(const VerdataCase& c, std::ostream* out)
{
    *out << c.what;
}

class VerdataRecord : public ::testing::TestWithParam<VerdataCase> {};

// verdata.mul opens with a 32-bit count of records, and the only record starts right after it; the
// cases write its offset at byte 8 and its length at byte 12.
constexpr std::size_t RecordAt = 4;

TEST_P(VerdataRecord, GivesItsStateAndSparesTheRest)
{
    test::TempDir dir;
    cadrelle::writeMulArt(dir.path(), test::encodedSamples({0, 1}));
    // One patch of item 1, so every edit below lands in that record or in the count before it.
    Bytes verdata = cadrelle::verdataFile({cadrelle::artPatch(1, encodedSample(11))});
    GetParam().change(verdata);
    cadrelle::writeArtFile(dir.path() / "verdata.mul", verdata);

    const std::vector<ItemArt> art = test::artIn(dir.path()).pictures(std::vector<int>{0, 1});
    EXPECT_TRUE(test::holdsPicture(art[0], samplePicture(0)));
    EXPECT_EQ(art[1].state, GetParam().expected);
    if (GetParam().expected == ArtState::Picture) {
        EXPECT_TRUE(test::holdsPicture(art[1], samplePicture(GetParam().seed)));
    }
}

// An offset of 0xFFFFFFFF removes item 1's picture rather than leaving the art.mul one. A cut
// record, a count of 0 or a file too short for its count leaves item 1 unpatched with seed 1. A
// huge count still lets the one complete record be applied.
INSTANTIATE_TEST_SUITE_P(
    Cases, VerdataRecord,
    ::testing::Values(
        VerdataCase{"as written", [](Bytes&) {}, ArtState::Picture, 11},
        VerdataCase{"offset of -1", [](Bytes& v) { cadrelle::putLe32(v, RecordAt + 8, 0xFFFFFFFF); },
                    ArtState::NoPicture},
        VerdataCase{"offset past the end",
                    [](Bytes& v) { cadrelle::putLe32(v, RecordAt + 8, static_cast<std::uint32_t>(v.size())); },
                    ArtState::Unreadable},
        VerdataCase{"length past the end",
                    [](Bytes& v) { cadrelle::putLe32(v, RecordAt + 12, static_cast<std::uint32_t>(v.size())); },
                    ArtState::Unreadable},
        VerdataCase{"length short of the picture", [](Bytes& v) { v[RecordAt + 12] -= 1; }, ArtState::Unreadable},
        // The patch list is then cut inside its only record: nothing is patched.
        VerdataCase{"count above the records held", [](Bytes& v) { v.resize(RecordAt + 19); }, ArtState::Picture, 1},
        VerdataCase{"count of 0", [](Bytes& v) { cadrelle::putLe32(v, 0, 0); }, ArtState::Picture, 1},
        VerdataCase{"file shorter than its count", [](Bytes& v) { v.resize(3); }, ArtState::Picture, 1},
        VerdataCase{"huge count", [](Bytes& v) { cadrelle::putLe32(v, 0, 0xFFFFFFFF); }, ArtState::Picture, 11}),
    test::NameFromWhat());

// The library is opened while verdata.mul exists, and the file is removed before pictures are
// asked for.
TEST_F(VerdataArt, PatchedPicturesAreUnreadableOnceVerdataIsGone)
{
    cadrelle::writeArtFile(dir_.path() / "verdata.mul",
                           cadrelle::verdataFile({cadrelle::artPatch(1, encodedSample(11))}));
    ArtLibrary library = test::artIn(dir_.path());
    std::filesystem::remove(dir_.path() / "verdata.mul");
    const std::vector<ItemArt> art = library.pictures(std::vector<int>{0, 1});
    EXPECT_TRUE(test::holdsPicture(art[0], samplePicture(0)));
    // The patched picture is read from verdata.mul only when asked for, so it is unreadable, while
    // item 0 still comes from art.mul.
    EXPECT_EQ(art[1].state, ArtState::Unreadable);
}

} // namespace
} // namespace cadrelle
