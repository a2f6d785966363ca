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
#include "data/art/writer/uop_art_writer.h"
#include "data/art/writer/verdata_writer.h"
#include "support/param_name.h"
#include "support/temp_dir.h"

namespace cadrelle {
namespace {

using cadrelle::Bytes;
using test::encodedSample;
using test::samplePicture;

class ArtLibraryFind : public ::testing::Test {
protected:
    std::filesystem::path folder(const char* name)
    {
        const std::filesystem::path path = dir_.path() / name;
        std::filesystem::create_directory(path);
        return path;
    }

    // The picture of item 0 from what find() takes, as the seed it was drawn from.
    void expectItem0From(const std::vector<std::filesystem::path>& folders, const std::filesystem::path& folder,
                         ArtFormat format, int seed)
    {
        std::optional<ArtLibrary> library = ArtLibrary::find(folders);
        ASSERT_TRUE(library);
        EXPECT_EQ(library->folder(), folder);
        EXPECT_EQ(library->format(), format);
        EXPECT_TRUE(test::holdsPicture(library->pictures(std::vector<int>{0})[0], samplePicture(seed)));
    }

    test::TempDir dir_;
};

TEST_F(ArtLibraryFind, TakesTheFirstFolderThatHoldsArt)
{
    const auto empty = folder("empty");
    const auto classic = folder("classic");
    const auto newer = folder("newer");
    cadrelle::writeMulArt(classic, {{0, encodedSample(1)}});
    cadrelle::writeUopArt(newer, {{0, encodedSample(2)}});
    expectItem0From({dir_.path() / "missing", empty, classic, newer}, classic, ArtFormat::Classic, 1);
    expectItem0From({newer, classic}, newer, ArtFormat::Uop, 2);
}

TEST_F(ArtLibraryFind, PrefersTheContainerWithinAFolder)
{
    const auto both = folder("both");
    cadrelle::writeMulArt(both, {{0, encodedSample(1)}});
    cadrelle::writeUopArt(both, {{0, encodedSample(2)}});
    expectItem0From({both}, both, ArtFormat::Uop, 2);
}

TEST_F(ArtLibraryFind, ClassicArtNeedsBothFiles)
{
    const auto indexOnly = folder("index-only");
    const auto artOnly = folder("art-only");
    const cadrelle::MulArtFiles files = cadrelle::mulArtFiles({{0, encodedSample(1)}});
    cadrelle::writeArtFile(indexOnly / "artidx.mul", files.index);
    cadrelle::writeArtFile(artOnly / "art.mul", files.art);
    EXPECT_FALSE(ArtLibrary::find({indexOnly, artOnly, dir_.path() / "missing"}));
    EXPECT_FALSE(ArtLibrary::find({}));
}

TEST_F(ArtLibraryFind, MatchesFileNamesRegardlessOfCase)
{
    const auto shouted = folder("shouted");
    const cadrelle::MulArtFiles files = cadrelle::mulArtFiles({{0, encodedSample(3)}});
    cadrelle::writeArtFile(shouted / "ARTIDX.MUL", files.index);
    cadrelle::writeArtFile(shouted / "Art.Mul", files.art);
    expectItem0From({shouted}, shouted, ArtFormat::Classic, 3);

    const auto lower = folder("lower");
    cadrelle::writeArtFile(lower / "artlegacymul.uop", cadrelle::uopArtFile({{0, encodedSample(4)}}));
    expectItem0From({lower}, lower, ArtFormat::Uop, 4);
}

// Items 0 to 2 with seeds 0 to 2; afterwards the files hold seeds 10 to 12.
class ArtLibraryCache : public ::testing::Test {
protected:
    ArtLibraryCache() { cadrelle::writeMulArt(dir_.path(), test::encodedSamples({0, 1, 2})); }

    void rewrite() { cadrelle::writeMulArt(dir_.path(), test::encodedSamples({0, 1, 2}, 10)); }

    ArtLibrary library() { return test::artIn(dir_.path()); }

