#pragma once

#include <cstdio>
#include <cstdlib>

namespace cadrelle::fuzz {

// A broken invariant stops the run like a crash, so libFuzzer keeps the input.
inline void check(bool holds, const char* invariant)
{
    if (holds)
        return;
    std::fprintf(stderr, "invariant broken: %s\n", invariant);
    std::abort();
}

} // namespace cadrelle::fuzz
