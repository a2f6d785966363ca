#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

#include "data/anim_table.h"
#include "data/art/art_library.h"
#include "window/preview/preview_frame.h"

namespace cadrelle {

// The Animation flag of an entry's item in tiledata.mul, or why it has none.
struct ShownFlag {
    std::optional<bool> on;
    QString tip; // what the flag does, or why there is none
};

// What the preview shows of an entry.
struct PreviewedEntry {
    int number = -1;
    QString name; // as the list shows it
    QString title;
    bool animated = false;
    std::vector<PreviewFrame> frames; // at least one while an entry is shown
    std::uint8_t frameInterval = 0;
    QString artSource; // where the pictures come from, or why there are none
    ShownFlag animationFlag;
};

// The entry's frames with their items' art from the library; without one,
// every frame has no picture. name is the entry's name as the list shows it.
// The Animation flag is left unknown: it comes from animationFlagOf().
PreviewedEntry previewedEntry(int number, const AnimEntry& entry, const QString& name, ArtLibrary* art,
                              const ArtSearchFolders& searched);

// The entry's item is the item of the same number.
ShownFlag animationFlagOf(const ItemNameTable& names, int item);

// "Preview - 000A name".
QString previewTitle(int number, const QString& name);

} // namespace cadrelle
