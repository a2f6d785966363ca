#include "fuzz/file_from_input.h"

namespace cadrelle::fuzz {

test::Bytes fileFromInput(std::span<const std::uint8_t> input, std::size_t fillerLimit)
{
    if (input.empty())
        return {};
    const bool wantsFiller = (input[0] & 1) != 0 && input.size() >= 4;
    if (!wantsFiller)
        return test::Bytes(input.begin() + 1, input.end());
    // Made once: the pattern of a shorter filler is the start of a longer one.
    static test::Bytes filler;
    if (filler.size() < fillerLimit)
        filler = test::patternBytes(fillerLimit, 0x3C);
    const std::size_t asked = input[1] | input[2] << 8 | input[3] << 16;
    test::Bytes file(filler.begin(), filler.begin() + static_cast<std::ptrdiff_t>(asked % (fillerLimit + 1)));
    file.insert(file.end(), input.begin() + 4, input.end());
    return file;
}

} // namespace cadrelle::fuzz
