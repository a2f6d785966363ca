#include "platform/file_stream.h"

#include "platform/errors.h"
#include "platform/unique_handle_win.h"

#include <algorithm>
#include <utility>

namespace cadrelle {

namespace {

HANDLE handleOf(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

std::intptr_t closedHandle() { return reinterpret_cast<std::intptr_t>(INVALID_HANDLE_VALUE); }

DWORD shareFor(ShareMode share)
{
    return share == ShareMode::DenyAll ? 0 : FILE_SHARE_READ;
}

} // namespace

ReadFile ReadFile::open(const std::string& path, ShareMode share)
{
    // Without FILE_FLAG_BACKUP_SEMANTICS a folder cannot be opened.
    const HANDLE handle = ::CreateFileA(path.c_str(), GENERIC_READ, shareFor(share), nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        throw FileError("Cannot open file " + path);
    return ReadFile(reinterpret_cast<std::intptr_t>(handle));
}

ReadFile::ReadFile(ReadFile&& other) noexcept : handle_(std::exchange(other.handle_, closedHandle())) {}

ReadFile& ReadFile::operator=(ReadFile&& other) noexcept
{
    if (this != &other) {
        detail::UniqueHandle closing(handleOf(handle_));
        handle_ = std::exchange(other.handle_, closedHandle());
    }
    return *this;
}

ReadFile::~ReadFile()
{
    detail::UniqueHandle closing(handleOf(handle_));
}

std::uint64_t ReadFile::size() const
{
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(handleOf(handle_), &size))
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
        if (!::ReadFile(handleOf(handle_), buffer.data() + done, wanted, &got, &at) || got == 0)
            break;
        done += got;
    }
    return done;
}

} // namespace cadrelle
