#include "platform/error_text.h"
#include "platform/replace_file.h"
#include "platform/replace_ops_win.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cadrelle {
namespace {

namespace fs = std::filesystem;
using detail::WinReplaceOps;
using test::Bytes;
using test::saveError;
using test::TempDir;

const std::vector<std::string> onlyTheFile{"animdata.mul"};

DWORD attributesOf(const std::string& path)
{
    return ::GetFileAttributesA(path.c_str());
}

// Clears the attribute again, so that the folder can go.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(std::string path) : path_(std::move(path))
    {
        ::SetFileAttributesA(path_.c_str(), FILE_ATTRIBUTE_READONLY);
    }
    ~ReadOnlyFile() { ::SetFileAttributesA(path_.c_str(), FILE_ATTRIBUTE_NORMAL); }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

private:
    std::string path_;
};

// Under Wine the attribute is the file's Unix write permission, which root
// ignores: run these as a plain user (run-under-wine makes root nobody).
TEST(ReplaceFileOnWindows, CannotCreateOverAReadOnlyFile)
{
    TempDir dir;
    const std::string path = dir.file("animdata.mul");
    const Bytes old = test::patternBytes(600, 1);
    test::writeBytes(path, old);
    {
        const ReadOnlyFile readOnly(path);
        ASSERT_NE(attributesOf(path) & FILE_ATTRIBUTE_READONLY, 0u);

        EXPECT_EQ(saveError(path, test::patternBytes(300, 2)), "Cannot create file " + path);
        EXPECT_EQ(test::readBytes(path), old);
        EXPECT_EQ(test::folderEntries(dir.path()), onlyTheFile);
        EXPECT_NE(attributesOf(path) & FILE_ATTRIBUTE_READONLY, 0u);
    }
    EXPECT_EQ(saveError(path, test::patternBytes(300, 2)), "") << "writable again";
}

TEST(ReplaceFileOnWindows, KeepsTheAttributesOfTheFileItReplaces)
{
    struct Case {
        const char* name;
        DWORD attributes;
    };
    const Case cases[] = {
        {"hidden", FILE_ATTRIBUTE_HIDDEN},
        {"system", FILE_ATTRIBUTE_SYSTEM},
        {"hidden system", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.file("animdata.mul");
        test::writeBytes(path, test::patternBytes(600, 1));
        ASSERT_TRUE(::SetFileAttributesA(path.c_str(), c.attributes));
        if ((attributesOf(path) & c.attributes) != c.attributes)
            GTEST_SKIP() << "this file system keeps no such attributes";
        const Bytes content = test::patternBytes(300, 2);

        ASSERT_EQ(saveError(path, content), "");
        EXPECT_EQ(test::readBytes(path), content);
        EXPECT_EQ(attributesOf(path) & c.attributes, c.attributes);
        EXPECT_EQ(attributesOf(path) & FILE_ATTRIBUTE_READONLY, 0u);
        EXPECT_EQ(test::folderEntries(dir.path()), onlyTheFile);
    }
}

TEST(ReplaceFileOnWindows, GivesANewFileNoHiddenOrReadOnlyAttribute)
{
    TempDir dir;
    const std::string path = dir.file("animdata.mul");

    ASSERT_EQ(saveError(path, test::patternBytes(300, 2)), "");
    EXPECT_EQ(attributesOf(path) & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_READONLY), 0u);
}

// A move would give only one of the names the new content.
TEST(ReplaceFileOnWindows, AFileOfTwoNamesShowsTheNewContentUnderBoth)
{
    for (const char* savedAs : {"animdata.mul", "second.mul"}) {
        SCOPED_TRACE(savedAs);
        TempDir dir;
        const std::string path = dir.file("animdata.mul");
        const std::string second = dir.file("second.mul");
        test::writeBytes(path, test::patternBytes(600, 1));
        ASSERT_TRUE(::CreateHardLinkA(second.c_str(), path.c_str(), nullptr)) << ::GetLastError();
        const Bytes content = test::patternBytes(900, 2);

        ASSERT_EQ(saveError(dir.file(savedAs), content), "");
        EXPECT_EQ(test::readBytes(path), content);
        EXPECT_EQ(test::readBytes(second), content);
        EXPECT_EQ(test::folderEntries(dir.path()), (std::vector<std::string>{"animdata.mul", "second.mul"}));
    }
}

