#include "chosen_files_window.h"

#include <stdexcept>

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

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

} // namespace

ChosenFilesWindow::ChosenFilesWindow(const std::string& animData, const std::string& tileData)
    : window_(table_, dialogs_, [] { return std::string(); })
{
    window_.show();
    if (!QTest::qWaitForWindowExposed(&window_))
        throw std::runtime_error("the window was not shown");
    dialogs_.chooseNext(QString::fromStdString(animData));
    QTest::mouseClick(control<QLineEdit>(window_, "AnimDataFile"), Qt::LeftButton);
    dialogs_.chooseNext(QString::fromStdString(tileData));
    QTest::mouseClick(control<QLineEdit>(window_, "Edit1"), Qt::LeftButton);
}

void ChosenFilesWindow::clickLoad()
{
    QTest::mouseClick(control<QPushButton>(window_, "Load"), Qt::LeftButton);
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

} // namespace cadrelle::bench
