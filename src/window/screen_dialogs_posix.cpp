#include "window/screen_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "window/file_choice_dialog.h"

namespace cadrelle {
namespace {

// Where our own open-file dialog opens, and the name it shows there: once a
// choice was confirmed, the folder and name of that file, as the system's
// dialog does with a file name that holds a folder; before, its initial folder.
struct DialogStart {
    QString folder;
    QString fileName;
};

DialogStart dialogStart(const OpenFileDialog& dialog)
{
    if (dialog.fileName.isEmpty())
        return {dialogStartFolder(dialog.initialDir), {}};
    const QFileInfo last(dialog.fileName);
    // A confirmed name in a folder that is gone keeps its name, in the initial folder.
    const QString folder = last.absoluteDir().exists() ? last.absolutePath() : dialogStartFolder(dialog.initialDir);
    return {folder, last.fileName()};
}

} // namespace

bool ScreenDialogs::execute(OpenFileDialog& dialog)
{
    FileChoiceDialog fileDialog(dialog.fileTypes, dialog.purpose, QApplication::activeWindow());
    if (!dialog.title.isEmpty())
        fileDialog.setWindowTitle(dialog.title);
    const DialogStart start = dialogStart(dialog);
    fileDialog.start(start.folder, start.fileName);
    if (fileDialog.exec() != QDialog::Accepted)
        return false;
    dialog.fileName = fileDialog.chosenPath();
    return true;
}

} // namespace cadrelle
