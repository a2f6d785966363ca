#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include <QString>

#include "data/art/art_library.h"
#include "data/art/hue_rule.h"
#include "data/art/hue_table.h"
#include "window/preview/preview_frame.h"

namespace cadrelle {

// The preview's hues.mul: the first of the art's folders that holds one,
// looked up once for each Load and read only when a hue is first wanted.
class PreviewHues {
public:
    // Forgets the file and its table: they are looked up again.
    void setSearchFolders(ArtSearchFolders folders);
    // Whether an item wears its hue partially; by default none does.
    void setPartialHueItems(PartialHueItems partial) { partial_ = std::move(partial); }

    bool found();
    // Whether the file ends in a cut block, which holds no hue.
    bool cut();
    // The highest hue that the Hue box offers: the game's 3000, or more for
    // a file that holds more.
    int highestHue();
    // Where the hues come from, and a cut block at the file's end; or where
    // the preview looked for hues.mul.
    QString sourceText();

    // Reads the file the first time; nothing for hue 0, a hue past the
    // file's last and a file that cannot be read.
    std::optional<Hue> hue(int number);
    // The name beside the Hue box: the hue's, or why no hue shows.
    QString nameText(int number);
    // The whole table, for the list of every hue; nullptr where it cannot be read.
    const HueTable* table();

    // Why the table cannot be read, once it was tried.
    const QString& readError() const { return readError_; }

    // The frames with their pictures in the hue, partial for the items that
    // wear it so; nothing without that hue.
    std::optional<std::vector<PreviewFrame>> hued(std::span<const PreviewFrame> frames, int number);

private:
    void lookUp();

    ArtSearchFolders searched_;
    PartialHueItems partial_;
    bool lookedUp_ = false;
    std::optional<std::filesystem::path> file_;
    std::uint64_t fileSize_ = 0;
    bool read_ = false;
    bool readable_ = false;
    HueTable table_; // its memory kept from one Load to the next
    QString readError_;
};

// A hue's name as the window shows it, from the game's code page.
QString hueNameText(const Hue& hue);

} // namespace cadrelle
