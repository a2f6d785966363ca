#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include <QWidget>

#include "data/anim_table.h"
#include "window/user_dialogs.h"

class QComboBox;
class QPushButton;
class QTableView;

namespace cadrelle {

class CompareRows;

// Called with the entries of the table that a command changed, after it changed them.
using EntriesChanged = std::function<void(const std::vector<int>& entries)>;

// The compare window: the loaded table beside another animdata.mul, read once
// and never written, with commands that copy the other file's entries into
// the table. It goes with the main window.
class CompareWindow : public QWidget {
    Q_OBJECT
public:
    CompareWindow(AnimTable& table, UserDialogs& dialogs, EntriesChanged changed, QWidget* mainWindow);
    ~CompareWindow() override;

    // Reads the other file and shows the window on it. Throws FileError as a
    // Load does; the window then keeps the file it had.
    void compareWith(const std::filesystem::path& file);
    // The rows anew, from both tables as they are now.
    void refresh();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeControls();
    void layOut();
    void connectControls();
    void run(void (CompareWindow::*command)());
    void placeBelowMainWindow();

    void copyToTable();
    void copyAllDiffering();
    void saveDifferences();
    void copy(const std::vector<int>& entries);

    AnimTable& table_;
    UserDialogs& dialogs_;
    EntriesChanged changed_;
    AnimTable other_;
    OpenFileDialog patchFile_;

    CompareRows* rows_;
    QComboBox* shown_;
    QTableView* list_;
    QPushButton* copySelected_;
    QPushButton* copyDiffering_;
    QPushButton* saveDifferences_;
};

} // namespace cadrelle
