#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "art_in_folder.h"
#include "art_test_pictures.h"
#include "data/art/art_library.h"
#include "data/art/writer/art_file_write.h"
#include "data/art/writer/art_picture_writer.h"
#include "data/art/writer/mul_art_writer.h"
#include "data/art/writer/uop_art_writer.h"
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

} // namespace
} // namespace cadrelle
