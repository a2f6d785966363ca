#include "platform/read_file.h"

#include "platform/errors.h"
#include "platform/path_text.h"
#include "platform/system_reason_win.h"

#include <algorithm>

namespace cadrelle {

namespace {

DWORD shareFor(ShareMode share)
{
    return share == ShareMode::DenyAll ? 0 : FILE_SHARE_READ;
}

} // namespace

ReadFile ReadFile::open(const std::filesystem::path& path, ShareMode share)
{
    // Without FILE_FLAG_BACKUP_SEMANTICS a folder cannot be opened.
    detail::UniqueHandle file(::CreateFileW(path.c_str(), GENERIC_READ, shareFor(share), nullptr, OPEN_EXISTING,
                                            FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) {
        const DWORD error = ::GetLastError();
        throw FileError("Cannot open file " + utf8Text(path), detail::systemReason(error));
    }
    return ReadFile(std::move(file));
}

std::uint64_t ReadFile::size() const
{
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(file_.get(), &size))
        return 0;
    return static_cast<std::uint64_t>(size.QuadPart);
}

std::size_t ReadFile::readAt(std::uint64_t offset, std::span<std::uint8_t> buffer) const
{
    std::size_t done = 0;
    while (done < buffer.size()) {
        const std::uint64_t position = offset + done;
        OVERLAPPED at{};
        at.Offset = static_cast<DWORD>(position);
        at.OffsetHigh = static_cast<DWORD>(position >> 32);
        const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(buffer.size() - done, 1u << 30));
        DWORD got = 0;
        // At or past the end the call fails with ERROR_HANDLE_EOF, which ends the read.
        if (!::ReadFile(file_.get(), buffer.data() + done, wanted, &got, &at) || got == 0)
            break;
        done += got;
    }
    return done;
}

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
