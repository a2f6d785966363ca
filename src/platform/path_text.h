#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace cadrelle {

// The folder part of a Windows path: the text before its last backslash, or up
// to and including the last colon or a leading or doubled backslash.
// Forward slashes are no separators. Empty when the path has neither.
std::string folderPartOfPath(std::string_view path);

// What a file dialog keeps of a starting folder: one trailing backslash is
// dropped, except from a single character or right after a colon.
std::string dialogInitialDir(std::string_view folder);

// A path as UTF-8 text, the form in which messages show it.
std::string utf8Text(const std::filesystem::path& path);
// And back: the path that UTF-8 text names, as command lines give them.
std::filesystem::path pathOfUtf8Text(std::string_view text);

} // namespace cadrelle
