#include "window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>

namespace cadrelle::test {
namespace {

void clickLine(QAbstractItemView* list, int line)
{
    const QModelIndex index = list->model()->index(line, 0);
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
}

} // namespace

WindowTest::WindowTest(FrameTickerSource previewTickers)
    : window(std::make_unique<TForm1>(
          table, dialogs, [] { return std::string(); }, std::move(previewTickers)))
{
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
}

void WindowTest::click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

void WindowTest::type(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

void WindowTest::paste(QLineEdit* field, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

void WindowTest::chooseAnimData(const std::string& path)
{
    dialogs.chooseNext(QString::fromStdString(path));
    click(field("AnimDataFile"));
}

void WindowTest::chooseTileData(const std::string& path)
{
    dialogs.chooseNext(QString::fromStdString(path));
    click(field("Edit1"));
}

void WindowTest::loadFiles(const Bytes& animData, const Bytes* tileData)
{
    writeBytes(animDataPath, animData);
    chooseAnimData(animDataPath);
    if (tileData != nullptr) {
        writeBytes(tileDataPath, *tileData);
        chooseTileData(tileDataPath);
    }
    click(button("Load"));
}

void WindowTest::selectEntry(int entry)
{
    clickLine(items(), entry);
}

void WindowTest::selectFrame(int line)
{
    clickLine(frames(), line);
}

QAction* WindowTest::undoAction() const
{
    for (QAction* action : window->actions())
        if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_Z))
            return action;
    throw std::runtime_error("no Undo action");
}

void WindowTest::pressInEntryList(Qt::Key keyWithCtrl)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    items()->setFocus();
    QTest::keyClick(items(), keyWithCtrl, Qt::ControlModifier);
}

void WindowTest::chooseListCommand(QAbstractItemView* list, const QString& text)
{
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Menu);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "no context menu";
    for (qsizetype tries = 0; tries < menu->actions().size(); ++tries) {
        QTest::keyClick(menu, Qt::Key_Down);
        if (menu->activeAction() != nullptr && menu->activeAction()->text().remove(u'&').startsWith(text)) {
            QTest::keyClick(menu, Qt::Key_Return);
            return;
        }
    }
    menu->close();
    ADD_FAILURE() << "no enabled command " << text.toStdString() << " in the menu";
}

int WindowTest::selectedEntryLine() const
{
    const QModelIndexList selected = items()->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

QString WindowTest::entryLine(int line) const
{
    return items()->model()->index(line, 0).data().toString();
}

QStringList WindowTest::frameLines() const
{
    QStringList lines;
    for (int line = 0; line < frames()->count(); ++line)
        lines.append(frames()->item(line)->text());
    return lines;
}

QColor WindowTest::background(const char* name) const
{
    return control<QWidget>(name)->palette().color(QPalette::Base);
}

} // namespace cadrelle::test
