#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/read_file.h"

namespace cadrelle {

inline constexpr std::string_view UopArtFileName = "artLegacyMUL.uop";
inline constexpr std::string_view MulArtIndexFileName = "artidx.mul";
inline constexpr std::string_view MulArtFileName = "art.mul";
inline constexpr std::string_view VerdataFileName = "verdata.mul";

// The path of the file of that name in the folder, found regardless of case
// where the file system tells case apart: Windows does not, and games copied
// from there keep whatever case their files had. The exact name when no file
// matches.
std::filesystem::path fileInFolder(const std::filesystem::path& folder, std::string_view name);

// Opens one of the art files for reading, letting others read it too.
// Nothing when it is missing or cannot be opened: the art treats such a file
// as absent rather than as an error.
std::optional<ReadFile> openArtFile(const std::filesystem::path& path);

} // namespace cadrelle
