#include <gtest/gtest.h>

#include <vector>

#include "art_test_pictures.h"
#include "data/art/animation_images.h"

namespace cadrelle {
namespace {

using test::artArgb;
using test::drawnPicture;

ItemArt solid(int width, int height, std::uint32_t argb)
{
    return ItemArt::of(drawnPicture(width, height, [argb](int, int) { return argb; }));
}

TEST(FramesBox, IsTheLargestWidthAndTheLargestHeightOfAnyFrames)
{
    const std::vector<FrameArt> frames = {
        {1, solid(5, 2, artArgb(1, 1, 1))}, {2, ItemArt::noPicture()}, {3, solid(3, 7, artArgb(2, 2, 2))}};
    EXPECT_EQ(framesBox(frames), (PictureSize{5, 7}));
    const std::vector<FrameArt> none = {{1, ItemArt::noPicture()}, {2, ItemArt::unreadable()}};
    EXPECT_EQ(framesBox(none), EmptyFramesBox);
}

TEST(FrameInBox, StandsThePictureOnTheBottomCentreOverTheGround)
{
    const std::uint32_t red = artArgb(31, 0, 0);
    // Three wide with a transparent middle column, in a box two wider: one
    // column of ground on each side; one row of ground above.
    const FrameArt frame{1, ItemArt::of(drawnPicture(3, 2, [red](int x, int) { return x == 1 ? 0u : red; }))};
    for (const Ground ground : {Ground::Transparent, Ground::Light, Ground::Dark}) {
        const std::uint32_t g = groundArgb(ground);
        const ArtPicture shown = frameInBox(frame, {6, 3}, ground);
        // The odd column left over goes to the right, as the preview paints it.
        EXPECT_EQ(shown.pixels, (std::vector<std::uint32_t>{g, g, g, g, g, g,     //
                                                            g, red, g, red, g, g, //
                                                            g, red, g, red, g, g}));
    }
    EXPECT_EQ(groundArgb(Ground::Transparent), 0u);
    const ArtPicture empty = frameInBox({2, ItemArt::noPicture()}, {2, 2}, Ground::Dark);
    EXPECT_EQ(empty.pixels, std::vector<std::uint32_t>(4, DarkGroundArgb));
}

} // namespace
} // namespace cadrelle
