// The GIF as giflib's own decoder reads it back: its images, palettes,
// graphics control blocks and the blocks before the first image.
#include <gtest/gtest.h>

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "art_test_pictures.h"
#include "data/art/gif_writer.h"
#include "support/param_name.h"

namespace cadrelle {
namespace {

using test::artArgb;
using test::drawnPicture;

// One image as giflib gives it back: its graphics control block, its palette with alpha forced to
// 0xFF, its raw indices, and those indices mapped back to ARGB for comparison with pictures.
struct DecodedImage {
    GraphicsControlBlock control{};
    std::vector<std::uint32_t> palette; // opaque colours, as stored
    std::vector<std::uint8_t> indices;
    std::vector<std::uint32_t> pixels; // through the palette; 0 at the transparent index
};

// An extension block's function code and bytes, held as a string so they compare directly with
// literal text.
struct Block {
    int function;
    std::string bytes;
};

struct DecodedGif {
    int width = 0;
    int height = 0;
    std::vector<Block> blocksBeforeFirstImage; // continuation blocks as function 0
    std::vector<DecodedImage> images;
};

// The read cursor for giflib's input callback: the bytes being read and how many have been handed
// out so far.
struct Input {
    const std::vector<std::uint8_t>* bytes;
    std::size_t at = 0;
};

// Hands giflib up to count bytes from the cursor; near the end it returns fewer, down to 0, so at
// never passes the size.
int readInput(GifFileType* gif, GifByteType* out, int count)
{
    auto* input = static_cast<Input*>(gif->UserData);
    const auto taken = std::min<std::size_t>(static_cast<std::size_t>(count), input->bytes->size() - input->at);
    std::memcpy(out, input->bytes->data() + input->at, taken);
    input->at += taken;
    return static_cast<int>(taken);
}

// Reads the whole GIF with DGifSlurp and throws when giflib cannot, so any file giflib rejects
// fails the test. Each image needs a palette, its own or the global one, and must cover the whole
// screen, so its raster holds exactly width * height indices. Extension blocks are kept only for
// the first image, which is how the blocks read before it are reached.
DecodedGif decoded(const std::vector<std::uint8_t>& bytes)
{
    Input input{&bytes};
    int error = 0;
    // The deleter closes the file on every exit, thrown errors included; a failed open gives null,
    // which the check below catches.
    const std::unique_ptr<GifFileType, void (*)(GifFileType*)> gif(DGifOpen(&input, readInput, &error),
                                                                   [](GifFileType* g) { DGifCloseFile(g, nullptr); });
    if (!gif || DGifSlurp(gif.get()) != GIF_OK)
        throw std::runtime_error("giflib cannot read the GIF");
    DecodedGif result{gif->SWidth, gif->SHeight, {}, {}};
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& saved = gif->SavedImages[i];
        if (i == 0)
            for (int b = 0; b < saved.ExtensionBlockCount; ++b)
                result.blocksBeforeFirstImage.push_back(
                    {saved.ExtensionBlocks[b].Function,
                     std::string(reinterpret_cast<const char*>(saved.ExtensionBlocks[b].Bytes),
                                 static_cast<std::size_t>(saved.ExtensionBlocks[b].ByteCount))});
        DecodedImage image;
        // Takes the image's delay, disposal and transparent index from its graphics control block.
        DGifSavedExtensionToGCB(gif.get(), i, &image.control);
        const ColorMapObject* map = saved.ImageDesc.ColorMap != nullptr ? saved.ImageDesc.ColorMap : gif->SColorMap;
        if (map == nullptr || saved.ImageDesc.Width != gif->SWidth || saved.ImageDesc.Height != gif->SHeight)
            throw std::runtime_error("an image without a palette, or not as large as the screen");
        for (int c = 0; c < map->ColorCount; ++c)
            image.palette.push_back(0xFF000000u | std::uint32_t{map->Colors[c].Red} << 16 |
                                    std::uint32_t{map->Colors[c].Green} << 8 | map->Colors[c].Blue);
        const std::size_t count = static_cast<std::size_t>(gif->SWidth) * gif->SHeight;
        image.indices.assign(saved.RasterBits, saved.RasterBits + count);
        // An index beyond the palette makes at() throw, which fails the test.
        for (const std::uint8_t index : image.indices)
            image.pixels.push_back(index == image.control.TransparentColor ? 0u : image.palette.at(index));
        result.images.push_back(std::move(image));
    }
    return result;
}

// A picture of exactly colours distinct opaque colours, 32 a row.
ArtPicture manyColours(int colours)
{
    // Rows are 32 wide and the row count is rounded up; since n is held at colours - 1, extra
    // cells repeat the last colour. With 257 colours there are 9 rows, and cells 257 to 287 repeat
    // colour 256, artArgb(0, 8, 0).
    return drawnPicture(32, (colours + 31) / 32, [colours](int x, int y) {
        const int n = std::min(y * 32 + x, colours - 1);
        return artArgb(static_cast<std::uint32_t>(n % 32), static_cast<std::uint32_t>(n / 32 % 32),
                       static_cast<std::uint32_t>(n / 1024));
    });
}

// Every pixel a square of zoom x zoom.
std::vector<std::uint32_t> zoomed(const ArtPicture& picture, int zoom)
{
    // Nearest neighbour scaling: output (x, y) takes source (x / zoom, y / zoom), so at zoom 3 a 5
    // x 4 picture becomes 15 x 12.
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < picture.height * zoom; ++y)
        for (int x = 0; x < picture.width * zoom; ++x)
            pixels.push_back(picture.pixel(x / zoom, y / zoom));
    return pixels;
}