std::uint64_t creationTimeOf(const std::string& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data))
        return 0;
    return (std::uint64_t{data.ftCreationTime.dwHighDateTime} << 32) | data.ftCreationTime.dwLowDateTime;
}

bool setCreationTime(const std::string& path, std::uint64_t time)
{
    const HANDLE file =
        ::CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    const FILETIME creation{static_cast<DWORD>(time), static_cast<DWORD>(time >> 32)};
    const bool set = ::SetFileTime(file, &creation, nullptr, nullptr);
    ::CloseHandle(file);
    return set;
}

// Wine takes the new creation time and forgets it: there the test can show nothing.
TEST(ReplaceFileOnWindows, KeepsTheCreationTimeOfTheFileItReplaces)
{
    constexpr std::uint64_t FirstOfJanuary2001 = 126227808000000000; // in 100 ns since 1601
    TempDir dir;
    const std::string path = dir.file("animdata.mul");
    test::writeBytes(path, test::patternBytes(600, 1));
    ASSERT_TRUE(setCreationTime(path, FirstOfJanuary2001)) << ::GetLastError();
    if (creationTimeOf(path) != FirstOfJanuary2001)
        GTEST_SKIP() << "this file system keeps no creation time that is set";
    const Bytes content = test::patternBytes(300, 2);

    ASSERT_EQ(saveError(path, content), "");
    EXPECT_EQ(test::readBytes(path), content);
    EXPECT_EQ(creationTimeOf(path), FirstOfJanuary2001);
    EXPECT_EQ(test::folderEntries(dir.path()), onlyTheFile);
}

// While it lives, the calls that put a saved file in place are the real ones
// as change leaves them; the real ones come back when it goes.
class InjectedReplaceOps {
public:
    template <typename Change>
    explicit InjectedReplaceOps(Change change) : real_(detail::winReplaceOps())
    {
        change(detail::winReplaceOps());
    }
    ~InjectedReplaceOps() { detail::winReplaceOps() = real_; }
    InjectedReplaceOps(const InjectedReplaceOps&) = delete;
    InjectedReplaceOps& operator=(const InjectedReplaceOps&) = delete;

private:
    WinReplaceOps real_;
};

std::vector<std::string> calls;

BOOL WINAPI recordedReplace(LPCWSTR replaced, LPCWSTR replacement, LPCWSTR backup, DWORD flags, LPVOID, LPVOID)
{
    calls.push_back(backup ? "replace, with a backup" : "replace");
    return ::ReplaceFileW(replaced, replacement, backup, flags, nullptr, nullptr);
}

BOOL WINAPI recordedMove(LPCWSTR from, LPCWSTR to, DWORD flags)
{
    calls.push_back("move");
    return ::MoveFileExW(from, to, flags);
}

// A move cannot keep what Windows keeps of a replaced file; only a new file is moved.
TEST(ReplaceFileOnWindows, ReplacesAFileThatExistsAndMovesANewOne)
{
    for (const bool exists : {true, false}) {
        SCOPED_TRACE(exists ? "over a file" : "a new file");
        TempDir dir;
        const std::string path = dir.file("animdata.mul");
        if (exists)
            test::writeBytes(path, test::patternBytes(600, 1));
        const Bytes content = test::patternBytes(300, 2);
        calls.clear();
        {
            const InjectedReplaceOps recorded([](WinReplaceOps& ops) {
                ops.replaceFile = recordedReplace;
                ops.moveFile = recordedMove;
            });
            ASSERT_EQ(saveError(path, content), "");
        }
        EXPECT_EQ(calls, std::vector<std::string>{exists ? "replace, with a backup" : "move"});
        EXPECT_EQ(test::readBytes(path), content);
        EXPECT_EQ(test::folderEntries(dir.path()), onlyTheFile);
    }
}

// The system's text for an error, as a message shows it.
std::string reasonOf(DWORD error)
{
    char text[512] = {};
    const DWORD length = ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                                          text, sizeof text, nullptr);
    std::string reason(text, length);
    while (!reason.empty() && std::string_view(" .\r\n").find(reason.back()) != std::string_view::npos)
        reason.pop_back();
    return reason;
}

std::string utf8Of(const std::wstring& path)
{
    const std::u8string text = fs::path(path).u8string();
    return std::string(text.begin(), text.end());
}

