#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace cadrelle {

// The game's record of its executable: HKEY_LOCAL_MACHINE,
// "Software\Origin Worlds Online\Ultima Online\1.0", value "ExePath".
// Gives the empty text when there is no key, no value or no data; the text of
// a REG_SZ or REG_EXPAND_SZ value up to its first zero, unexpanded; and throws
// RegistryError for data of any other type or a read that fails.
// Windows reads the registry; elsewhere the Wine prefix's system.reg.
std::string readGameExePath();

// The Wine back end's pieces, apart so that tests can feed them fixtures.
std::filesystem::path winePrefix(); // $WINEPREFIX, else ~/.wine
std::string gameExePathFromWineRegistry(std::string_view systemReg);

// A Windows folder as a folder of this machine: "X:\a\b" becomes
// <prefix>/dosdevices/x:/a/b. A text that no drive of the prefix maps stays as it is.
std::string mapIntoWinePrefix(std::string_view windowsFolder, const std::filesystem::path& prefix);

} // namespace cadrelle