std::vector<FrameArt> frames(const std::vector<ArtPicture>& pictures)
{
    // Item numbers are the frames' positions, counting from 0.
    std::vector<FrameArt> made;
    for (const ArtPicture& picture : pictures)
        made.push_back({static_cast<int>(made.size()), ItemArt::of(picture)});
    return made;
}

TEST(AnimationGif, HoldsEachFrameInTheBoxAtTheZoomOneImageAfterTheOther)
{
    // The wide frame has a transparent column at x 2. Together with the 2 x 4 tall frame, the box
    // is 5 x 4: the widest width by the tallest height.
    const ArtPicture wide = drawnPicture(5, 2, [](int x, int) { return x == 2 ? 0u : artArgb(31, 0, 0); });
    const ArtPicture tall = drawnPicture(2, 4, [](int x, int y) { return artArgb(0, 4 * y, 31 * x); });
    std::vector<FrameArt> played = frames({wide, tall, wide});
    // A frame without a picture still takes an image of its own in the GIF.
    played.push_back({7, ItemArt::noPicture()});
    for (const Ground ground : {Ground::Transparent, Ground::Light, Ground::Dark})
        for (const int zoom : {1, 3}) {
            SCOPED_TRACE("zoom " + std::to_string(zoom) + ", ground " + std::to_string(static_cast<int>(ground)));
            // The options are zoom, ground and looping; the last argument, the comment, is left
            // empty.
            const DecodedGif gif = decoded(animationGif(played, 2, {zoom, ground, true}, {}));
            EXPECT_EQ(gif.width, 5 * zoom);
            EXPECT_EQ(gif.height, 4 * zoom);
            ASSERT_EQ(gif.images.size(), played.size());
            for (std::size_t i = 0; i < played.size(); ++i) {
                const DecodedImage& image = gif.images[i];
                // Each image must equal the frame placed in the box on its ground by frameInBox,
                // scaled by the zoom.
                EXPECT_EQ(image.pixels, zoomed(frameInBox(played[i], {5, 4}, ground), zoom)) << "frame " << i;
                EXPECT_EQ(image.control.DisposalMode, DISPOSE_BACKGROUND);
                // Only a transparent ground reserves index 0 for transparency.
                if (ground == Ground::Transparent) {
                    ASSERT_EQ(image.control.TransparentColor, 0);
                } else {
                    EXPECT_EQ(image.control.TransparentColor, NO_TRANSPARENT_COLOR);
                }
            }
        }
}

// Setting exact means every colour of the frame must come through unchanged, each with its own
// palette index.
struct PaletteCase {
    const char* what;
    int colours;
    Ground ground;
    bool exact;
};

