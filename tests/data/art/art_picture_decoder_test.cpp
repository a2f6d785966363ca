/*
 * Checks the item art decoder on the layout these tests write. The layout is a 32-bit header the
 * decoder ignores, a 16-bit width and height, and one 16-bit line offset per row, counted in words
 * from the start of the row data. Each row then holds pairs of gap and run length, each run
 * followed by its 15-bit colours, and a pair of zeros ends the row. Hand-written bytes, generated
 * bytes and pictures encoded by the writer must give their exact pixels. Broken or out-of-range
 * bytes must give no picture.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "art_test_pictures.h"
#include "data/art/art_picture_decoder.h"
#include "data/art/writer/art_picture_writer.h"
#include "data/art/writer/le_bytes.h"
#include "support/param_name.h"

namespace cadrelle {
namespace {

using cadrelle::Bytes;
using test::artArgb;

// Wraps the decoder's result as item art, turning a failed decode into unreadable art so that
// holdsPicture can report which state it got.
ItemArt decoded(const Bytes& bytes)
{
    std::optional<ArtPicture> picture = decodeArtPicture(bytes);
    return picture ? ItemArt::of(std::move(*picture)) : ItemArt::unreadable();
}

// A picture with a header of 0, from its line offsets and row words.
Bytes pictureBytes(std::uint16_t width, std::uint16_t height, const std::vector<std::uint16_t>& lineOffsets,
                   const std::vector<std::uint16_t>& rowWords)
{
    // Every value is written little-endian, and the row words follow the line table directly, so
    // an offset of 0 names the first word after the table.
    Bytes bytes;
    cadrelle::appendLe32(bytes, 0);
    cadrelle::appendLe16(bytes, width);
    cadrelle::appendLe16(bytes, height);
    for (const std::uint16_t offset : lineOffsets)
        cadrelle::appendLe16(bytes, offset);
    for (const std::uint16_t word : rowWords)
        cadrelle::appendLe16(bytes, word);
    return bytes;
}

// Written by hand: 4 x 3, rows stored in the order 2, 0, 1, a header that
// is not 0, a run placed after a gap that counts from the previous run, and
// a colour with its top bit set.
const Bytes HandWritten = {
    0xEF, 0xBE, 0xAD, 0xDE,                         // header, unused
    0x04, 0x00, 0x03, 0x00,                         // width 4, height 3
    0x02, 0x00, 0x08, 0x00, 0x00, 0x00,             // rows 0, 1, 2 at words 2, 8, 0
    0x00, 0x00, 0x00, 0x00,                         // row 2: nothing
    0x01, 0x00, 0x02, 0x00, 0x00, 0x7C, 0xE0, 0x03, // row 0: gap 1, red, green
    0x00, 0x00, 0x00, 0x00,                         //        end
    0x00, 0x00, 0x01, 0x00, 0x1F, 0x00,             // row 1: gap 0, blue
    0x02, 0x00, 0x01, 0x00, 0x34, 0x92,             //        gap 2, 0x1234 with the top bit
    0x00, 0x00, 0x00, 0x00,                         //        end
};

// Row 0 has red and green at x 1 and 2, after its gap of 1. Row 1 has blue at x 0 and then, 2
// pixels after that run's end, the 0x1234 colour at x 3. Channels widen as (v << 3) | (v >> 2):
// 0x1234 has red 4, green 17 and blue 20, giving 0x21, 0x8C and 0xA5. Pixels that no run covers
// stay 0.
const ArtPicture HandWrittenPixels{4,
                                   3,
                                   {0x00000000, 0xFFFF0000, 0xFF00FF00, 0x00000000, 0xFF0000FF, 0x00000000, 0x00000000,
                                    0xFF218CA5, 0x00000000, 0x00000000, 0x00000000, 0x00000000}};

TEST(ArtPictureDecoder, HandWrittenPictureGivesItsPixels)
{
    EXPECT_TRUE(test::holdsPicture(decoded(HandWritten), HandWrittenPixels));
}

TEST(ArtPictureDecoder, BytesPastTheLastRowAreIgnored)
{
    Bytes padded = HandWritten;
    padded.insert(padded.end(), {0xAA, 0xBB, 0xCC});
    EXPECT_TRUE(test::holdsPicture(decoded(padded), HandWrittenPixels));
}

TEST(ArtPictureDecoder, LargestPictureIsReadWhole)
{
    // Every row at word 0: one run of 1024 white pixels.
    std::vector<std::uint16_t> row{0, 1024};
    row.insert(row.end(), 1024, 0x7FFF);
    row.insert(row.end(), {0, 0});
    // All 1024 line offsets are 0, so every row reads the same 1028 words.
    const Bytes bytes = pictureBytes(1024, 1024, std::vector<std::uint16_t>(1024, 0), row);
    const ArtPicture white = test::drawnPicture(1024, 1024, [](int, int) { return 0xFFFFFFFFu; });
    EXPECT_TRUE(test::holdsPicture(decoded(bytes), white));
}

TEST(ArtPictureDecoder, EveryColourIsWidenedChannelByChannel)
{
    // All 65536 stored colours, top bit included, 1024 a row; in two pictures,
    // as 64 such rows reach past the 16-bit line offsets.
    constexpr std::uint32_t Width = 1024;
    constexpr std::uint32_t Rows = 32;
    // Two passes run, with first at 0 and then 32768, each covering 32 rows of 1024 colours; in
    // the second pass every stored colour has its top bit set.
    for (std::uint32_t first = 0; first < 0x10000; first += Width * Rows) {
        std::vector<std::uint16_t> offsets;
        std::vector<std::uint16_t> rows;
        for (std::uint32_t y = 0; y < Rows; ++y) {
            // Each row takes 2 + 1024 + 2 = 1028 words, so row y starts at word 1028 * y.
            offsets.push_back(static_cast<std::uint16_t>(rows.size()));
            rows.insert(rows.end(), {0, Width});
            for (std::uint32_t x = 0; x < Width; ++x)
                rows.push_back(static_cast<std::uint16_t>(first + y * Width + x));
            rows.insert(rows.end(), {0, 0});
        }
        const ArtPicture expected = test::drawnPicture(Width, Rows, [first](int x, int y) {
            const std::uint32_t colour = first + static_cast<std::uint32_t>(y) * Width + static_cast<std::uint32_t>(x);
            // The expected colour keeps only the three 5-bit channels, so the top bit has no
            // effect on it.
            return artArgb(colour >> 10 & 0x1F, colour >> 5 & 0x1F, colour & 0x1F);
        });
        EXPECT_TRUE(test::holdsPicture(decoded(pictureBytes(Width, Rows, offsets, rows)), expected))
            << "from colour " << first;
    }
}

struct BrokenCase {
    const char* what;
    Bytes bytes;
};

// Gives gtest the case's description to print when a parameter fails.
void PrintTo(const BrokenCase& c, std::ostream* out)
{
    *out << c.what;
}

class BrokenArtPicture : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenArtPicture, IsUnreadable)
{
    // An exact copy, so that a read past the end meets the sanitizers.
    const std::vector<std::uint8_t> bytes(GetParam().bytes.begin(), GetParam().bytes.end());
    EXPECT_FALSE(decodeArtPicture(bytes).has_value());
}

// A 15-bit colour whose top channel alone is full: 0x1F << 10.
constexpr std::uint16_t Red = 0x7C00;

// Each case breaks one rule: a size of 0 or past 1024, a header, table or row cut short, an offset
// past the data, a gap or run past the width, or a missing (0, 0) end. For example, with width 4,
// a gap of 3 and a run of 2 cover x 3 and 4, one past the edge. A 7-byte input stops inside the
// height.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenArtPicture,
    ::testing::Values(
        BrokenCase{"empty", {}}, BrokenCase{"size cut short", Bytes(HandWritten.begin(), HandWritten.begin() + 7)},
        BrokenCase{"width 0", pictureBytes(0, 1, {0}, {0, 0})}, BrokenCase{"height 0", pictureBytes(4, 0, {}, {0, 0})},
        BrokenCase{"width 1025", pictureBytes(1025, 1, {0}, {0, 0})},
        BrokenCase{"height 1025", pictureBytes(1, 1025, std::vector<std::uint16_t>(1025, 0), {0, 0})},
        BrokenCase{"width 65535", pictureBytes(0xFFFF, 1, {0}, {0, 0})},
        BrokenCase{"line table cut short", pictureBytes(4, 2, {0}, {})},
        BrokenCase{"line offset past the end", pictureBytes(4, 1, {3}, {0, 0})},
        BrokenCase{"run past the right edge", pictureBytes(4, 1, {0}, {3, 2, Red, Red, 0, 0})},
        BrokenCase{"second run past the right edge", pictureBytes(4, 1, {0}, {0, 2, Red, Red, 1, 2, Red, Red, 0, 0})},
        BrokenCase{"gap past the right edge", pictureBytes(4, 1, {0}, {5, 0, 0, 0})},
        BrokenCase{"run longer than its colours", pictureBytes(4, 1, {0}, {0, 3, Red, Red})},
        BrokenCase{"row without its end pair", pictureBytes(4, 1, {0}, {0, 2, Red, Red})},
        BrokenCase{"run head cut short", pictureBytes(4, 1, {0}, {0})},
        BrokenCase{"a later row broken", pictureBytes(4, 2, {0, 2}, {0, 0, 1, 4, Red, Red, Red, Red, 0, 0})},
        BrokenCase{"end pair cut short", Bytes(HandWritten.begin(), HandWritten.end() - 1)}),
    test::NameFromWhat());

struct EdgeCase {
    const char* what;
    Bytes bytes;
    ArtPicture expected;
};

void PrintTo(const EdgeCase& c, std::ostream* out)
{
    *out << c.what;
}

class ArtPictureEdge : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(ArtPictureEdge, GivesItsPixels)
{
    EXPECT_TRUE(test::holdsPicture(decoded(GetParam().bytes), GetParam().expected));
}

// Red 0x7C00 as the decoder widens it: opaque, with red 0xFF.
const std::uint32_t RedArgb = 0xFFFF0000;

// Limits that must still decode: a run or a gap ending exactly at the width, two runs with a gap
// of 0, two rows sharing one offset, and channel widening. For the widening case, 0x4210 has 16 in
// every channel, which widens to (16 << 3) | (16 >> 2) = 0x84.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArtPictureEdge,
    ::testing::Values(EdgeCase{"run ending at the right edge",
                               pictureBytes(4, 1, {0}, {1, 3, Red, Red, Red, 0, 0}),
                               {4, 1, {0, RedArgb, RedArgb, RedArgb}}},
                      EdgeCase{"gap reaching the right edge", pictureBytes(2, 1, {0}, {2, 0, 0, 0}), {2, 1, {0, 0}}},
                      EdgeCase{"two runs without a gap",
                               pictureBytes(3, 1, {0}, {0, 1, Red, 0, 1, 0x001F, 0, 0}),
                               {3, 1, {RedArgb, 0xFF0000FF, 0}}},
                      EdgeCase{"two rows sharing their runs",
                               pictureBytes(1, 2, {0, 0}, {0, 1, Red, 0, 0}),
                               {1, 2, {RedArgb, RedArgb}}},
                      EdgeCase{"channels widened",
                               pictureBytes(3, 1, {0}, {0, 3, 0x0421, 0x4210, 0x3DEF, 0, 0}),
                               {3, 1, {0xFF080808, 0xFF848484, 0xFF7B7B7B}}}),
    test::NameFromWhat());

struct DrawnCase {
    const char* what;
    ArtPicture picture;
};

void PrintTo(const DrawnCase& c, std::ostream* out)
{
    *out << c.what;
}

class WrittenArtPicture : public ::testing::TestWithParam<DrawnCase> {};

TEST_P(WrittenArtPicture, DecodesToWhatWasDrawn)
{
    // A round trip: the writer's bytes must decode back to exactly the pixels drawn.
    EXPECT_TRUE(test::holdsPicture(decoded(cadrelle::encodeArtPicture(GetParam().picture)), GetParam().picture));
}

// Eight spokes around the centre, each its own colour: a frame of a wheel.
ArtPicture wheel(int size)
{
    // dx and dy are doubled offsets of the pixel centre from the picture centre, so the disc has
    // radius size in those units. With the even size 44 both are odd, so only the two diagonals
    // ever count as spokes.
    return test::drawnPicture(size, size, [size](int x, int y) -> std::uint32_t {
        const int dx = 2 * x + 1 - size;
        const int dy = 2 * y + 1 - size;
        if (dx * dx + dy * dy > size * size)
            return 0;
        const bool onSpoke = dx == 0 || dy == 0 || dx == dy || dx == -dy;
        // The signs of dx and dy and the test dx > dy choose a spoke from 0 to 7. At x = y = 21
        // with size 44, dx = dy = -1, which gives spoke 0 and the colour artArgb(31, 0, 16).
        const int spoke = (dx > 0) * 4 + (dy > 0) * 2 + (dx > dy);
        return onSpoke ? artArgb(31 - spoke, spoke * 4, 16) : 0;
    });
}

// The drawn cases reach the writer's edges: a single pixel, only transparency, runs only at the
// right edge, many short diagonal runs, a sample, and 1024 rows in which every third row, from row
// 0, is transparent.
INSTANTIATE_TEST_SUITE_P(
    Pictures, WrittenArtPicture,
    ::testing::Values(DrawnCase{"one pixel", test::drawnPicture(1, 1, [](int, int) { return artArgb(1, 2, 3); })},
                      DrawnCase{"nothing drawn", test::drawnPicture(5, 3, [](int, int) { return 0u; })},
                      DrawnCase{"only the right column",
                                test::drawnPicture(6, 4, [](int x, int y) { return x == 5 ? artArgb(y, 31, 0) : 0u; })},
                      DrawnCase{"wheel", wheel(44)}, DrawnCase{"sample", test::samplePicture(7)},
                      DrawnCase{
                          "tall and thin",
                          test::drawnPicture(1, 1024, [](int, int y) { return y % 3 ? artArgb(y % 32, 0, 31) : 0u; })}),
    test::NameFromWhat());

} // namespace
} // namespace cadrelle
