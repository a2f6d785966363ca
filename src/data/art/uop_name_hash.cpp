#include "data/art/uop_name_hash.h"

#include <bit>

namespace cadrelle {
namespace {

// One step of mixing: x takes in y, y takes in z.
void mixStep(std::uint32_t& x, std::uint32_t& y, std::uint32_t z, int rotation)
{
    x -= y;
    x ^= std::rotl(y, rotation);
    y += z;
}

// One step of the final mixing: x takes in y.
void finalStep(std::uint32_t& x, std::uint32_t y, int rotation)
{
    x ^= y;
    x -= std::rotl(y, rotation);
}

struct State {
    std::uint32_t a;
    std::uint32_t b;
    std::uint32_t c;

    void mix()
    {
        mixStep(a, c, b, 4);
        mixStep(b, a, c, 6);
        mixStep(c, b, a, 8);
        mixStep(a, c, b, 16);
        mixStep(b, a, c, 19);
        mixStep(c, b, a, 4);
    }

    void finish()
    {
        finalStep(c, b, 14);
        finalStep(a, c, 11);
        finalStep(b, a, 25);
        finalStep(c, b, 16);
        finalStep(a, c, 4);
        finalStep(b, a, 14);
        finalStep(c, b, 24);
    }

    // Adds up to 12 bytes, the first four to a, the next to b, the last to c,
    // each word little-endian.
    void add(std::span<const std::uint8_t> block)
    {
        std::uint32_t* const words[] = {&a, &b, &c};
        for (std::size_t i = 0; i < block.size(); ++i)
            *words[i / 4] += static_cast<std::uint32_t>(block[i]) << (8 * (i % 4));
    }
};

} // namespace

Lookup3Hashes hashLittle2(std::span<const std::uint8_t> key, std::uint32_t primarySeed, std::uint32_t secondarySeed)
{
    const std::uint32_t start = 0xDEADBEEF + static_cast<std::uint32_t>(key.size()) + primarySeed;
    State state{start, start, start + secondarySeed};
    while (key.size() > 12) {
        state.add(key.first(12));
        state.mix();
        key = key.subspan(12);
    }
    // An empty key skips the last mixing, as in the original.
    if (key.empty())
        return {state.c, state.b};
    state.add(key);
    state.finish();
    return {state.c, state.b};
}

std::uint64_t uopNameHash(std::string_view name)
{
    const std::span key(reinterpret_cast<const std::uint8_t*>(name.data()), name.size());
    const Lookup3Hashes hashes = hashLittle2(key, 0, 0);
    return static_cast<std::uint64_t>(hashes.secondary) << 32 | hashes.primary;
}

} // namespace cadrelle
