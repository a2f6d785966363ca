/*
 * Checks the lookup3 hashlittle2 routine against its published results and checks how uopNameHash
 * combines the two results into one 64-bit key. It also checks uopArtEntryName, the path from
 * which an entry's name hash is taken. Each suite is a table of cases named by their what field
 * through test::NameFromWhat.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "data/art/uop_art_source.h"
#include "data/art/uop_name_hash.h"
#include "support/param_name.h"

namespace cadrelle {
namespace {

// lookup3.c's own checks of hashlittle2 (driver5), as "key, c seed, b seed:
// c b" with c the first seed and result.
struct PublishedCase {
    const char* what;
    std::string key;
    std::uint32_t primarySeed;
    std::uint32_t secondarySeed;
    std::uint32_t primary;
    std::uint32_t secondary;
};

void PrintTo(const PublishedCase& c, std::ostream* out)
{
    *out << c.what;
}

class Lookup3Published : public ::testing::TestWithParam<PublishedCase> {};

TEST_P(Lookup3Published, GivesThePublishedHashes)
{
    const PublishedCase& c = GetParam();
    // Gives the string's characters to the hash as bytes, with no terminating zero.
    const std::span key(reinterpret_cast<const std::uint8_t*>(c.key.data()), c.key.size());
    const Lookup3Hashes hashes = hashLittle2(key, c.primarySeed, c.secondarySeed);
    EXPECT_EQ(hashes.primary, c.primary);
    EXPECT_EQ(hashes.secondary, c.secondary);
}

const std::string FourScore = "Four score and seven years ago";

INSTANTIATE_TEST_SUITE_P(
    Driver5, Lookup3Published,
    ::testing::Values(PublishedCase{"empty", "", 0, 0, 0xDEADBEEF, 0xDEADBEEF},
                      PublishedCase{"empty second seed", "", 0, 0xDEADBEEF, 0xBD5B7DDE, 0xDEADBEEF},
                      PublishedCase{"empty both seeds", "", 0xDEADBEEF, 0xDEADBEEF, 0x9C093CCD, 0xBD5B7DDE},
                      PublishedCase{"four score", FourScore, 0, 0, 0x17770551, 0xCE7226E6},
                      PublishedCase{"four score second seed", FourScore, 0, 1, 0xE3607CAE, 0xBD371DE4},
                      PublishedCase{"four score first seed", FourScore, 1, 0, 0xCD628161, 0x6CBEA4B3}),
    test::NameFromWhat());

TEST(UopNameHash, PutsTheSecondResultAboveTheFirst)
{
    // Both seeds are 0: the "four score" results with seeds 0 and 0 put together give 0xCE7226E6
    // in the high half and 0x17770551 in the low half.
    EXPECT_EQ(uopNameHash(FourScore), 0xCE7226E617770551u);
    EXPECT_EQ(uopNameHash(""), 0xDEADBEEFDEADBEEFu);
}

struct NameCase {
    const char* what;
    std::uint64_t artIndex;
    const char* name;
};

void PrintTo(const NameCase& c, std::ostream* out)
{
    *out << c.what;
}

class UopArtName : public ::testing::TestWithParam<NameCase> {};

TEST_P(UopArtName, HasTheIndexAsEightDigits)
{
    // The number is padded with zeros to eight decimal digits; a longer one is written whole,
    // never cut.
    EXPECT_EQ(uopArtEntryName(GetParam().artIndex), GetParam().name);
}

// Item n's art index is n + 0x4000, so item 0 is 16384 and item FFFF is 0x13FFF, which is 81919.
INSTANTIATE_TEST_SUITE_P(Indices, UopArtName,
                         ::testing::Values(NameCase{"first land tile", 0, "build/artlegacymul/00000000.tga"},
                                           NameCase{"item 0", 0x4000, "build/artlegacymul/00016384.tga"},
                                           NameCase{"item 3FFF", 0x7FFF, "build/artlegacymul/00032767.tga"},
                                           NameCase{"item FFFF", 0x13FFF, "build/artlegacymul/00081919.tga"},
                                           NameCase{"more than eight digits", 123456789,
                                                    "build/artlegacymul/123456789.tga"}),
                         test::NameFromWhat());

} // namespace
} // namespace cadrelle
