#pragma once

#include <filesystem>
#include <string>

#include <QObject>

#include "data/anim_patch.h"
#include "window/user_dialogs.h"

class QWidget;

namespace cadrelle {

class AnimDocument;
class CompareWindow;

// The main window's commands that move entries between the table and the
// outside: the clipboard, patch files and another animdata.mul. Only Save
// writes the table's file; these change the table through its document.
class EntryTransfer : public QObject {
    Q_OBJECT
public:
    EntryTransfer(QWidget* mainWindow, AnimDocument& document, UserDialogs& dialogs);

    // The entry as a patch of one entry, with its name, on the clipboard.
    void copyEntry(int entry);
    // A patch of one entry gives the selected entry its values, whatever
    // number it carries; a patch of several is applied to its own numbers
    // after a question.
    void pasteEntry(int selected);
    // The dialogs start in initialDir, as diag1 does, until a file is chosen.
    void importPatch(const std::string& initialDir);
    void exportAnimated(const std::string& initialDir);
    // The compare window sets the table, read from tableFile, beside the chosen file.
    void compareWithFile(const std::string& initialDir, const std::filesystem::path& tableFile);

signals:
    // The compare window asks for the entry to be chosen in the main window.
    void entryToShow(int entry);

private:
    // refused begins the error of a patch that does not fit the table.
    void applyAfterQuestion(const QString& command, const AnimPatch& patch, const std::string& refused);
    bool choose(OpenFileDialog& dialog, const std::string& initialDir);

    QWidget* mainWindow_;
    AnimDocument& document_;
    UserDialogs& dialogs_;
    OpenFileDialog importDialog_;
    OpenFileDialog exportDialog_;
    OpenFileDialog compareDialog_;
    CompareWindow* compare_ = nullptr; // made at the first comparison
};

} // namespace cadrelle
