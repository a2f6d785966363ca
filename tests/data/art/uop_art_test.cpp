/*
 * Checks reading art from a single .uop container, written in memory by uopArtFile or uopFile and
 * placed alone in a temporary folder. The container's header points to a first block of table
 * entries. Each block links to the next, and each entry gives a name hash, a data offset, a header
 * length, stored lengths and a compression field. Helpers find blocks and entries by reading those
 * little-endian offsets straight from the bytes, so that a case can overwrite one field. It then
 * checks the ArtState of a stored item and of an item that is not stored.
 */
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <vector>

#include "art_in_folder.h"
#include "art_test_pictures.h"
#include "data/art/art_library.h"
#include "data/art/uop_name_hash.h"
#include "data/art/writer/art_file_write.h"
#include "data/art/writer/art_picture_writer.h"
#include "data/art/writer/le_bytes.h"
#include "data/art/writer/mul_art_writer.h"
#include "data/art/writer/uop_art_writer.h"
#include "support/param_name.h"
#include "support/temp_dir.h"

namespace cadrelle {
namespace {

using cadrelle::Bytes;
using test::encodedSample;
using test::samplePicture;

// Assembles a little-endian value of size bytes starting at at, low byte first; bytes 0x34 0x12
// with size 2 give 0x1234.
std::uint64_t leAt(const Bytes& bytes, std::size_t at, std::size_t size)
{
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value |= static_cast<std::uint64_t>(bytes[at + i]) << (8 * i);
    return value;
}

// The container keeps the first block's offset as 8 bytes at byte 12 of its header.
constexpr std::size_t FirstBlockAt = 12;
std::size_t firstBlock(const Bytes& uop)
{
    return static_cast<std::size_t>(leAt(uop, FirstBlockAt, 8));
}
// A block opens with its 32-bit entry count, and the 8 bytes after it hold the next block's
// offset.
std::size_t secondBlock(const Bytes& uop)
{
    return static_cast<std::size_t>(leAt(uop, firstBlock(uop) + 4, 8));
}
// The table record of entry i of the first block.
std::size_t entryRecord(const Bytes& uop, std::size_t i)
{
    // Skips the block's head, then i whole entries.
    return firstBlock(uop) + cadrelle::UopBlockHeadBytes + i * cadrelle::UopEntryBytes;
}

// Builds a fresh library for every call, so a case's edits never meet a library opened on other
// bytes.
std::vector<ItemArt> uopPictures(const Bytes& uop, const std::vector<int>& items)
{
    test::TempDir dir;
    cadrelle::writeArtFile(dir.path() / "artLegacyMUL.uop", uop);
    ArtLibrary library = test::artIn(dir.path());
    // Throwing here stops a case that fell back to no container from passing quietly with
    // NoPicture.
    if (library.format() != ArtFormat::Uop)
        throw std::runtime_error("the container was not taken as the art");
    return library.pictures(items);
}

TEST(UopArt, PicturesComeFromEveryBlockOfTheChain)
{
    // Three entries a block: items 0, 1, 4 in the first, 7, 9, 30 in the second, 31 in the third.
    const std::vector<int> stored{0, 1, 4, 7, 9, 30, 31};
    std::map<int, Bytes> pictures;
    for (const int item : stored)
        pictures[item] = encodedSample(item);
    // Items 2 and 8 are asked but not stored, and the order is mixed, so answers must follow the
    // request rather than the chain.
    const std::vector<ItemArt> art = uopPictures(cadrelle::uopArtFile(pictures, 3), {31, 0, 2, 9, 4, 1, 30, 7, 8});

    const std::vector<int> expected{31, 0, -1, 9, 4, 1, 30, 7, -1}; // -1: not stored
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (expected[i] < 0)
            EXPECT_EQ(art[i].state, ArtState::NoPicture) << "place " << i;
        else
            EXPECT_TRUE(test::holdsPicture(art[i], samplePicture(expected[i]))) << "place " << i;
    }
}

TEST(UopArt, EntriesAreFoundByTheHashOfTheirName)
{
    // Stored under the names of items 1 and 0 the other way round.
    const cadrelle::UopFileEntry entries[] = {
        {uopNameHash("build/artlegacymul/00016385.tga"), {}, encodedSample(0)},
        {uopNameHash("build/artlegacymul/00016384.tga"), {}, encodedSample(1)},
    };
    // With room for ten a block, both entries share the first block, and only the hash decides
    // which picture an item gets.
    const std::vector<ItemArt> art = uopPictures(cadrelle::uopFile({entries[0], entries[1]}, 10), {0, 1});
    EXPECT_TRUE(test::holdsPicture(art[0], samplePicture(1)));
    EXPECT_TRUE(test::holdsPicture(art[1], samplePicture(0)));
}

// The hashes worked out apart from the program, by lookup3's hashlittle2
// with both seeds 0: c is the low half, b the high half.
TEST(UopArt, EntriesAreFoundUnderTheKnownHashesOfTheirNames)
{
    const cadrelle::UopFileEntry entries[] = {
        {0x2B323AA4D0FCED19, {}, encodedSample(0)}, // "build/artlegacymul/00016384.tga", item 0
        {0x18FC510440C87AAD, {}, encodedSample(1)}, // "build/artlegacymul/00016385.tga", item 1
        {0x22CD1BB00B38FD9F, {}, encodedSample(2)}, // "build/artlegacymul/00081919.tga", item FFFF
        {0xD0FCED192B323AA4, {}, encodedSample(3)}, // item 0's with its halves the other way round
    };
    // Item 2 is stored only under item 0's hash with its halves swapped, so a match there would be
    // a wrong order of the halves.
    const std::vector<ItemArt> art =
        uopPictures(cadrelle::uopFile({entries[0], entries[1], entries[2], entries[3]}, 10), {0, 1, 0xFFFF, 2});
    EXPECT_TRUE(test::holdsPicture(art[0], samplePicture(0)));
    EXPECT_TRUE(test::holdsPicture(art[1], samplePicture(1)));
    EXPECT_TRUE(test::holdsPicture(art[2], samplePicture(2)));
    EXPECT_EQ(art[3].state, ArtState::NoPicture);
}

// A container of items 0, 1, 2 (in that order, two a block), then one change.
struct UopCase {
    const char* what;
    void (*change)(Bytes& uop);
    // Item 1's entry is the one the cases edit.
    ArtState item1; // entry 1 of the first block
    // Finding that item 5 is absent needs every block to be read, so it shows whether the whole
    // chain stayed readable.
    ArtState item5; // not stored
};

void PrintTo(const UopCase& c, std::ostream* out)
{
    *out << c.what;
}

class UopArtTable : public ::testing::TestWithParam<UopCase> {};

TEST_P(UopArtTable, GivesEachItemItsState)
{
    // Two entries a block put items 0 and 1 in the first block and item 2 in the second.
    Bytes uop = cadrelle::uopArtFile(test::encodedSamples({0, 1, 2}), 2);
    GetParam().change(uop);
    const std::vector<ItemArt> art = uopPictures(uop, {1, 5});
    EXPECT_EQ(art[0].state, GetParam().item1);
    if (GetParam().item1 == ArtState::Picture) {
        EXPECT_TRUE(test::holdsPicture(art[0], samplePicture(1)));
    }
    EXPECT_EQ(art[1].state, GetParam().item5);
}

// Writes a 32-bit field of item 1's entry, field bytes from the entry's start.
void put32(Bytes& uop, std::size_t field, std::uint32_t value)
{
    cadrelle::putLe32(uop, entryRecord(uop, 1) + field, value);
}
// Byte offsets within an entry; the 16-bit compression field at byte 32 makes an entry at least 34
// bytes long.
constexpr std::size_t HeaderLengthField = 8;
constexpr std::size_t CompressedField = 12;
constexpr std::size_t DecompressedField = 16;
constexpr std::size_t CompressionField = 32;

// The decompressed length written for item 1, which the writer makes the picture's length.
std::uint32_t lengthOf(const Bytes& uop)
{
    return static_cast<std::uint32_t>(leAt(uop, entryRecord(uop, 1) + DecompressedField, 4));
}

// Damage to item 1's entry spoils item 1 only, while item 5 still reads as NoPicture. Damage to
// the chain after the first block leaves item 1, which is found first, but makes item 5
// Unreadable. A data offset of 0 or a first block offset of 0 reads as nothing stored.
INSTANTIATE_TEST_SUITE_P(
    Cases, UopArtTable,
    ::testing::Values(
        UopCase{"as written", [](Bytes&) {}, ArtState::Picture, ArtState::NoPicture},
        UopCase{"compressed", [](Bytes& u) { cadrelle::putLe16(u, entryRecord(u, 1) + CompressionField, 1); },
                ArtState::Unreadable, ArtState::NoPicture},
        // The stored length then no longer tells how the bytes were stored.
        UopCase{"compressed length differs", [](Bytes& u) { put32(u, CompressedField, lengthOf(u) + 1); },
                ArtState::Unreadable, ArtState::NoPicture},
        UopCase{"length short of the picture",
                [](Bytes& u) {
                    // Both lengths shrink by 2 so they still agree, and only the picture's own
                    // decoding can notice the cut.
                    const std::uint32_t shorter = lengthOf(u) - 2;
                    put32(u, CompressedField, shorter);
                    put32(u, DecompressedField, shorter);
                },
                ArtState::Unreadable, ArtState::NoPicture},
        UopCase{"length past the end",
                [](Bytes& u) {
                    // The file's size as a length runs past the end from any data offset inside
                    // the file.
                    put32(u, CompressedField, static_cast<std::uint32_t>(u.size()));
                    put32(u, DecompressedField, static_cast<std::uint32_t>(u.size()));
                },
                ArtState::Unreadable, ArtState::NoPicture},
        UopCase{"lengths of 0",
                [](Bytes& u) {
                    // With both lengths at 0 the entry holds no bytes, which counts as no picture
                    // rather than a bad one.
                    put32(u, CompressedField, 0);
                    put32(u, DecompressedField, 0);
                },
                ArtState::NoPicture, ArtState::NoPicture},
        UopCase{"header length past the end", [](Bytes& u) { put32(u, HeaderLengthField, 0xFFFFFFF0); },
                ArtState::Unreadable, ArtState::NoPicture},
        UopCase{"header length not skipped", [](Bytes& u) { put32(u, HeaderLengthField, 0); }, ArtState::Unreadable,
                ArtState::NoPicture},
        UopCase{"free slot with a name", [](Bytes& u) { cadrelle::putLe64(u, entryRecord(u, 1), 0); },
                ArtState::NoPicture, ArtState::NoPicture},
        UopCase{"data offset past the end",
                [](Bytes& u) { cadrelle::putLe64(u, entryRecord(u, 1), 0xFFFFFFFFFFFFFFF0); }, ArtState::Unreadable,
                ArtState::NoPicture},
        // Item 2 lies in the second block, which is then lost.
        UopCase{"next block past the end", [](Bytes& u) { cadrelle::putLe64(u, firstBlock(u) + 4, u.size()); },
                ArtState::Picture, ArtState::Unreadable},
        UopCase{"next block cut short", [](Bytes& u) { u.resize(secondBlock(u) + cadrelle::UopBlockHeadBytes + 10); },
                ArtState::Picture, ArtState::Unreadable},
        UopCase{"block count above the file", [](Bytes& u) { cadrelle::putLe32(u, secondBlock(u), 0x7FFFFFFF); },
                ArtState::Picture, ArtState::Unreadable},
        UopCase{"chain looping back", [](Bytes& u) { cadrelle::putLe64(u, secondBlock(u) + 4, firstBlock(u)); },
                ArtState::Picture, ArtState::Unreadable},
        UopCase{"first block past the end", [](Bytes& u) { cadrelle::putLe64(u, FirstBlockAt, u.size() + 100); },
                ArtState::Unreadable, ArtState::Unreadable},
        UopCase{"no first block", [](Bytes& u) { cadrelle::putLe64(u, FirstBlockAt, 0); }, ArtState::NoPicture,
                ArtState::NoPicture}),
    test::NameFromWhat());

// The bad container must not stop the classic files from being used.
TEST(UopArt, AFileThatIsNoContainerLeavesTheClassicArt)
{
    test::TempDir dir;
    Bytes uop = cadrelle::uopArtFile({{0, encodedSample(0)}}, 10);
    // One byte of the container's opening is changed, so the folder's art.mul pair is read
    // instead.
    uop[2] = 'Q'; // "MYQ"
    cadrelle::writeArtFile(dir.path() / "artLegacyMUL.uop", uop);
    // Item 0 in the classic files has seed 5, unlike the container's seed 0, so the check shows
    // which source answered.
    cadrelle::writeMulArt(dir.path(), {{0, encodedSample(5)}});
    ArtLibrary library = test::artIn(dir.path());
    EXPECT_EQ(library.format(), ArtFormat::Classic);
    EXPECT_TRUE(test::holdsPicture(library.pictures(std::vector<int>{0})[0], samplePicture(5)));
}

} // namespace
} // namespace cadrelle
