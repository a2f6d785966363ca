#pragma once

#include <filesystem>
#include <optional>

#include "cli/commands.h"

namespace cadrelle::cli {

// One line per finding of the check of every animated entry, by entry, then
// the count line and what was not looked for. Exits 1 when a problem is
// found, or with strict a warning too; 0 otherwise.
Outcome check(const std::filesystem::path& animData, const std::optional<std::filesystem::path>& tileData,
              const std::optional<std::filesystem::path>& artFolder, bool strict);

} // namespace cadrelle::cli
