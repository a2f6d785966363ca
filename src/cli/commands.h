#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace cadrelle::cli {

// What a command prints, and how the program ends: 0 for success, 1 for
// differences found, 2 for trouble, as diff(1) does.
struct Outcome {
    int exitCode = 0;
    std::string output;
    std::vector<std::string> messages; // for standard error, each naming its file
};

// One line per entry that holds any non-zero byte.
Outcome dump(const std::filesystem::path& animData, const std::optional<std::filesystem::path>& tileData);

// The patch of the entries of other that differ from base.
Outcome diff(const std::filesystem::path& base, const std::filesystem::path& other,
             const std::optional<std::filesystem::path>& tileData);

// Writes the patch's entries into the file, which a refused patch leaves untouched.
Outcome apply(const std::filesystem::path& patch, const std::filesystem::path& animData, bool dryRun);

} // namespace cadrelle::cli
