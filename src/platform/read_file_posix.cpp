#include "platform/read_file.h"

#include "platform/errors.h"
#include "platform/path_text.h"
#include "platform/unusable_file_posix.h"

#include <array>
#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace cadrelle {

namespace {

constexpr std::size_t PiecesPerCall = 1024; // the smallest IOV_MAX POSIX allows

int lockFor(ShareMode share)
{
    // Readers that deny writing may share; denying all takes the file alone.
    return share == ShareMode::DenyAll ? LOCK_EX : LOCK_SH;
}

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

ReadFile ReadFile::open(const std::filesystem::path& path, ShareMode share)
{
    // O_NONBLOCK only keeps a FIFO from hanging the open; it is refused below.
    detail::UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    const std::string reason =
        fd.valid() ? detail::unusableFileReason(fd.get(), lockFor(share)) : detail::systemReason(errno);
    if (!reason.empty())
        throw FileError("Cannot open file " + utf8Text(path), reason);
    return ReadFile(std::move(fd));
}

std::uint64_t ReadFile::size() const
{
    struct stat info {};
    if (::fstat(file_.get(), &info) != 0)
        return 0;
    return static_cast<std::uint64_t>(info.st_size);
}

std::size_t ReadFile::readAt(std::uint64_t offset, std::span<std::uint8_t> buffer) const
{
    std::size_t done = 0;
    while (done < buffer.size()) {
        // An offset beyond off_t turns negative and fails, which reads as the end.
        const ssize_t count =
            ::pread(file_.get(), buffer.data() + done, buffer.size() - done, static_cast<off_t>(offset + done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        done += static_cast<std::size_t>(count);
    }
    return done;
}

std::size_t ReadFile::readScatteredAt(std::uint64_t offset, std::span<const std::span<std::uint8_t>> pieces) const
{
    std::array<iovec, PiecesPerCall> vectors;
    std::size_t total = 0, piece = 0, skip = 0;
    while (piece < pieces.size()) {
        const std::size_t count = fillVectors(pieces, piece, skip, vectors);
        const ssize_t got =
            ::preadv(file_.get(), vectors.data(), static_cast<int>(count), static_cast<off_t>(offset + total));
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
