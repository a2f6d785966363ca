#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "cli/commands.h"
#include "data/art/gif_writer.h"

namespace cadrelle::cli {

// What `gif` is asked for.
struct GifRequest {
    std::filesystem::path animData;
    std::string entry; // hexadecimal, as typed
    std::filesystem::path artFolder;
    std::optional<std::filesystem::path> tileData; // names the entry, and says which items' hues are partial
    int hue = 0;                                   // from the art folder's hues.mul; 0 for none
    ExportChoices choices;
    std::filesystem::path output;
};

// Writes the entry's animation as the window's Export as GIF does, from the
// same code: the art from the folder, the hue from its hues.mul. Writes
// nothing on any trouble: an entry past the table, no art in the folder, a
// hue that the folder's hues.mul lacks, a file that cannot be written.
Outcome gif(const GifRequest& request);

} // namespace cadrelle::cli
