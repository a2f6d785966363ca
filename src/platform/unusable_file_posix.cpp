#include "platform/unusable_file_posix.h"

#include "platform/advisory_lock_posix.h"

#include <cerrno>
#include <system_error>

#include <sys/stat.h>

namespace cadrelle::detail {

std::string unusableFileReason(int fd, int lockOperation)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return systemReason(errno);
    if (S_ISDIR(info.st_mode))
        return systemReason(EISDIR);
    if (!S_ISREG(info.st_mode))
        return "Not a regular file";
    if (heldByAnotherProgram(fd, lockOperation))
        return "Another program holds it locked";
    return {};
}

std::string systemReason(int error)
{
    return std::system_category().message(error);
}

} // namespace cadrelle::detail
