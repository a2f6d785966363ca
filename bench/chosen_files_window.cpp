#include "chosen_files_window.h"

#include <algorithm>
#include <stdexcept>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QWindow>

namespace cadrelle::bench {
namespace {

template <typename Control>
Control* control(const QWidget& window, const char* name)
{
    auto* found = window.findChild<Control*>(QString::fromLatin1(name));
    if (found == nullptr)
        throw std::runtime_error(std::string("no control ") + name);
    return found;
}

// A left click in the middle of the widget, delivered as the window system
// would; by hand, so that the measured programs link nothing but the window.
void click(QWidget* widget, QPointF at)
{
    const QPointF global = widget->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(widget, &release);
}

void click(QWidget* widget)
{
    click(widget, QRectF(widget->rect()).center());
}

} // namespace

void showAndWaitUntilExposed(QWidget& window)
{
    window.show();
    while (!window.windowHandle()->isExposed())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

namespace {

class PictureWindow : public QWidget {
public:
    PictureWindow(QSize size, const QImage& picture) : picture_(picture)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(size);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(rect(), picture_); }

private:
    const QImage& picture_;
};

} // namespace

std::unique_ptr<QWidget> showBareWindow(QSize size, const QImage& picture)
{
    auto window = std::make_unique<PictureWindow>(size, picture);
    showAndWaitUntilExposed(*window);
    window->repaint();
    return window;
}

ChosenFilesWindow::ChosenFilesWindow(const std::string& animData, const std::string& tileData)
    : window_(table_, dialogs_, [] { return std::string(); })
{
    showAndWaitUntilExposed(window_);
    dialogs_.chooseNext(QString::fromStdString(animData));
    click(control<QLineEdit>(window_, "AnimDataFile"));
    dialogs_.chooseNext(QString::fromStdString(tileData));
    click(control<QLineEdit>(window_, "Edit1"));
}

void ChosenFilesWindow::clickLoad()
{
    click(control<QPushButton>(window_, "Load"));
    if (dialogs_.boxes != 0)
        throw std::runtime_error("the Load showed a box");
}

int ChosenFilesWindow::entryLines() const
{
    return control<QAbstractItemView>(window_, "Items")->model()->rowCount();
}

void ChosenFilesWindow::paint()
{
    window_.repaint();
}

// A click's changes reach the screen through timers and posted events, some
// of which post more: the repaint paints whatever is still marked.
void ChosenFilesWindow::settle()
{
    QApplication::processEvents();
    window_.repaint();
    QApplication::processEvents();
}

} // namespace cadrelle::bench

namespace cadrelle::bench {

void ChosenFilesWindow::selectEntry(int entry)
{
    auto* items = control<QAbstractItemView>(window_, "Items");
    const QModelIndex line = items->model()->index(entry, 0);
    items->scrollTo(line);
    click(items->viewport(), QRectF(items->visualRect(line)).center());
}

// The Ctrl+P action triggered as the shortcut map triggers it for the key,
// which an event sent by hand would not reach.
void ChosenFilesWindow::openPreview()
{
    windowCommand(QKeySequence(Qt::CTRL | Qt::Key_P)).trigger();
}

void ChosenFilesWindow::pressUndo()
{
    windowCommand(QKeySequence(Qt::CTRL | Qt::Key_Z)).trigger();
}

QAction& ChosenFilesWindow::windowCommand(const QKeySequence& key)
{
    const QList<QAction*> commands = window_.actions();
    const auto command = std::find_if(commands.begin(), commands.end(),
                                      [&](const QAction* action) { return action->shortcut() == key; });
    if (command == commands.end())
        throw std::runtime_error("no window command for " + key.toString().toStdString());
    return **command;
}

QWidget& ChosenFilesWindow::preview()
{
    return *control<QWidget>(window_, "Preview");
}

void ChosenFilesWindow::setPreviewHue(int hue)
{
    control<QSpinBox>(preview(), "Hue")->setValue(hue);
}

void ChosenFilesWindow::paintPreview()
{
    showAndWaitUntilExposed(preview());
    preview().repaint();
}

QMenu& ChosenFilesWindow::openListMenu()
{
    auto* items = control<QAbstractItemView>(window_, "Items");
    QKeyEvent menuKey(QEvent::KeyPress, Qt::Key_Menu, Qt::NoModifier);
    QApplication::sendEvent(items, &menuKey);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr)
        throw std::runtime_error("no menu on the entry list");
    menu->hide();
    return *menu;
}

