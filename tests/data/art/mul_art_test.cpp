/*
 * Checks reading art from the classic pair of files, an index of fixed records plus one art file,
 * that writeMulArt or writeArtFile put in a temporary folder. Each test writes encoded sample
 * pictures, opens the folder through test::artIn and compares what ArtLibrary::pictures gives for
 * a list of items. The parameterised suite builds both files in memory with mulArtFiles. It
 * overwrites a single field of item 2's index record before writing them. It then checks that item
 * 2 gets the expected ArtState while items 0 and 1 still read.
 */
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <vector>

#include "art_in_folder.h"
#include "art_test_pictures.h"
#include "data/art/art_library.h"
#include "data/art/art_picture_decoder.h"
#include "data/art/writer/art_file_write.h"
#include "data/art/writer/art_picture_writer.h"
#include "data/art/writer/le_bytes.h"
#include "data/art/writer/mul_art_writer.h"
#include "support/param_name.h"
#include "support/temp_dir.h"

namespace cadrelle {
namespace {

using cadrelle::Bytes;
using test::samplePicture;

// The tests write a record's offset at its byte 0 and its length at its byte 4, each as a
// little-endian 32-bit value.
constexpr std::size_t RecordBytes = 12;

// An item's art index is the item plus 0x4000, and its record starts at that index times 12; item
// 2 gives 16386 × 12 = 196632.
std::size_t recordOf(int item)
{
    return (0x4000 + static_cast<std::size_t>(item)) * RecordBytes;
}

// Encodes each picture under its item, giving the map of bytes that the writers take.
std::map<int, Bytes> encoded(const std::map<int, ArtPicture>& pictures)
{
    std::map<int, Bytes> bytes;
    for (const auto& [item, picture] : pictures)
        bytes[item] = cadrelle::encodeArtPicture(picture);
    return bytes;
}

TEST(MulArt, PicturesComeFromTheirRecords)
{
    test::TempDir dir;
    const std::map<int, ArtPicture> pictures{
        {0, samplePicture(0)}, {1, samplePicture(1)}, {5, samplePicture(5)}, {20000, samplePicture(9)}};
    // Item 20000 lies far past items 0 to 5, so the index written here holds many empty records
    // between them.
    cadrelle::writeMulArt(dir.path(), encoded(pictures));
    ArtLibrary library = test::artIn(dir.path());
    EXPECT_EQ(library.format(), ArtFormat::Classic);

    // Far-apart items come from separate reads of the index.
    const std::vector<int> items{5, 0, 20000, 1, 5};
    // Item 5 is asked twice and the items are out of order; each answer must sit at the place of
    // its item in the request.
    const std::vector<ItemArt> art = library.pictures(items);
    ASSERT_EQ(art.size(), items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_TRUE(test::holdsPicture(art[i], pictures.at(items[i]))) << "item " << items[i];
}

TEST(MulArt, ItemsWithoutPictureHaveNone)
{
    test::TempDir dir;
    cadrelle::writeMulArt(dir.path(), encoded({{0, samplePicture(0)}, {3, samplePicture(3)}}));
    ArtLibrary library = test::artIn(dir.path());
    // 1 and 2 have empty records, 4 and beyond lie past the index's end.
    const std::vector<int> items{-1, 1, 2, 4, 1000, 0x7FFFFFFF - 0x4000};
    for (const ItemArt& art : library.pictures(items))
        EXPECT_EQ(art.state, ArtState::NoPicture);
}

// The index and art of items 0 to 2, then one change to item 2's record.
struct IndexCase {
    const char* what;
    // Edits the files in memory; it runs before they are written, so the reader only ever sees the
    // edited bytes.
    void (*change)(cadrelle::MulArtFiles& files);
    ArtState expected;
};

void PrintTo(const IndexCase& c, std::ostream* out)
{
    *out << c.what;
}

class MulArtIndexRecord : public ::testing::TestWithParam<IndexCase> {};

TEST_P(MulArtIndexRecord, GivesItsStateAndSparesTheOthers)
{
    test::TempDir dir;
    // Built in memory rather than written at once, so that each case can edit the index before it
    // reaches the folder.
    cadrelle::MulArtFiles files =
        cadrelle::mulArtFiles(encoded({{0, samplePicture(0)}, {1, samplePicture(1)}, {2, samplePicture(2)}}));
    GetParam().change(files);
    cadrelle::writeArtFile(dir.path() / "artidx.mul", files.index);
    cadrelle::writeArtFile(dir.path() / "art.mul", files.art);

    const std::vector<int> items{0, 1, 2};
    const std::vector<ItemArt> art = test::artIn(dir.path()).pictures(items);
    EXPECT_TRUE(test::holdsPicture(art[0], samplePicture(0)));
    EXPECT_TRUE(test::holdsPicture(art[1], samplePicture(1)));
    EXPECT_EQ(art[2].state, GetParam().expected);
    // A picture pointer is set exactly when the state is Picture, and is null for both NoPicture
    // and Unreadable.
    EXPECT_EQ(art[2].picture != nullptr, GetParam().expected == ArtState::Picture);
}

// Only item 2's record is edited, so items 0 and 1 show that a bad record spoils nothing but its
// own item.
constexpr int Changed = 2;

void putOffset(cadrelle::MulArtFiles& files, std::uint32_t offset)
{
    cadrelle::putLe32(files.index, recordOf(Changed), offset);
}
void putLength(cadrelle::MulArtFiles& files, std::uint32_t length)
{
    cadrelle::putLe32(files.index, recordOf(Changed) + 4, length);
}
std::uint32_t lengthOf(const cadrelle::MulArtFiles& files)
{
    // Rebuilds the length written for item 2 from the two low bytes of its field.
    return files.index[recordOf(Changed) + 4] | files.index[recordOf(Changed) + 5] << 8;
}

// An offset of 0xFFFFFFFF, a length of 0 or a record past the index's end means no picture. Bytes
// the art file or the index cannot supply, and a length the picture does not fit, make the item
// unreadable.
INSTANTIATE_TEST_SUITE_P(
    Cases, MulArtIndexRecord,
    ::testing::Values(
        IndexCase{"as written", [](cadrelle::MulArtFiles&) {}, ArtState::Picture},
        IndexCase{"offset of -1", [](cadrelle::MulArtFiles& f) { putOffset(f, 0xFFFFFFFF); }, ArtState::NoPicture},
        IndexCase{"length of 0", [](cadrelle::MulArtFiles& f) { putLength(f, 0); }, ArtState::NoPicture},
        IndexCase{"offset past the end",
                  [](cadrelle::MulArtFiles& f) { putOffset(f, static_cast<std::uint32_t>(f.art.size()) + 1); },
                  ArtState::Unreadable},
        IndexCase{"length past the end",
                  [](cadrelle::MulArtFiles& f) { putLength(f, static_cast<std::uint32_t>(f.art.size())); },
                  ArtState::Unreadable},
        IndexCase{"length short of the picture", [](cadrelle::MulArtFiles& f) { putLength(f, lengthOf(f) - 3); },
                  ArtState::Unreadable},
        IndexCase{"length past the end and above any picture",
                  [](cadrelle::MulArtFiles& f) { putLength(f, 0x7FFFFFFF); }, ArtState::Unreadable},
        // The picture then decodes from the first bytes of the record, but no picture is that long.
        IndexCase{"length above any picture",
                  [](cadrelle::MulArtFiles& f) {
                      // Growing the art file keeps offset plus length inside it, so only the bound
                      // on a picture's size can refuse the record.
                      f.art.resize(f.art.size() + MaxArtPictureBytes);
                      putLength(f, MaxArtPictureBytes + 1);
                  },
                  ArtState::Unreadable},
        IndexCase{"index cut inside the record",
                  [](cadrelle::MulArtFiles& f) { f.index.resize(recordOf(Changed) + 7); }, ArtState::Unreadable},
        IndexCase{"index ends before the record", [](cadrelle::MulArtFiles& f) { f.index.resize(recordOf(Changed)); },
                  ArtState::NoPicture}),
    test::NameFromWhat());

} // namespace
} // namespace cadrelle
