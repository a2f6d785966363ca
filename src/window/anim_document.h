#pragma once

#include <filesystem>
#include <vector>

#include <QObject>

#include "data/anim_data_file.h"
#include "data/anim_table.h"
#include "data/edit_history.h"
#include "data/item_name_reader.h"

namespace cadrelle {

// The animation table as the window edits it. Every change of the table is
// made here and announced here, so that everything that shows the table
// listens to one place.
class AnimDocument : public QObject {
    Q_OBJECT
public:
    AnimDocument(AnimTable& table, QObject* parent);

    const AnimTable& table() const { return table_; }

    // A Load reads the names first, when a tiledata.mul was chosen, then the
    // table; both throw FileError as the readers do. The names show with the
    // table that the next successful load() announces.
    void readItemNames(const std::filesystem::path& tileData);
    void load(const std::filesystem::path& animData);
    // The table needs its entry storage. Throws FileError as writing does.
    void save(const std::filesystem::path& animData);

    // The entry takes these values; a change of no byte changes nothing.
    void setEntry(int entry, const AnimEntry& values);
    // The step's entries take their values from after it.
    void apply(const EditStep& step);

signals:
    // The entries whose bytes a change made different, in ascending order,
    // each once; never empty.
    void entriesChanged(const std::vector<int>& entries);
    // A Load read the table anew: every entry, its count and its names may differ.
    void reloaded();

private:
    AnimTable& table_;
    AnimDataFile animDataFile_;
    ItemNameReader itemNameReader_;
};

} // namespace cadrelle