class GifPalette : public ::testing::TestWithParam<PaletteCase> {};

// The picture covers its box, so the ground adds no colour of its own.
TEST_P(GifPalette, KeepsAFramesColoursExactlyWhereTheyFitAndQuantisesTheRest)
{
    const PaletteCase& row = GetParam();
    const ArtPicture picture = manyColours(row.colours);
    const DecodedGif gif = decoded(animationGif(frames({picture}), 1, {1, row.ground, true}, {}));
    ASSERT_EQ(gif.images.size(), 1u);
    const DecodedImage& image = gif.images[0];
    const std::set<std::uint8_t> used(image.indices.begin(), image.indices.end());
    if (row.exact) {
        EXPECT_EQ(image.pixels, picture.pixels);
        // The count of indices used must equal the count of colours, so no two colours share an
        // index and no colour takes two.
        EXPECT_EQ(used.size(), static_cast<std::size_t>(row.colours));
        return;
    }
    // With too many colours, some pixel must differ, the palette must stay within 256 entries, and
    // each channel must stay within 32 of the drawn value.
    EXPECT_NE(image.pixels, picture.pixels);
    EXPECT_LE(image.palette.size(), 256u);
    if (row.ground == Ground::Transparent) {
        EXPECT_EQ(used.count(0), 0u) << "no pixel takes the transparent index";
    }
    // Median cut keeps each pixel near its colour.
    for (std::size_t i = 0; i < picture.pixels.size(); ++i)
        for (const int shift : {0, 8, 16}) {
            const int want = static_cast<int>(picture.pixels[i] >> shift & 0xFF);
            const int got = static_cast<int>(image.pixels[i] >> shift & 0xFF);
            ASSERT_LE(std::abs(want - got), 32) << "pixel " << i;
        }
}

// On a transparent ground index 0 is taken, so 255 colours fit but 256 do not; on an opaque ground
// 256 fit but 257 do not.
INSTANTIATE_TEST_SUITE_P(
    Colours, GifPalette,
    ::testing::Values(PaletteCase{"one colour", 1, Ground::Transparent, true},
                      PaletteCase{"255 colours and a transparent index", 255, Ground::Transparent, true},
                      PaletteCase{"256 colours leave no room for a transparent index", 256, Ground::Transparent, false},
                      PaletteCase{"256 colours on a light ground", 256, Ground::Light, true},
                      PaletteCase{"257 colours on a dark ground", 257, Ground::Dark, false},
                      PaletteCase{"1024 colours", 1024, Ground::Transparent, false}),
    test::NameFromWhat());

// Cells of few pixels merge first: the colours that most pixels have keep
// cells of their own, and so their exact colour, also where other colours
// lie right beside them, in the cells that merge with theirs.
TEST(GifPaletteQuantised, KeepsTheColoursOfMostPixelsExact)
{
    // Four colours at corners of the colour cube, each with its seven nearest
    // neighbours of 16 pixels each; 484 colours of one pixel elsewhere.
    const std::vector<std::array<std::uint32_t, 3>> main = {{31, 0, 0}, {0, 31, 0}, {0, 0, 31}, {31, 31, 0}};
    // 484 one-pixel colours with every channel between 8 and 15, well away from the corner colours
    // (0 or 31) and their neighbours (0, 1, 30 or 31).
    std::vector<std::uint32_t> others;
    for (std::uint32_t n = 0; n < 484; ++n)
        others.push_back(artArgb(8 + n % 8, 8 + n / 8 % 8, 8 + n / 64));
    // Steps 1 to 7 flip the low bits of red, green and blue by their three bits, so step 5 flips
    // red and blue. This gives seven neighbours of 16 pixels each, 448 pixels in all.
    for (const auto& [r, g, b] : main)
        for (std::uint32_t step = 1; step < 8; ++step)
            others.insert(others.end(), 16, artArgb(r ^ (step >> 2 & 1), g ^ (step >> 1 & 1), b ^ (step & 1)));
    // Pixels 0 to 931 take the other colours in order. The remaining 3164 pixels cycle through the
    // four main colours, 791 pixels each, against at most 16 for any other colour. With 516
    // colours in all, quantising is forced.
    const ArtPicture picture = drawnPicture(64, 64, [&](int x, int y) {
        const auto n = static_cast<std::size_t>(y * 64 + x);
        const auto& [r, g, b] = main[n % 4];
        return n < others.size() ? others[n] : artArgb(r, g, b);
    });
    const DecodedGif gif = decoded(animationGif(frames({picture}), 1, {1, Ground::Transparent, true}, {}));
    ASSERT_EQ(gif.images.size(), 1u);
    EXPECT_LE(gif.images[0].palette.size(), 256u);
    // Only the four main colours, from pixel 932 on, must come through exactly.
    for (std::size_t i = others.size(); i < picture.pixels.size(); ++i)
        ASSERT_EQ(gif.images[0].pixels[i], picture.pixels[i]) << "pixel " << i;
}

