#include "fuzz/file_from_input.h"

namespace cadrelle::fuzz {

test::Bytes fileFromInput(std::span<const std::uint8_t> input, std::size_t fillerLimit)
{
    if (input.empty())
        return {};
    const bool wantsFiller = (input[0] & 1) != 0 && input.size() >= 4;
    if (!wantsFiller)
        return test::Bytes(input.begin() + 1, input.end());
    const std::size_t asked = input[1] | input[2] << 8 | input[3] << 16;
    test::Bytes file = test::patternBytes(asked % (fillerLimit + 1), 0x3C);
    file.insert(file.end(), input.begin() + 4, input.end());
    return file;
}

} // namespace cadrelle::fuzz
