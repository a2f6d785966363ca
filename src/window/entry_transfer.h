#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <QObject>
#include <QString>

#include "data/anim_patch.h"
#include "data/anim_table.h"
#include "window/compare_window.h"
#include "window/user_dialogs.h"

class QWidget;

namespace cadrelle {

// The main window's commands that move entries between the table and the
// outside: the clipboard, patch files and another animdata.mul. Only Save
// writes the table's file; these change the table in memory and say which
// entries they changed.
class EntryTransfer : public QObject {
    Q_OBJECT
public:
    EntryTransfer(QWidget* mainWindow, AnimTable& table, UserDialogs& dialogs, EntriesChanged changed);

    // The entry as a patch of one entry, with its name, on the clipboard.
    void copyEntry(int entry);
    // A patch of one entry gives the selected entry its values, whatever
    // number it carries; a patch of several is applied to its own numbers
    // after a question.
    void pasteEntry(std::optional<int> selected);
    // The dialogs start in initialDir, as diag1 does, until a file is chosen.
    void importPatch(const std::string& initialDir);
    void exportAnimated(const std::string& initialDir);
    void compareWithFile(const std::string& initialDir);

private:
    void applyAfterQuestion(const AnimPatch& patch);
    void tableChanged(const std::vector<int>& entries);
    bool choose(OpenFileDialog& dialog, const std::string& initialDir);

    QWidget* mainWindow_;
    AnimTable& table_;
    UserDialogs& dialogs_;
    EntriesChanged changed_;
    OpenFileDialog importDialog_;
    OpenFileDialog exportDialog_;
    OpenFileDialog compareDialog_;
    CompareWindow* compare_ = nullptr; // made at the first comparison
};

// A patch file, read whole up to MaxPatchBytes; throws FileError for a file
// that cannot be read, PatchError for one that is no valid patch.
AnimPatch readPatchFile(const std::filesystem::path& path);
// Throws FileError as replaceFile does.
void writePatchFile(const std::filesystem::path& path, const AnimPatch& patch);

// "1 entry", "3 entries".
QString entriesText(std::size_t count);
// The message for entries that lie past the end of a table of entryCount
// entries and were not copied; entries is not empty and ascending.
QString pastEndText(const std::vector<int>& entries, int entryCount);

} // namespace cadrelle