TEST(AnimationGif, ShowsEachFrameForTheIntervalInHundredthsOfASecond)
{
    const std::vector<FrameArt> played = frames({manyColours(3), manyColours(2)});
    // The delay is 5 hundredths per interval step, with interval 0 taken as 1: 3 gives 15 and 255
    // gives 1275.
    for (const auto& [interval, hundredths] :
         std::vector<std::pair<std::uint8_t, int>>{{0, 5}, {1, 5}, {3, 15}, {255, 1275}}) {
        const DecodedGif gif = decoded(animationGif(played, interval, {}, {}));
        for (const DecodedImage& image : gif.images)
            EXPECT_EQ(image.control.DelayTime, hundredths) << "FrameInterval " << int{interval};
    }
}

TEST(AnimationGif, LoopsForeverThroughTheNetscapeBlockOrPlaysOnceWithout)
{
    const std::vector<FrameArt> played = frames({manyColours(3), manyColours(2)});
    // The same frames are written twice: once looping with a comment, and once with neither.
    const DecodedGif forever = decoded(animationGif(played, 1, {1, Ground::Transparent, true}, "0A0F brazier"));
    const DecodedGif once = decoded(animationGif(played, 1, {1, Ground::Transparent, false}, {}));

    // Finds the first application extension before the first image, or returns the end when there
    // is none.
    const auto application = [](const DecodedGif& gif) {
        return std::find_if(gif.blocksBeforeFirstImage.begin(), gif.blocksBeforeFirstImage.end(),
                            [](const Block& block) { return block.function == APPLICATION_EXT_FUNC_CODE; });
    };
    const auto loop = application(forever);
    ASSERT_NE(loop, forever.blocksBeforeFirstImage.end());
    EXPECT_EQ(loop->bytes, "NETSCAPE2.0");
    ASSERT_NE(loop + 1, forever.blocksBeforeFirstImage.end());
    // The loop data follows as a continuation block holding sub-block id 1 and a two-byte loop
    // count.
    EXPECT_EQ((loop + 1)->function, CONTINUE_EXT_FUNC_CODE);
    EXPECT_EQ((loop + 1)->bytes, std::string("\x01\x00\x00", 3)); // loop count 0: forever
    EXPECT_EQ(application(once), once.blocksBeforeFirstImage.end());

    // The comment text must appear unchanged in a comment extension.
    EXPECT_TRUE(std::any_of(
        forever.blocksBeforeFirstImage.begin(), forever.blocksBeforeFirstImage.end(),
        [](const Block& block) { return block.function == COMMENT_EXT_FUNC_CODE && block.bytes == "0A0F brazier"; }));
}

TEST(AnimationGif, RefusesAZoomPastTheLargest)
{
    const std::vector<FrameArt> played = frames({manyColours(3)});
    // Zoom must lie between 1 and MaxExportZoom; both 0 and one past the top throw
    // invalid_argument.
    EXPECT_THROW(animationGif(played, 1, {0, Ground::Light, true}, {}), std::invalid_argument);
    EXPECT_THROW(animationGif(played, 1, {MaxExportZoom + 1, Ground::Light, true}, {}), std::invalid_argument);
}

} // namespace
} // namespace cadrelle
