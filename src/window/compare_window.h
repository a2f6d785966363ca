#pragma once

#include <filesystem>
#include <vector>

#include <QWidget>

#include "data/anim_table.h"
#include "data/edit_history.h"
#include "window/user_dialogs.h"

class QComboBox;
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

    // Reads the other file and shows the window on it. Throws FileError as a
    // Load does; the window then keeps the file it had.
    void compareWith(const std::filesystem::path& file);
    // The rows anew, from both tables as they are now.
    void refresh();

private:
    void makeControls();
    void layOut();
    void connectControls();

    void copyToTable();
    void copyAllDiffering();
    void saveDifferences();
    enum class AskFirst { No, Yes };
    void copy(const QString& command, EditStep step, const std::vector<int>& pastEnd, AskFirst ask);

    AnimDocument& document_;
    UserDialogs& dialogs_;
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
