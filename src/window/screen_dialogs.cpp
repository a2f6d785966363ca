#include "window/screen_dialogs.h"

#include <QAbstractButton>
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

bool ScreenDialogs::ask(const QString& question)
{
    QMessageBox box;
    setUpQuestionBox(box, question);
    return box.exec() == QMessageBox::Yes;
}

SaveChoice ScreenDialogs::askToSave(const QString& question)
{
    QMessageBox box;
    setUpBox(box, question);
    box.setIcon(QMessageBox::Warning);
    box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    box.button(QMessageBox::Discard)->setText(QStringLiteral("Do&n't Save"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save: return SaveChoice::Save;
    case QMessageBox::Discard: return SaveChoice::DontSave;
    default: return SaveChoice::Cancel;
    }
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

void setUpQuestionBox(QMessageBox& box, const QString& question)
{
    setUpBox(box, question);
    box.setIcon(QMessageBox::Question);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
}

} // namespace cadrelle
