#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <vector>

#include <QWidget>

#include "data/anim_patch.h"
#include "data/anim_table.h"
#include "data/edit_history.h"
#include "window/user_dialogs.h"

class QAction;
class QComboBox;
class QModelIndex;
class QPushButton;
class QTableView;

namespace cadrelle {

class AnimDocument;
class CompareRows;

// The compare window: the loaded table beside another animdata.mul, read once
// and never written, with commands that copy the other file's entries into
// the table. Its rows follow every change of the table. It goes with the
// main window.
class CompareWindow : public QWidget {
    Q_OBJECT
public:
    CompareWindow(AnimDocument& document, UserDialogs& dialogs, QWidget* mainWindow);
    ~CompareWindow() override;

    // Reads the other file and shows the window on it, beside the table read
    // from tableFile. Throws FileError as a Load does; the window then keeps
    // the file it had.
    void compareWith(const std::filesystem::path& tableFile, const std::filesystem::path& file);
    // The rows anew, from both tables as they are now.
    void refresh();

signals:
    // The user asks for the entry to be chosen in the main window.
    void entryToShow(int entry);

private:
    // The commands of the rows' context menu and the window's keys.
    struct Commands {
        QAction* copy;
        QAction* copyToTable;
        QAction* showInMainWindow;
    };

    void makeControls();
    void layOut();
    int fitColumns();
    void fitWidthTo(int columns);
    void setUpCommands();
    void connectControls();
    void updateActions();
    void showSides(const std::filesystem::path& tableFile, const std::filesystem::path& file);
    void chooseRow(const QModelIndex& row);

    void copy();
    void copyToTable();
    void copyAllDiffering();
    void saveDifferences();
    void showInMainWindow();
    enum class AskFirst { No, Yes };
    void copyIntoTable(const QString& command, EditStep step, const std::vector<int>& pastEnd, AskFirst ask);

    // The other file's entries of the chosen rows, ascending: rows of entries
    // that only the table has hold nothing to copy.
    std::vector<int> chosenEntries() const;
    // The entry of the current row, while it is chosen and the main window lists it.
    std::optional<int> entryToShowNow() const;
    // The patch's entries named from the loaded tiledata.mul: the other file
    // comes without names.
    AnimPatch named(AnimPatch patch) const;

    AnimDocument& document_;
    UserDialogs& dialogs_;
    AnimTable other_;
    OpenFileDialog patchFile_;
    // The entries that a copy from this window brought into the table since
    // the other file was compared: Save differences as patch keeps them.
    std::set<int> brought_;

    CompareRows* rows_;
    QComboBox* shown_;
    QTableView* list_;
    QPushButton* copySelected_;
    QPushButton* copyDiffering_;
    QPushButton* saveDifferences_;
    Commands commands_{};
};

} // namespace cadrelle
