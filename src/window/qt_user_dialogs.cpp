#include "window/qt_user_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

#include "window/file_dialog_setup.h"
#include "window/message_boxes.h"

namespace cadrelle {

bool QtUserDialogs::execute(OpenFileDialog& dialog)
{
    QFileDialog fileDialog(QApplication::activeWindow());
    setUpFileDialog(fileDialog, dialog);
    if (fileDialog.exec() != QDialog::Accepted)
        return false;
    const QStringList chosen = fileDialog.selectedFiles();
    if (chosen.isEmpty())
        return false;
    dialog.fileName = chosen.first();
    return true;
}

// The boxes have no parent, so Qt centres them on the screen and keeps every
// window of the application disabled while they are open.
void QtUserDialogs::showNotice(const QString& text)
{
    QMessageBox box;
    setUpNoticeBox(box, text);
    box.exec();
}

void QtUserDialogs::showError(const QString& text)
{
    QMessageBox box;
    setUpErrorBox(box, text);
    box.exec();
}

} // namespace cadrelle
