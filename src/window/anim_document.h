#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <QObject>

#include "data/anim_data_file.h"
#include "data/anim_table.h"
#include "data/edit_history.h"
#include "data/item_name_reader.h"

namespace cadrelle {

// The animation table as the window edits it. Every change of the table is
// made here, recorded as a step of its edit history and announced here, so
// that everything that shows the table listens to one place.
class AnimDocument : public QObject {
    Q_OBJECT
public:
    AnimDocument(AnimTable& table, QObject* parent);

    const AnimTable& table() const { return table_; }

    // A Load reads the names first, when a tiledata.mul was chosen, then the
    // table; both throw FileError as the readers do. The names show with the
    // table that the next successful load() announces.
    void readItemNames(const std::filesystem::path& tileData);
    // A Load starts a new, empty history.
    void load(const std::filesystem::path& animData);
    // Writes animdata.mul, then, when a flag differs from the file, the flag
    // bits of the tiledata.mul that names were read from. The table needs its
    // entry storage. Throws FileError as writing does; one of tiledata.mul
    // also says that animdata.mul was saved. The table counts as saved once
    // both are written.
    void save(const std::filesystem::path& animData, const std::optional<std::filesystem::path>& tileData);
    // Whether the table holds changes that no Save wrote.
    bool isModified() const { return !history_.atSaved(); }

    // The entry takes these values, as a step of that name; a change of no
    // byte changes nothing and records nothing.
    void setEntry(int entry, const AnimEntry& values, std::string stepName);
    // The item's bits of flag are set or cleared, as a step of that name; the
    // item has a record in tiledata.mul.
    void setItemFlag(int item, ItemFlags flag, bool on, std::string stepName);
    // The step's entries and flags take their values from after it.
    void apply(EditStep step);

    const EditHistory& history() const { return history_; }
    // The entries of the step undone or redone; only while the history can.
    std::vector<int> undo();
    std::vector<int> redo();

signals:
    // The entries whose bytes a change made different, in ascending order,
    // each once; never empty.
    void entriesChanged(const std::vector<int>& entries);
    // The items whose flags a change made different, ascending, each once.
    void itemFlagsChanged(const std::vector<int>& items);
    // A Load read the table anew: every entry, its count, its names and its
    // flags may differ.
    void reloaded();
    // What can be undone or redone, or whether the table is saved, changed.
    void historyChanged();

private:
    std::vector<int> announce(const EditStep& step);

    AnimTable& table_;
    AnimDataFile animDataFile_;
    ItemNameReader itemNameReader_;
    EditHistory history_;
};

} // namespace cadrelle
