#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace cadrelle::cli {

// What a command prints, and how the program ends: 0 for success, 1 for
// differences found, 2 for trouble, as diff(1) does. A 1 always comes with
// entries in the patch or a message that says what differs.
struct Outcome {
    int exitCode = 0;
    std::string output;
    std::vector<std::string> messages; // for standard error, each naming its file
};

// The file name that stands for standard input, as it does for jq and diff(1).
inline const std::filesystem::path StandardInput = "-";

// One line per entry that holds any non-zero byte, per block header that is
// not zero, and for the bytes after the last whole block. The table comes
// from input when animData is StandardInput.
Outcome dump(const std::filesystem::path& animData, const std::optional<std::filesystem::path>& tileData,
             std::istream& input);

// The patch of the entries of other that differ from base; what differs
// outside the entries, or what the patch cannot carry, is told in messages.
Outcome diff(const std::filesystem::path& base, const std::filesystem::path& other,
             const std::optional<std::filesystem::path>& tileData);

// Writes the patch's entries into the file, which a refused patch leaves
// untouched, and a dry run too. The patch comes from input when it is named
// StandardInput.
Outcome apply(const std::filesystem::path& patch, const std::filesystem::path& animData, bool dryRun,
              std::istream& input);

} // namespace cadrelle::cli
