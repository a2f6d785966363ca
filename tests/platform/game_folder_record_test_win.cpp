#include "platform/errors.h"
#include "platform/game_folder_record.h"

#include <gtest/gtest.h>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace cadrelle {
namespace {

using namespace std::string_literals;

constexpr const char* GameKeyPath = R"(Software\Origin Worlds Online\Ultima Online\1.0)";
constexpr REGSAM View32 = KEY_WOW64_32KEY;
constexpr REGSAM View64 = KEY_WOW64_64KEY;

// No outcome: readGameExePath throws RegistryError.
using Outcome = std::optional<std::string>;

Outcome readOutcome()
{
    try {
        return readGameExePath();
    } catch (const RegistryError&) {
        return std::nullopt;
    }
}

void deleteGameKey(REGSAM view)
{
    const LONG result = ::RegDeleteKeyExA(HKEY_LOCAL_MACHINE, GameKeyPath, view, 0);
    if (result != ERROR_SUCCESS && result != ERROR_FILE_NOT_FOUND)
        throw std::runtime_error("cannot delete the game key: error " + std::to_string(result));
}

// The tests of both processes that CTest runs at once share the prefix's registry.
class GameRecordTest : public testing::Test {
protected:
    void SetUp() override
    {
        registryLock_ = ::CreateMutexA(nullptr, FALSE, "cadrelle-test-game-record");
        ASSERT_NE(registryLock_, nullptr);
        ::WaitForSingleObject(registryLock_, INFINITE);
        deleteGameKey(KEY_WOW64_32KEY);
        deleteGameKey(KEY_WOW64_64KEY);
    }
    void TearDown() override
    {
        ::ReleaseMutex(registryLock_);
        ::CloseHandle(registryLock_);
    }

private:
    HANDLE registryLock_ = nullptr;
};

// A value as the game's installer (or a user) would store it: the type and the
// bytes as they lie in the registry.
struct StoredValue {
    REGSAM view;
    const char* name;
    DWORD type;
    std::string bytes;
};

std::string text(const std::string& value)
{
    return value + '\0';
}

void store(const StoredValue& value)
{
    HKEY key = nullptr;
    if (::RegCreateKeyExA(HKEY_LOCAL_MACHINE, GameKeyPath, 0, nullptr, 0, KEY_SET_VALUE | value.view, nullptr, &key,
                          nullptr) != ERROR_SUCCESS)
        throw std::runtime_error("cannot create the game key");
    const LONG result =
        ::RegSetValueExA(key, value.name, 0, value.type, reinterpret_cast<const BYTE*>(value.bytes.data()),
                         static_cast<DWORD>(value.bytes.size()));
    ::RegCloseKey(key);
    if (result != ERROR_SUCCESS)
        throw std::runtime_error(std::string("cannot store ") + value.name + ": error " + std::to_string(result));
}

struct StoredCase {
    const char* name;
    std::vector<StoredValue> stored;
    Outcome expected;
};

void PrintTo(const StoredCase& c, std::ostream* out)
{
    *out << c.name;
}

class GameRecordStored : public GameRecordTest, public testing::WithParamInterface<StoredCase> {};

TEST_P(GameRecordStored, GivesTheTextEmptinessOrTheError)
{
    for (const StoredValue& value : GetParam().stored)
        store(value);
    EXPECT_EQ(readOutcome(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    GameRecord, GameRecordStored,
    testing::Values(
        StoredCase{"text",
                   {{View32, "ExePath", REG_SZ, text(R"(C:\Games\Online\client.exe)")}},
                   R"(C:\Games\Online\client.exe)"},
        StoredCase{"expandable text, unexpanded",
                   {{View32, "ExePath", REG_EXPAND_SZ, text(R"(%ProgramFiles%\Online\client.exe)")}},
                   R"(%ProgramFiles%\Online\client.exe)"},
        StoredCase{"number", {{View32, "ExePath", REG_DWORD, "\x0a\0\0\0"s}}, std::nullopt},
        StoredCase{"binary data", {{View32, "ExePath", REG_BINARY, "\x01\x02"}}, std::nullopt},
        StoredCase{"several texts", {{View32, "ExePath", REG_MULTI_SZ, "C:\\a.exe\0C:\\b.exe\0\0"s}}, std::nullopt},
        StoredCase{"empty text", {{View32, "ExePath", REG_SZ, text("")}}, ""},
        StoredCase{"binary value without data", {{View32, "ExePath", REG_BINARY, ""}}, ""},
        StoredCase{"no such value", {{View32, "Version", REG_SZ, text("1.0")}}, ""}, StoredCase{"no key", {}, ""},
        StoredCase{"only in the 64-bit view", {{View64, "ExePath", REG_SZ, text(R"(C:\Games64\client.exe)")}}, ""},
        StoredCase{"in both views",
                   {{View64, "ExePath", REG_SZ, text(R"(C:\Games64\client.exe)")},
                    {View32, "ExePath", REG_SZ, text(R"(C:\Games32\client.exe)")}},
                   R"(C:\Games32\client.exe)"}));

// Text values whose bytes break the usual form: no closing zero, or one inside.
struct BytesCase {
    const char* name;
    std::string bytes;
    std::string expected;
};

void PrintTo(const BytesCase& c, std::ostream* out)
{
    *out << c.name;
}

class GameRecordBytes : public GameRecordTest, public testing::WithParamInterface<BytesCase> {};

TEST_P(GameRecordBytes, GiveTheTextUpToTheFirstZero)
{
    store({View32, "ExePath", REG_SZ, GetParam().bytes});
    EXPECT_EQ(readOutcome(), GetParam().expected);
}

const std::string LongPath = R"(C:\)" + std::string(600, 'a') + R"(\client.exe)";

INSTANTIATE_TEST_SUITE_P(
    GameRecord, GameRecordBytes,
    testing::Values(BytesCase{"zero in the middle", std::string("C:\\New\\client.exe\0C:\\Old\\client.exe\0", 36),
                              R"(C:\New\client.exe)"},
                    BytesCase{"no closing zero", R"(C:\Games\client.exe)", R"(C:\Games\client.exe)"},
                    BytesCase{"a single zero", std::string(1, '\0'), ""},
                    BytesCase{"longer than a Windows path", LongPath + '\0', LongPath}));

TEST_F(GameRecordTest, ComesInTheAnsiCodePage)
{
    HKEY key = nullptr;
    ASSERT_EQ(::RegCreateKeyExW(HKEY_LOCAL_MACHINE, LR"(Software\Origin Worlds Online\Ultima Online\1.0)", 0, nullptr,
                                0, KEY_SET_VALUE | KEY_WOW64_32KEY, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const std::wstring text = L"C:\\Jeux\\\u00C9t\u00E9\\client.exe";
    const LONG stored = ::RegSetValueExW(key, L"ExePath", 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                                         static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    ::RegCloseKey(key);
    ASSERT_EQ(stored, ERROR_SUCCESS);
    ASSERT_EQ(::GetACP(), 1252u) << "the expected bytes are those of Windows-1252";

    EXPECT_EQ(readOutcome(), "C:\\Jeux\\\xC9t\xE9\\client.exe");
}

TEST_F(GameRecordTest, LeavesAMissingKeyMissing)
{
    ASSERT_EQ(readOutcome(), "");
    HKEY key = nullptr;
    EXPECT_EQ(::RegOpenKeyExA(HKEY_LOCAL_MACHINE, GameKeyPath, 0, KEY_READ | KEY_WOW64_32KEY, &key),
              ERROR_FILE_NOT_FOUND);
}

} // namespace
} // namespace cadrelle
