#include "window/screen_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

#include "window/application.h"

namespace cadrelle {
namespace {

// Beside the caption's text, the title bar holds the window's icon and its
// close button, and margins around them.
constexpr int TitleBarRoom = 100;

// Qt makes a box as wide as its title plus 50 pixels, which leaves a short
// notice's caption cut off in title bars that hold an icon and a close
// button. The window system's title font is bold in some desktops.
void keepTitleWhole(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr)
        return;
    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);
    const int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + TitleBarRoom;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

// The icon before the room for the title: setting it lays the box out anew.
void setUpBox(QMessageBox& box, const QString& text, QMessageBox::Icon icon)
{
    box.setWindowTitle(QString::fromUtf8(ApplicationTitle));
    // Paths may hold '<' or '&'; never read them as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.setIcon(icon);
    keepTitleWhole(box);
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
    setUpBox(box, question, QMessageBox::Warning);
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
    setUpBox(box, text, QMessageBox::NoIcon);
}

void setUpErrorBox(QMessageBox& box, const QString& text)
{
    setUpBox(box, text, QMessageBox::Critical);
}

void setUpQuestionBox(QMessageBox& box, const QString& question)
{
    setUpBox(box, question, QMessageBox::Question);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
}

} // namespace cadrelle
