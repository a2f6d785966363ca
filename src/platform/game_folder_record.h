#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace cadrelle {

// The game's record of its executable: HKEY_LOCAL_MACHINE,
// "Software\Origin Worlds Online\Ultima Online\1.0", value "ExePath".
// Gives the empty text when there is no key, no value or no data; the text of
// a REG_SZ or REG_EXPAND_SZ value up to its first zero, unexpanded, in the
// ANSI code page; and throws RegistryError for data of any other type or a
// read that fails.
// Windows reads the registry (the 32-bit view, where the game's installer
// writes); elsewhere the Wine prefix's system.reg, where a missing or
// unreadable file holds no record.
std::string readGameExePath();

// The Wine back end's pieces, apart so that tests can feed them fixtures.
std::filesystem::path winePrefix(); // $WINEPREFIX, else ~/.wine
// The record as a program of the prefix sees it, in Windows-1252.
std::string gameExePathFromWineRegistry(std::string_view systemReg);

// A Windows folder (Windows-1252) as a folder of this machine (UTF-8):
// "X:\a\b" becomes <prefix>/dosdevices/x:/a/b, "X:" the drive's root, through
// the drive's link. A text that no drive of the prefix maps stays as it is.
std::string mapIntoWinePrefix(std::string_view windowsFolder, const std::filesystem::path& prefix);

} // namespace cadrelle
