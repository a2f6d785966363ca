/*
 * Checks the hue rule on single pixels and on lists of frames. A pixel takes the hue's colour at
 * its red level. A full hue changes every pixel except transparent ones, while a partial hue
 * changes only greys whose three channels are equal. huedFrames asks the item test once for each
 * item number that has a picture, hues that picture according to the answer, and gives the same
 * picture again when the item repeats.
 */
#include <gtest/gtest.h>

#include <vector>

#include "art_test_pictures.h"
#include "data/art/hue_rule.h"
#include "support/param_name.h"

namespace cadrelle {
namespace {

using test::artArgb;

// Colour n of the hue is one that no pixel below has: a blue of level n.
Hue blueRamp()
{
    Hue hue;
    // As an example, level 20 gives artArgb(0, 10, 20).
    for (std::uint32_t level = 0; level < HueColourCount; ++level)
        hue.colours[level] = artArgb(0, level / 2, level);
    return hue;
}

struct PixelCase {
    const char* what;
    std::uint32_t argb;
    int fullLevel;    // the hue's colour that a full hue gives, -1: the pixel stays
    bool partialHues; // whether a partial hue changes it too
};

class HueRule : public ::testing::TestWithParam<PixelCase> {};

TEST_P(HueRule, GivesThePixelTheHuesColourOfItsRedLevel)
{
    const PixelCase& pixel = GetParam();
    const Hue hue = blueRamp();
    // A fullLevel of -1 means the pixel is expected back unchanged under either hue.
    const std::uint32_t full =
        pixel.fullLevel < 0 ? pixel.argb : hue.colours[static_cast<std::size_t>(pixel.fullLevel)];
    EXPECT_EQ(huedPixel(pixel.argb, hue, false), full);
    EXPECT_EQ(huedPixel(pixel.argb, hue, true), pixel.partialHues ? full : pixel.argb);
}

// Only pixels with red, green and blue all equal change under a partial hue, so (9, 9, 10) and
// (12, 11, 11) keep their colour. Orange (30, 16, 0) takes colour 30 under a full hue.
INSTANTIATE_TEST_SUITE_P(Pixels, HueRule,
                         ::testing::Values(PixelCase{"transparent", 0x00000000, -1, false},
                                           PixelCase{"black", artArgb(0, 0, 0), 0, true},
                                           PixelCase{"white", artArgb(31, 31, 31), 31, true},
                                           PixelCase{"middle grey", artArgb(16, 16, 16), 16, true},
                                           PixelCase{"dark grey", artArgb(3, 3, 3), 3, true},
                                           PixelCase{"pure red", artArgb(31, 0, 0), 31, false},
                                           PixelCase{"green without red", artArgb(0, 31, 0), 0, false},
                                           PixelCase{"orange", artArgb(30, 16, 0), 30, false},
                                           PixelCase{"red and green alike, blue apart", artArgb(9, 9, 10), 9, false},
                                           PixelCase{"red apart from green and blue", artArgb(12, 11, 11), 12, false}),
                         test::NameFromWhat());

TEST(HuedFrames, HuesEveryPictureOnceByItemAndPartiallyWhereTheItemIsPartial)
{
    const Hue hue = blueRamp();
    const ArtPicture mixed =
        test::drawnPicture(2, 1, [](int x, int) { return x == 0 ? artArgb(20, 20, 20) : artArgb(20, 0, 0); });
    const ItemArt picture = ItemArt::of(mixed);
    // Item 0x10 appears twice and 0x12 has no picture, so the item test should be asked about 0x10
    // and 0x11 only, once each.
    const std::vector<FrameArt> frames = {
        {0x10, picture}, {0x11, picture}, {0x10, picture}, {0x12, ItemArt::unreadable()}};
    std::vector<int> asked;
    const std::vector<FrameArt> hued = huedFrames(frames, hue, [&](int item) {
        asked.push_back(item);
        return item == 0x11;
    });

    ASSERT_EQ(hued.size(), frames.size());
    const std::uint32_t huedGrey = hue.colours[20];
    // Item 0x10 is not partial, so both the grey and the red at level 20 become colour 20.
    EXPECT_EQ(hued[0].art.picture->pixels, (std::vector<std::uint32_t>{huedGrey, hue.colours[20]}));
    // Item 0x11 is partial, so only the grey is hued and the red pixel stays as drawn.
    EXPECT_EQ(hued[1].art.picture->pixels, (std::vector<std::uint32_t>{huedGrey, artArgb(20, 0, 0)}));
    // The repeat of 0x10 must get the same hued picture as its first frame.
    EXPECT_EQ(hued[2].art.picture, hued[0].art.picture);
    EXPECT_EQ(hued[3].art.state, ArtState::Unreadable);
    EXPECT_EQ(asked, (std::vector<int>{0x10, 0x11}));
    for (std::size_t i = 0; i < frames.size(); ++i)
        EXPECT_EQ(hued[i].item, frames[i].item);
    // Without a test of the items, no item is partial.
    EXPECT_EQ(huedFrames(frames, hue, {})[1].art.picture->pixels, hued[0].art.picture->pixels);
}

} // namespace
} // namespace cadrelle