void ChosenFilesWindow::openCompare(const std::string& otherAnimData)
{
    dialogs_.chooseNext(QString::fromStdString(otherAnimData));
    listCommand(QStringLiteral("Compare")).trigger();
    if (dialogs_.boxes != 0)
        throw std::runtime_error("the comparison showed a box");
}

void ChosenFilesWindow::openCheck()
{
    listCommand(QStringLiteral("Check")).trigger();
    if (dialogs_.boxes != 0)
        throw std::runtime_error("the check showed a box");
}

QWidget& ChosenFilesWindow::checkWindow()
{
    return *control<QWidget>(window_, "Check");
}

void ChosenFilesWindow::paintCheck()
{
    showAndWaitUntilExposed(checkWindow());
    checkWindow().repaint();
}

QAction& ChosenFilesWindow::listCommand(const QString& text)
{
    for (QAction* action : openListMenu().actions())
        if (action->text().remove(u'&').startsWith(text))
            return *action;
    throw std::runtime_error("no command " + text.toStdString() + " in the menu");
}

QWidget& ChosenFilesWindow::compareWindow()
{
    return *control<QWidget>(window_, "Compare");
}

void ChosenFilesWindow::paintCompare()
{
    showAndWaitUntilExposed(compareWindow());
    compareWindow().repaint();
}

void ChosenFilesWindow::clickCompareButton(const char* name)
{
    click(control<QPushButton>(compareWindow(), name));
}

} // namespace cadrelle::bench

namespace cadrelle::bench {

void ChosenFilesWindow::openFind(const QString& text)
{
    const QList<QAction*> commands = window_.actions();
    const auto find = std::find_if(commands.begin(), commands.end(), [](const QAction* command) {
        return command->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_F);
    });
    if (find == commands.end())
        throw std::runtime_error("no Ctrl+F command");
    (*find)->trigger();
    control<QLineEdit>(window_, "FindWhat")->setText(text);
}

int ChosenFilesWindow::clickFindNext()
{
    click(control<QPushButton>(window_, "FindNext"));
    return dialogs_.boxes;
}

} // namespace cadrelle::bench

namespace cadrelle::bench {

void ChosenFilesWindow::typeFrameCount(const QString& count)
{
    control<QLineEdit>(window_, "FrameCount")->setText(count);
}

void ChosenFilesWindow::clickChange()
{
    click(control<QPushButton>(window_, "Button1"));
}

void ChosenFilesWindow::openEditAnimation()
{
    windowCommand(QKeySequence(Qt::CTRL | Qt::Key_E)).trigger();
    QWidget& dialog = *control<QWidget>(window_, "EditAnimation");
    showAndWaitUntilExposed(dialog);
    dialog.repaint();
}

void ChosenFilesWindow::typeFrames(const QString& line)
{
    control<QLineEdit>(window_, "FramesLine")->setText(line);
}

void ChosenFilesWindow::clickApply()
{
    click(control<QPushButton>(window_, "Apply"));
    if (dialogs_.boxes != 0)
        throw std::runtime_error("the Apply showed a box");
}

// Gone at once, so that the next Ctrl+E finds only its own dialog.
void ChosenFilesWindow::closeEditAnimation()
{
    QWidget* dialog = control<QWidget>(window_, "EditAnimation");
    dialog->close();
    QApplication::sendPostedEvents(dialog, QEvent::DeferredDelete);
}

} // namespace cadrelle::bench
