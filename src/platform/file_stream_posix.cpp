#include "platform/file_stream.h"

#include "platform/errors.h"
#include "platform/unique_fd_posix.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cadrelle {

namespace {

constexpr std::intptr_t closedHandle = -1;

int fdOf(std::intptr_t handle) { return static_cast<int>(handle); }

int lockFor(ShareMode share)
{
    // Readers that deny writing may share; denying all takes the file alone.
    return (share == ShareMode::DenyAll ? LOCK_EX : LOCK_SH) | LOCK_NB;
}

bool isRegularFile(int fd)
{
    struct stat info {};
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

ReadFile ReadFile::open(const std::string& path, ShareMode share)
{
    // O_NONBLOCK only keeps a FIFO from hanging the open; it is refused below.
    detail::UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.valid() || !isRegularFile(fd.get()) || ::flock(fd.get(), lockFor(share)) != 0)
        throw FileError("Cannot open file " + path);
    return ReadFile(fd.release());
}

ReadFile::ReadFile(ReadFile&& other) noexcept : handle_(std::exchange(other.handle_, closedHandle)) {}

ReadFile& ReadFile::operator=(ReadFile&& other) noexcept
{
    if (this != &other) {
        detail::UniqueFd closing(fdOf(handle_));
        handle_ = std::exchange(other.handle_, closedHandle);
    }
    return *this;
}

ReadFile::~ReadFile()
{
    detail::UniqueFd closing(fdOf(handle_));
}

std::uint64_t ReadFile::size() const
{
    struct stat info {};
    if (::fstat(fdOf(handle_), &info) != 0)
        return 0;
    return static_cast<std::uint64_t>(info.st_size);
}

std::size_t ReadFile::readAt(std::uint64_t offset, std::span<std::uint8_t> buffer) const
{
    std::size_t done = 0;
    while (done < buffer.size()) {
        // An offset beyond off_t turns negative and fails, which reads as the end.
        const ssize_t count = ::pread(fdOf(handle_), buffer.data() + done, buffer.size() - done,
                                      static_cast<off_t>(offset + done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        done += static_cast<std::size_t>(count);
    }
    return done;
}

} // namespace cadrelle
