#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "cli/commands.h"

namespace cadrelle::cli {

// What `set` gives an entry. Where the interval or the start delay is not
// given, the entry keeps its own.
struct EntrySetting {
    std::string entry;  // 1 to 4 hexadecimal digits
    std::string frames; // a line of the frame notation, as the Edit animation dialog takes it
    std::optional<int> interval;
    std::optional<int> startDelay;
};

// Gives the entry its new frames and saves the file through the editor's own
// Save; one that changes nothing writes nothing. Any fault exits 2 with
// nothing written.
Outcome set(const std::filesystem::path& animData, const EntrySetting& setting);

} // namespace cadrelle::cli
