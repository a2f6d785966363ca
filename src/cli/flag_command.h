#pragma once

#include <filesystem>
#include <string>

#include "cli/commands.h"

namespace cadrelle::cli {

// Sets (on) or clears the Animation flag of the item, given as 1 to 4
// hexadecimal digits, in tiledata.mul, as the editor's Save writes flags:
// only that bit of that item's record changes, and nothing is written when
// the file holds it already.
Outcome flag(const std::filesystem::path& tileData, const std::string& item, bool on);

} // namespace cadrelle::cli
