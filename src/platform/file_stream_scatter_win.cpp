#include "platform/file_stream.h"

namespace cadrelle {

// Windows has no scattered read for ordinary buffered files: read piece by piece.
std::size_t ReadFile::readScatteredAt(std::uint64_t offset, std::span<const std::span<std::uint8_t>> pieces) const
{
    std::size_t total = 0;
    for (const std::span<std::uint8_t> piece : pieces) {
        const std::size_t got = readAt(offset + total, piece);
        total += got;
        if (got < piece.size())
            break;
    }
    return total;
}

} // namespace cadrelle
