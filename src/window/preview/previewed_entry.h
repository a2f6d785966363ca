#pragma once

#include <cstdint>
#include <vector>

#include <QString>

#include "data/anim_table.h"
#include "data/art/art_library.h"
#include "window/preview/preview_frame.h"

namespace cadrelle {

// What the preview shows of an entry.
struct PreviewedEntry {
    int number = -1;
    QString name; // as the list shows it
    QString title;
    bool animated = false;
    std::vector<PreviewFrame> frames; // at least one while an entry is shown
    std::uint8_t frameInterval = 0;
    QString artSource; // where the pictures come from, or why there are none
};

// The entry's frames with their items' art from the library; without one,
// every frame has no picture. name is the entry's name as the list shows it.
PreviewedEntry previewedEntry(int number, const AnimEntry& entry, const QString& name, ArtLibrary* art,
                              const ArtSearchFolders& searched);

// "Preview - 000A name".
QString previewTitle(int number, const QString& name);

} // namespace cadrelle
