#include "window/screen_dialogs.h"

#include <QMessageBox>

#include "window/application.h"

namespace cadrelle {
namespace {

void setUpBox(QMessageBox& box, const QString& text)
{
    box.setWindowTitle(QString::fromUtf8(ApplicationTitle));
    // Paths may hold '<' or '&'; never read them as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
}

} // namespace

// The boxes have no parent, so Qt centres them on the screen and keeps every
// window of the application disabled while they are open.
void ScreenDialogs::showNotice(const QString& text)
{
    QMessageBox box;
    setUpNoticeBox(box, text);
    box.exec();
}

void ScreenDialogs::showError(const QString& text)
{
    QMessageBox box;
    setUpErrorBox(box, text);
    box.exec();
}

void setUpNoticeBox(QMessageBox& box, const QString& text)
{
    setUpBox(box, text);
    box.setIcon(QMessageBox::NoIcon);
}

void setUpErrorBox(QMessageBox& box, const QString& text)
{
    setUpBox(box, text);
    box.setIcon(QMessageBox::Critical);
}

} // namespace cadrelle
