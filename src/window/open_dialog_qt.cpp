#include "window/open_dialog_qt.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "platform/game_folder_record.h"
#include "window/file_choice_dialog.h"
#include "window/qt_user_dialogs.h"

namespace cadrelle {

bool QtUserDialogs::execute(OpenFileDialog& dialog)
{
    FileChoiceDialog fileDialog(dialog.fileTypes, QApplication::activeWindow());
    if (!dialog.title.isEmpty())
        fileDialog.setWindowTitle(dialog.title);
    const DialogStart start = dialogStart(dialog);
    fileDialog.start(start.folder, start.fileName);
    if (fileDialog.exec() != QDialog::Accepted)
        return false;
    dialog.fileName = fileDialog.chosenPath();
    return true;
}

DialogStart dialogStart(const OpenFileDialog& dialog)
{
    if (dialog.fileName.isEmpty())
        return {dialogStartFolder(dialog.initialDir), {}};
    const QFileInfo last(dialog.fileName);
    // A confirmed name in a folder that is gone keeps its name, in the initial folder.
    const QString folder = last.absoluteDir().exists() ? last.absolutePath() : dialogStartFolder(dialog.initialDir);
    return {folder, last.fileName()};
}

QString dialogStartFolder(const std::string& initialDir)
{
    const std::filesystem::path folder = localFolderOf(initialDir);
    return folder.empty() ? QDir::currentPath() : QString::fromStdU16String(folder.u16string());
}

} // namespace cadrelle
