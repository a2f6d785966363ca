/*
 * Checks the item art cache, keyed by item number. The constructor takes an item limit first and a
 * pixel budget second. A store past either limit drops the item found or stored least lately, but
 * the newest item stays even when it alone is over budget. Storing an item again replaces it and
 * gives back its old pixels.
 */
#include <gtest/gtest.h>

#include "data/art/art_picture_cache.h"

namespace cadrelle {
namespace {

ItemArt pictureOfPixels(int pixels)
{
    return ItemArt::of(ArtPicture{pixels, 1, std::vector<std::uint32_t>(static_cast<std::size_t>(pixels), 0)});
}

TEST(ArtPictureCache, DropsTheItemUsedLeastLately)
{
    ArtPictureCache cache(3, 1000);
    // Entries without pixels, such as items 2 and 3, still count toward the item limit of 3, so
    // storing item 4 must drop one of them.
    cache.store(1, pictureOfPixels(1));
    cache.store(2, ItemArt::noPicture());
    cache.store(3, ItemArt::unreadable());
    ASSERT_TRUE(cache.find(1)); // now the newest
    cache.store(4, pictureOfPixels(4));
    EXPECT_TRUE(cache.find(1));
    EXPECT_FALSE(cache.find(2));
    ASSERT_TRUE(cache.find(3));
    EXPECT_EQ(cache.find(3)->state, ArtState::Unreadable);
    EXPECT_EQ(cache.find(4)->picture->width, 4);
}

TEST(ArtPictureCache, KeepsItsPixelsWithinTheBudgetButAlwaysTheNewest)
{
    ArtPictureCache cache(10, 100);
    cache.store(1, pictureOfPixels(60));
    cache.store(2, pictureOfPixels(30));
    cache.store(3, pictureOfPixels(20)); // 110 pixels: item 1 goes
    EXPECT_FALSE(cache.find(1));
    EXPECT_TRUE(cache.find(2));
    // 500 pixels alone exceed the budget of 100, so items 2 and 3 both go, yet item 4 stays
    // because it is the newest.
    cache.store(4, pictureOfPixels(500));
    EXPECT_FALSE(cache.find(2));
    EXPECT_FALSE(cache.find(3));
    ASSERT_TRUE(cache.find(4));
    cache.store(5, pictureOfPixels(10)); // the huge one goes first
    EXPECT_FALSE(cache.find(4));
    EXPECT_TRUE(cache.find(5));
}

TEST(ArtPictureCache, StoringAnItemAgainReplacesIt)
{
    ArtPictureCache cache(2, 1000);
    cache.store(1, pictureOfPixels(5));
    // The second store under item 1 leaves one entry, so item 2 still fits beside it under the
    // limit of 2.
    cache.store(1, pictureOfPixels(7));
    cache.store(2, pictureOfPixels(1));
    ASSERT_TRUE(cache.find(1));
    EXPECT_EQ(cache.find(1)->picture->width, 7);
    EXPECT_TRUE(cache.find(2));
}

// The replaced pixels leave the budget with the picture that held them.
TEST(ArtPictureCache, StoringAnItemAgainGivesBackItsOldPixels)
{
    ArtPictureCache cache(10, 10);
    cache.store(1, pictureOfPixels(6));
    cache.store(1, pictureOfPixels(6));
    cache.store(2, pictureOfPixels(4)); // 10 pixels, if the first 6 went back
    EXPECT_TRUE(cache.find(1));
    EXPECT_TRUE(cache.find(2));
}

} // namespace
} // namespace cadrelle
