#include "platform/replace_file.h"

#include "platform/errors.h"
#include "platform/path_text.h"
#include "platform/replace_ops_win.h"
#include "platform/system_reason_win.h"
#include "platform/unique_handle_win.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

namespace cadrelle {

namespace detail {

WinReplaceOps& winReplaceOps()
{
    static WinReplaceOps ops{::ReplaceFileW, ::MoveFileExW};
    return ops;
}

} // namespace detail

namespace {

using detail::systemReason;
using detail::UniqueHandle;
using detail::utf8Of;

constexpr int TempNameAttempts = 100;
constexpr std::size_t LongestName = 255; // in UTF-16 units, on NTFS as on Wine's filesystems
constexpr DWORD LargestTransfer = 1u << 30;
constexpr DWORD KeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

[[noreturn]] void throwCannotCreate(const std::string& shownPath, DWORD error)
{
    throw FileError("Cannot create file " + shownPath, systemReason(error));
}

[[noreturn]] void throwCannotWrite(const std::string& shownPath, DWORD error)
{
    throw FileError("Cannot write file " + shownPath + ": " + systemReason(error));
}

// Where the folder part of a path ends: after its last separator or drive colon.
std::size_t nameStart(const std::wstring& path)
{
    const std::size_t cut = path.find_last_of(L"\\/:");
    return cut == std::wstring::npos ? 0 : cut + 1;
}

bool isFolder(const std::wstring& folderPart)
{
    const DWORD attributes = ::GetFileAttributesW(folderPart.empty() ? L"." : folderPart.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// The path of an open file with every link resolved; empty when unknown.
std::wstring finalPathOf(HANDLE file)
{
    constexpr DWORD Flags = FILE_NAME_NORMALIZED | VOLUME_NAME_DOS;
    const DWORD needed = ::GetFinalPathNameByHandleW(file, nullptr, 0, Flags);
    if (needed == 0)
        return L"";
    std::wstring path(needed, L'\0');
    const DWORD length = ::GetFinalPathNameByHandleW(file, path.data(), needed, Flags);
    if (length == 0 || length >= needed)
        return L"";
    path.resize(length);
    // The temporary name is made by appending to this path, which the forms
    // that begin with \\?\ do not allow for every name: keep to the plain form.
    if (path.starts_with(L"\\\\?\\UNC\\"))
        return L"\\\\" + path.substr(8);
    if (path.starts_with(L"\\\\?\\"))
        return path.substr(4);
    return path;
}

// The file to replace, held open without sharing from the check to the move.
struct Target {
    std::wstring path;
    UniqueHandle lock; // not valid when the file does not exist yet
    DWORD attributes = FILE_ATTRIBUTE_NORMAL;
    DWORD links = 1;
};

Target checkTarget(const std::wstring& path, const std::string& shownPath)
{
    // OPEN_EXISTING: the check must neither create nor empty anything.
    UniqueHandle lock(
        ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!lock.valid()) {
        const DWORD error = ::GetLastError();
        if (error != ERROR_FILE_NOT_FOUND || !isFolder(path.substr(0, nameStart(path))))
            throwCannotCreate(shownPath, error == ERROR_FILE_NOT_FOUND ? ERROR_PATH_NOT_FOUND : error);
        return Target{path, UniqueHandle(), FILE_ATTRIBUTE_NORMAL, 1};
    }
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = ::GetFileInformationByHandle(lock.get(), &info);
    const DWORD kept = known ? info.dwFileAttributes & KeptAttributes : 0;
    std::wstring resolved = finalPathOf(lock.get());
    return Target{resolved.empty() ? path : resolved, std::move(lock), kept ? kept : FILE_ATTRIBUTE_NORMAL,
                  known ? info.nNumberOfLinks : 1};
}

// ".<name>.<process>." beside the target, with the name cut short where the
// whole, with the attempt's number, would be longer than a name may be.
std::wstring tempStem(const std::wstring& target)
{
    const std::size_t cut = nameStart(target);
    const std::wstring tag = L"." + std::to_wstring(::GetCurrentProcessId()) + L".";
    const std::size_t attemptDigits = std::to_wstring(TempNameAttempts - 1).size();
    const std::size_t room = LongestName - 1 - tag.size() - attemptDigits;
    std::wstring name = target.substr(cut);
    if (name.size() > room) {
        name.resize(room);
        if (IS_HIGH_SURROGATE(name.back()))
            name.pop_back();
    }
    return target.substr(0, cut) + L"." + name + tag;
}

// A new file beside the target, deleted again unless it is kept.
class TempFile {
public:
    TempFile(const std::wstring& target, DWORD attributes)
    {
        const std::wstring stem = tempStem(target);
        for (int attempt = 0; attempt < TempNameAttempts; ++attempt) {
            path_ = stem + std::to_wstring(attempt);
            handle_ =
                UniqueHandle(::CreateFileW(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, attributes, nullptr));
            if (handle_.valid())
                return;
            error_ = ::GetLastError();
            if (error_ != ERROR_FILE_EXISTS)
                break;
        }
        path_.clear();
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile()
    {
        handle_.close();
        if (!path_.empty())
            ::DeleteFileW(path_.c_str());
    }

    DWORD creationError() const { return path_.empty() ? error_ : 0; }
    HANDLE handle() const { return handle_.get(); }
    const std::wstring& path() const { return path_; }
    void close() { handle_.close(); }
    void keep() { path_.clear(); }

private:
    std::wstring path_;
    UniqueHandle handle_;
    DWORD error_ = 0;
};

// Gives 0 or the system's error code.
DWORD writeAll(HANDLE file, std::span<const std::uint8_t> content)
{
    std::size_t done = 0;
    while (done < content.size()) {
        OVERLAPPED at{};
        at.Offset = static_cast<DWORD>(done);
        at.OffsetHigh = static_cast<DWORD>(static_cast<std::uint64_t>(done) >> 32);
        const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(content.size() - done, LargestTransfer));
        DWORD written = 0;
        if (!::WriteFile(file, content.data() + done, wanted, &written, &at))
            return ::GetLastError();
        if (written == 0)
            return ERROR_WRITE_FAULT; // no progress and no reason: do not spin
        done += written;
    }
    return 0;
}

DWORD flush(HANDLE file)
{
    return ::FlushFileBuffers(file) ? 0 : ::GetLastError();
}

DWORD cutTo(HANDLE file, std::size_t length)
{
    LARGE_INTEGER end{};
    end.QuadPart = static_cast<LONGLONG>(length);
    if (!::SetFilePointerEx(file, end, nullptr, FILE_BEGIN) || !::SetEndOfFile(file))
        return ::GetLastError();
    return 0;
}

// Overwrites before it cuts, so a file that already has the full size needs
// no new disk space.
void writeInPlace(HANDLE file, std::span<const std::uint8_t> content, const std::string& shownPath)
{
    DWORD error = writeAll(file, content);
    if (!error)
        error = flush(file);
    if (!error)
        error = cutTo(file, content.size());
    if (!error)
        error = flush(file);
    if (error)
        throwCannotWrite(shownPath, error);
}

DWORD moveOver(const std::wstring& from, const std::wstring& to)
{
    const bool moved =
        detail::winReplaceOps().moveFile(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    return moved ? 0 : ::GetLastError();
}

void moveIntoPlace(TempFile& temp, const std::wstring& target, const std::string& shownPath)
{
    if (const DWORD error = moveOver(temp.path(), target))
        throwCannotWrite(shownPath, error);
    temp.keep();
}

// ReplaceFile gives the new file what the system keeps of the old one beyond
// its content: creation time, security, short name, streams. It is given a
// backup name because without one a failure half way can leave the old file
// under a name of the system's choosing. Where it cannot be used, the new
// file is moved over the old one.
void replaceExisting(const std::wstring& target, TempFile& temp, const std::string& shownPath)
{
    TempFile backup(target, FILE_ATTRIBUTE_NORMAL);
    backup.close();
    // Only the name is wanted, and free, so that ReplaceFile takes nobody's file.
    if (backup.creationError() || !::DeleteFileW(backup.path().c_str()))
        return moveIntoPlace(temp, target, shownPath);
    constexpr DWORD KeepWhatCanBeKept = REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS;
    if (detail::winReplaceOps().replaceFile(target.c_str(), temp.path().c_str(), backup.path().c_str(),
                                            KeepWhatCanBeKept, nullptr, nullptr)) {
        temp.keep();
        return; // the backup, the old file, goes with its TempFile
    }
    // Every other failure leaves both files under the names they had.
    if (::GetLastError() != ERROR_UNABLE_TO_MOVE_REPLACEMENT_2)
        return moveIntoPlace(temp, target, shownPath);
    // The old file is the backup now, and the file's own name is free.
    const DWORD error = moveOver(temp.path(), target);
    if (!error)
        return temp.keep();
    const std::wstring oldFile = backup.path();
    backup.keep();
    if (!moveOver(oldFile, target))
        throwCannotWrite(shownPath, error);
    throw FileError("Cannot write file " + shownPath + ": " + systemReason(error) + "; its old content is in " +
                    utf8Of(oldFile));
}

} // namespace

void replaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> content)
{
    const std::string shownPath = utf8Text(path);
    Target target = checkTarget(path.native(), shownPath);
    // A move would part the file from its other names, which keep the old content.
    if (target.links > 1)
        return writeInPlace(target.lock.get(), content, shownPath);
    TempFile temp(target.path, target.attributes);
    if (const DWORD error = temp.creationError()) {
        if (error != ERROR_ACCESS_DENIED)
            throwCannotWrite(shownPath, error);
        if (!target.lock.valid())
            throwCannotCreate(shownPath, error);
        writeInPlace(target.lock.get(), content, shownPath);
        return;
    }
    DWORD error = writeAll(temp.handle(), content);
    if (!error)
        error = flush(temp.handle());
    if (error)
        throwCannotWrite(shownPath, error);
    temp.close();
    const bool exists = target.lock.valid();
    // Windows moves and replaces nothing that is open.
    target.lock.close();
    if (exists)
        replaceExisting(target.path, temp, shownPath);
    else
        moveIntoPlace(temp, target.path, shownPath);
}

} // namespace cadrelle
