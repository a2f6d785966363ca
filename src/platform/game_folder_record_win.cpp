#include "platform/errors.h"
#include "platform/game_folder_record.h"

#include <windows.h>

namespace cadrelle {
namespace {

constexpr const char* gameKey = "Software\\Origin Worlds Online\\Ultima Online\\1.0";
constexpr const char* exePathName = "ExePath";
// The game's 32-bit installer writes into the 32-bit view; a 64-bit build has to ask for it.
constexpr REGSAM gameView = sizeof(void*) == 8 ? KEY_WOW64_32KEY : 0;

class OpenKey {
public:
    explicit OpenKey(HKEY key) : key_(key) {}
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;
    ~OpenKey() { RegCloseKey(key_); }
    HKEY get() const { return key_; }

private:
    HKEY key_;
};

// The size of the value's data; 0 when there is no such value.
DWORD dataSize(HKEY key)
{
    DWORD size = 0;
    if (RegQueryValueExA(key, exePathName, nullptr, nullptr, nullptr, &size) != ERROR_SUCCESS)
        return 0;
    return size;
}

std::string readText(HKEY key, DWORD size)
{
    std::string data(size, '\0');
    DWORD type = REG_NONE;
    if (RegQueryValueExA(key, exePathName, nullptr, &type, reinterpret_cast<BYTE*>(data.data()),
                         &size) != ERROR_SUCCESS)
        throw RegistryError("Failed to get data for 'ExePath'");
    if (type != REG_SZ && type != REG_EXPAND_SZ)
        throw RegistryError("Invalid data type for 'ExePath'");
    data.resize(size);
    return data.substr(0, data.find('\0'));
}

} // namespace

std::string readGameExePath()
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, gameKey, 0, KEY_READ | gameView, &key) != ERROR_SUCCESS)
        return {};
    const OpenKey open(key);
    const DWORD size = dataSize(open.get());
    return size == 0 ? std::string() : readText(open.get(), size);
}

} // namespace cadrelle
