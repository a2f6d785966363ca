#pragma once

#include <string>
#include <string_view>

namespace cadrelle {

// Windows-1252, the ANSI code page in which the game's programs see registry texts.

// One byte per UTF-16 unit, '?' for a unit the code page lacks (so "??" for a surrogate pair).
std::string unicodeToAnsi(std::u16string_view text);

std::string ansiToUtf8(std::string_view text);

} // namespace cadrelle
