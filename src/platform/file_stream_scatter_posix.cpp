#include "platform/file_stream.h"

#include <array>
#include <cerrno>

#include <sys/uio.h>

namespace cadrelle {
namespace {

constexpr std::size_t PiecesPerCall = 1024; // the smallest IOV_MAX POSIX allows

// Fills iovecs for the pieces from the given one on, the first of them
// starting skip bytes in; gives how many it filled.
std::size_t fillVectors(std::span<const std::span<std::uint8_t>> pieces, std::size_t first, std::size_t skip,
                        std::array<iovec, PiecesPerCall>& vectors)
{
    std::size_t count = 0;
    for (; count < PiecesPerCall && first + count < pieces.size(); ++count) {
        const std::span<std::uint8_t> piece = pieces[first + count].subspan(count == 0 ? skip : 0);
        vectors[count] = iovec{piece.data(), piece.size()};
    }
    return count;
}

} // namespace

std::size_t ReadFile::readScatteredAt(std::uint64_t offset, std::span<const std::span<std::uint8_t>> pieces) const
{
    std::array<iovec, PiecesPerCall> vectors;
    std::size_t total = 0, piece = 0, skip = 0;
    while (piece < pieces.size()) {
        const std::size_t count = fillVectors(pieces, piece, skip, vectors);
        const ssize_t got = ::preadv(static_cast<int>(handle_), vectors.data(), static_cast<int>(count),
                                     static_cast<off_t>(offset + total));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        total += static_cast<std::size_t>(got);
        // Step over what was filled; a short read may stop inside a piece.
        for (std::size_t left = static_cast<std::size_t>(got); left > 0 && piece < pieces.size();) {
            const std::size_t rest = pieces[piece].size() - skip;
            if (left < rest) {
                skip += left;
                left = 0;
            } else {
                left -= rest;
                ++piece;
                skip = 0;
            }
        }
    }
    return total;
}

} // namespace cadrelle