// How a failing ReplaceFile leaves the files, by its documentation.
enum class Leaves { BothWhereTheyWere, TheOldFileAsTheBackup };

struct Failure {
    DWORD error = 0;
    Leaves leaves = Leaves::BothWhereTheyWere;
    bool newFileCannotMove = false;
    bool oldFileCannotMove = false;
};

Failure failure;
constexpr DWORD MoveError = ERROR_WRITE_PROTECT;

struct SeenNames {
    std::wstring replacement;
    std::wstring backup;
};
SeenNames seen;

BOOL WINAPI failingReplace(LPCWSTR replaced, LPCWSTR replacement, LPCWSTR backup, DWORD, LPVOID, LPVOID)
{
    seen = SeenNames{replacement, backup ? backup : L""};
    if (failure.leaves == Leaves::TheOldFileAsTheBackup && !::MoveFileExW(replaced, backup, 0))
        return FALSE;
    ::SetLastError(failure.error);
    return FALSE;
}

BOOL WINAPI failingMove(LPCWSTR from, LPCWSTR to, DWORD flags)
{
    if ((failure.newFileCannotMove && from == seen.replacement) || (failure.oldFileCannotMove && from == seen.backup)) {
        ::SetLastError(MoveError);
        return FALSE;
    }
    return ::MoveFileExW(from, to, flags);
}

// Whatever fails, the old content or the new one is whole, under the file's
// name or, when even that cannot be, under the name that the message gives.
TEST(ReplaceFileOnWindows, AfterAFailedReplaceTheOldOrTheNewContentIsWhole)
{
    enum class Ends { New, Old, OldInTheBackup };
    struct Case {
        const char* name;
        Failure failure;
        Ends ends;
    };
    const Case cases[] = {
        {"the old file cannot be removed", {ERROR_UNABLE_TO_REMOVE_REPLACED}, Ends::New},
        {"the new file cannot be renamed", {ERROR_UNABLE_TO_MOVE_REPLACEMENT}, Ends::New},
        {"a file system that cannot replace", {ERROR_INVALID_FUNCTION}, Ends::New},
        {"the new file cannot be moved after the old one",
         {ERROR_UNABLE_TO_MOVE_REPLACEMENT_2, Leaves::TheOldFileAsTheBackup},
         Ends::New},
        {"no move either", {ERROR_UNABLE_TO_REMOVE_REPLACED, Leaves::BothWhereTheyWere, true}, Ends::Old},
        {"the new file cannot be moved at all",
         {ERROR_UNABLE_TO_MOVE_REPLACEMENT_2, Leaves::TheOldFileAsTheBackup, true},
         Ends::Old},
        {"neither file can be moved back",
         {ERROR_UNABLE_TO_MOVE_REPLACEMENT_2, Leaves::TheOldFileAsTheBackup, true, true},
         Ends::OldInTheBackup},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.file("animdata.mul");
        const Bytes old = test::patternBytes(600, 1);
        test::writeBytes(path, old);
        const Bytes content = test::patternBytes(300, 2);
        failure = c.failure;
        seen = SeenNames{};
        std::string error;
        {
            const InjectedReplaceOps failing([](WinReplaceOps& ops) {
                ops.replaceFile = failingReplace;
                ops.moveFile = failingMove;
            });
            error = saveError(path, content);
        }
        ASSERT_FALSE(seen.backup.empty()) << "ReplaceFile was called, with a backup name";
        const std::string cannotWrite = "Cannot write file " + path + ": " + reasonOf(MoveError);
        switch (c.ends) {
        case Ends::New:
            EXPECT_EQ(error, "");
            EXPECT_EQ(test::readBytes(path), content);
            EXPECT_EQ(test::folderEntries(dir.path()), onlyTheFile);
            break;
        case Ends::Old:
            EXPECT_EQ(error, cannotWrite);
            EXPECT_EQ(test::readBytes(path), old);
            EXPECT_EQ(test::folderEntries(dir.path()), onlyTheFile);
            break;
        case Ends::OldInTheBackup:
            EXPECT_EQ(error, cannotWrite + "; its old content is in " + utf8Of(seen.backup));
            EXPECT_EQ(test::readBytes(seen.backup), old);
            EXPECT_EQ(test::folderEntries(dir.path()),
                      std::vector<std::string>{fs::path(seen.backup).filename().string()});
            break;
        }
    }
}

} // namespace
} // namespace cadrelle