    test::TempDir dir_;
};

TEST_F(ArtLibraryCache, ItemsAskedLatelyAreNotReadAgain)
{
    ArtLibrary art = library();
    art.pictures(std::vector<int>{0, 1});
    rewrite();
    const std::vector<ItemArt> again = art.pictures(std::vector<int>{1, 2, 0});
    EXPECT_TRUE(test::holdsPicture(again[0], samplePicture(1)));
    EXPECT_TRUE(test::holdsPicture(again[1], samplePicture(12)));
    EXPECT_TRUE(test::holdsPicture(again[2], samplePicture(0)));
}

TEST_F(ArtLibraryCache, ItemsAskedLongAgoAreReadAgain)
{
    ArtLibrary art = library();
    art.pictures(std::vector<int>{0});
    rewrite();
    std::vector<int> others(ArtLibrary::CachedItems);
    for (std::size_t i = 0; i < others.size(); ++i)
        others[i] = 100 + static_cast<int>(i); // past the index: no picture, but kept all the same
    art.pictures(others);
    EXPECT_TRUE(test::holdsPicture(art.pictures(std::vector<int>{0})[0], samplePicture(10)));
}

TEST_F(ArtLibraryCache, PicturesAreUnreadableOnceTheFilesAreGone)
{
    ArtLibrary art = library();
    std::filesystem::remove(dir_.path() / "art.mul");
    EXPECT_EQ(art.pictures(std::vector<int>{0})[0].state, ArtState::Unreadable);
    std::filesystem::remove(dir_.path() / "artidx.mul");
    EXPECT_EQ(art.pictures(std::vector<int>{1})[0].state, ArtState::Unreadable);
}

// The art for items 0 and 2, in one form or another, and what the index
// alone says of items 0, 1, 2, 5, -1 and 10000.
struct StateCase {
    const char* what;
    void (*make)(const std::filesystem::path& folder);
    std::vector<ArtState> states;
};

void PrintTo(const StateCase& c, std::ostream* out)
{
    *out << c.what;
}

const std::vector<int> AskedItems{0, 1, 2, 5, -1, 0x10000};
constexpr ArtState Picture = ArtState::Picture;
constexpr ArtState None = ArtState::NoPicture;
constexpr ArtState Unknown = ArtState::Unreadable;

std::map<int, Bytes> items0And2()
{
    return test::encodedSamples({0, 2});
}

// The first block of the container, from its header.
std::size_t firstUopBlock(const Bytes& uop)
{
    std::size_t at = 0;
    for (std::size_t i = 0; i < 8; ++i)
        at |= static_cast<std::size_t>(uop[12 + i]) << (8 * i);
    return at;
}

class ArtLibraryStates : public ::testing::TestWithParam<StateCase> {};

TEST_P(ArtLibraryStates, TheIndexAloneTellsWhichItemsHaveAPicture)
{
    test::TempDir dir;
    GetParam().make(dir.path());
    EXPECT_EQ(test::artIn(dir.path()).pictureStates(AskedItems), GetParam().states);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArtLibraryStates,
    ::testing::Values(StateCase{"classic",
                                [](const auto& f) { cadrelle::writeMulArt(f, items0And2()); },
                                {Picture, None, Picture, None, None, None}},
                      StateCase{"classic patched",
                                [](const auto& f) {
                                    cadrelle::writeMulArt(f, items0And2());
                                    cadrelle::writeArtFile(
                                        f / "verdata.mul",
                                        cadrelle::verdataFile(
                                            {cadrelle::artPatch(2, {}), cadrelle::artPatch(5, encodedSample(5))}));
                                },
                                {Picture, None, None, Picture, None, None}},
                      // Nothing of the pictures is read: bytes that are gone count all the same.
                      StateCase{"classic without the pictures' bytes",
                                [](const auto& f) {
                                    cadrelle::writeMulArt(f, items0And2());
                                    cadrelle::writeArtFile(f / "art.mul", {});
                                },
                                {Picture, None, Picture, None, None, None}},
                      StateCase{"classic index cut inside a record",
                                [](const auto& f) {
                                    cadrelle::MulArtFiles files = cadrelle::mulArtFiles(items0And2());
                                    files.index.resize((FirstItemArtIndex + 2) * 12 + 5);
                                    cadrelle::writeArtFile(f / "artidx.mul", files.index);
                                    cadrelle::writeArtFile(f / "art.mul", files.art);
                                },
                                {Picture, None, Unknown, None, None, None}},
                      StateCase{"container",
                                [](const auto& f) { cadrelle::writeUopArt(f, items0And2()); },
                                {Picture, None, Picture, None, None, None}},
                      // The game inflates it; only the editor's reader cannot.
                      StateCase{"container with a compressed picture",
                                [](const auto& f) {
                                    Bytes uop = cadrelle::uopArtFile(items0And2());
                                    const std::size_t compression = 32;
                                    cadrelle::putLe16(
                                        uop, firstUopBlock(uop) + UopBlockHeadBytes + UopEntryBytes + compression, 1);
                                    cadrelle::writeArtFile(f / "artLegacyMUL.uop", uop);
                                },
                                {Picture, None, Picture, None, None, None}},
                      StateCase{"container whose chain breaks off",
                                [](const auto& f) {
                                    Bytes uop = cadrelle::uopArtFile(items0And2(), 1);
                                    cadrelle::putLe64(uop, firstUopBlock(uop) + 4, uop.size());
                                    cadrelle::writeArtFile(f / "artLegacyMUL.uop", uop);
                                },
                                {Picture, Unknown, Unknown, Unknown, None, None}}),
    test::NameFromWhat());

} // namespace
} // namespace cadrelle
