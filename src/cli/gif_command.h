#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "cli/commands.h"
#include "data/art/gif_writer.h"
#include "data/art/hue_rule.h"

namespace CLI {
class App;
}

namespace cadrelle::cli {

// What `gif` is asked for.
struct GifRequest {
    std::filesystem::path animData;
    std::string entry; // hexadecimal, as typed
    std::filesystem::path artFolder;
    std::optional<std::filesystem::path> tileData;
    int hue = 0; // from the art folder's hues.mul; 0 for none
    ExportChoices choices;
    std::filesystem::path output;
    PartialHueItems partialHue; // none when empty
};

// Writes the entry's animation as the window's Export as GIF does, from the
// same code: the art from the folder, the hue from its hues.mul. Writes
// nothing on any trouble: an entry past the table, no art in the folder, a
// hue that the folder's hues.mul lacks, a file that cannot be written.
Outcome gif(const GifRequest& request);

// The `gif` command on the program's command line: its options, and the
// request they make once parsed.
class GifCommand {
public:
    explicit GifCommand(CLI::App& app);

    bool parsed() const;
    GifRequest request() const;

private:
    CLI::App* command_;
    std::string animData_;
    std::string entry_;
    std::string artFolder_;
    std::string tileData_;
    int hue_ = 0;
    int zoom_ = 1;
    std::string background_ = "transparent";
    bool once_ = false;
    std::string output_;
};

} // namespace cadrelle::cli
