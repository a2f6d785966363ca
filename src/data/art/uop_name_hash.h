#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace cadrelle {

// The two 32-bit results of Bob Jenkins' lookup3 hashlittle2 (public
// domain): primary is the one it returns through its first seed (c),
// secondary the one through its second (b).
struct Lookup3Hashes {
    std::uint32_t primary;
    std::uint32_t secondary;
};

Lookup3Hashes hashLittle2(std::span<const std::uint8_t> key, std::uint32_t primarySeed, std::uint32_t secondarySeed);

// A container file names its entries only by a hash of their names:
// lookup3's hashlittle2 with both seeds 0, the secondary result in the high
// half, as lookup3 itself suggests for a 64-bit hash.
std::uint64_t uopNameHash(std::string_view name);

} // namespace cadrelle
