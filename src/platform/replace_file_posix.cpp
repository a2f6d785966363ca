#include "platform/replace_file.h"

#include "platform/errors.h"
#include "platform/file_identity_posix.h"
#include "platform/file_ops_posix.h"
#include "platform/file_writes_posix.h"
#include "platform/path_text.h"
#include "platform/temp_file_posix.h"
#include "platform/unique_fd_posix.h"
#include "platform/unusable_file_posix.h"
#include "platform/write_in_place_posix.h"

#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cadrelle {

namespace {

namespace fs = std::filesystem;
using detail::folderOf;
using detail::posixFileOps;
using detail::TempFile;
using detail::UniqueFd;

constexpr int MaxLinkHops = 40;

[[noreturn]] void throwCannotCreate(const std::string& shownPath, const std::string& reason)
{
    throw FileError("Cannot create file " + shownPath, reason);
}

[[noreturn]] void throwCannotWrite(const std::string& shownPath, int error)
{
    throw FileError("Cannot write file " + shownPath + ": " + detail::systemReason(error));
}

// Follows links at the last step of the path, so that the file a link points
// to is replaced and the link stays a link.
fs::path followLinks(const fs::path& path)
{
    fs::path target = path;
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(target, error)))
            return target;
        const fs::path next = fs::read_symlink(target, error);
        if (error)
            return target;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target; // a loop of links; opening it fails
}

mode_t newFileMode()
{
    // The mask can only be read by setting it; the program has one thread.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The file to replace, held open and locked from the check to the end.
struct Target {
    fs::path path;
    UniqueFd fd; // not valid when the file does not exist yet
    bool readable = false;
    struct stat info {};

    bool exists() const { return fd.valid(); }
};

// Opened without truncation: the check must change nothing. For reading as
// well where that is allowed, so that writing in place can keep a copy.
// Gives the errno of the last open that failed.
int openForWriting(Target& target)
{
    target.fd = UniqueFd(::open(target.path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
    target.readable = target.fd.valid();
    if (target.fd.valid() || errno != EACCES)
        return errno;
    target.fd = UniqueFd(::open(target.path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    return errno;
}

Target checkTarget(const fs::path& path, const std::string& shownPath)
{
    Target target;
    target.path = followLinks(path);
    const int openError = openForWriting(target);
    if (!target.exists()) {
        std::error_code ignored;
        if (openError != ENOENT || !fs::is_directory(folderOf(target.path), ignored))
            throwCannotCreate(shownPath, detail::systemReason(openError));
        return target;
    }
    if (const std::string reason = detail::unusableFileReason(target.fd.get(), LOCK_EX); !reason.empty())
        throwCannotCreate(shownPath, reason);
    if (::fstat(target.fd.get(), &target.info) != 0)
        throwCannotCreate(shownPath, detail::systemReason(errno));
    return target;
}

void syncFolder(const fs::path& folder)
{
    // The new content is in place by now; a folder that cannot be synced (some
    // filesystems refuse) is no reason to report a failed save.
    UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid())
        detail::syncFile(fd.get());
}

// A sticky folder that is not ours, or a file that is a mount point.
bool refusesRename(int error)
{
    return error == EPERM || error == EACCES || error == EBUSY;
}

// Gives 0 or the errno of the rename, which leaves everything as it was.
int renameIntoPlace(TempFile& temp, const fs::path& target)
{
    if (posixFileOps().rename(temp.path().c_str(), target.c_str()) != 0)
        return errno;
    temp.keep();
    syncFolder(folderOf(target));
    return 0;
}

// A file not there yet comes whole into place under its name.
void createFile(const fs::path& path, std::span<const std::uint8_t> content, const std::string& shownPath)
{
    TempFile temp(path);
    if (temp.refused())
        throwCannotCreate(shownPath, detail::systemReason(temp.creationError()));
    int error = temp.creationError();
    if (!error)
        error = detail::writeAllAt(temp.fd(), content, 0);
    if (!error && ::fchmod(temp.fd(), newFileMode()) != 0)
        error = errno;
    if (!error)
        error = detail::syncFile(temp.fd());
    if (!error)
        error = renameIntoPlace(temp, path);
    if (error)
        throwCannotWrite(shownPath, error);
}

// Replaces the file by a new one renamed over it, where the new one can
// carry all the old one had. Gives false, with nothing changed, where it
// cannot: a file with other names, which a rename would part from the new
// content; a folder that takes no new file; an owner, group or attribute
// that the new file does not take; a rename that is refused.
bool replacedByRename(const Target& target, std::span<const std::uint8_t> content, const std::string& shownPath)
{
    if (target.info.st_nlink > 1)
        return false;
    TempFile temp(target.path);
    if (temp.refused())
        return false;
    int error = temp.creationError();
    if (!error)
        error = detail::writeAllAt(temp.fd(), content, 0);
    if (error)
        throwCannotWrite(shownPath, error);
    if (!detail::copyIdentity(target.fd.get(), target.info, temp.fd()))
        return false;
    if (int syncError = detail::syncFile(temp.fd()))
        throwCannotWrite(shownPath, syncError);
    error = renameIntoPlace(temp, target.path);
    if (error && !refusesRename(error))
        throwCannotWrite(shownPath, error);
    return error == 0;
}

} // namespace

void replaceFile(const fs::path& path, std::span<const std::uint8_t> content)
{
    const std::string shownPath = utf8Text(path);
    const Target target = checkTarget(path, shownPath);
    if (!target.exists())
        return createFile(target.path, content, shownPath);
    if (replacedByRename(target, content, shownPath))
        return;
    const detail::InPlaceTarget inPlace{target.path, target.fd.get(), target.readable,
                                        static_cast<std::uint64_t>(target.info.st_size)};
    if (int error = detail::writeInPlace(inPlace, content))
        throwCannotWrite(shownPath, error);
}

} // namespace cadrelle
