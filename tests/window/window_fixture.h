#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

#include "fixture_files.h"
#include "qstring_printer.h"
#include "scripted_dialogs.h"
#include "support/temp_dir.h"
#include "window/tform1.h"

namespace cadrelle::test {

// The control of that object name within the widget; a test that names a
// control the widget lacks fails on it here.
template <typename Control>
Control* controlIn(const QWidget& widget, const char* name)
{
    auto* found = widget.findChild<Control*>(QString::fromLatin1(name));
    if (found == nullptr)
        throw std::runtime_error(std::string("no control ") + name + " in " + widget.metaObject()->className());
    return found;
}

// A shown main window over scripted dialogs and a table of the test's own,
// with no game folder recorded. Everything the helpers do, they do as the
// user would: by mouse and keyboard.
class WindowTest : public ::testing::Test {
protected:
    // The preview's frames are moved on by tickers of that source.
    explicit WindowTest(FrameTickerSource previewTickers = makeFrameTimer);

    template <typename Control>
    Control* control(const char* name) const
    {
        return controlIn<Control>(*window, name);
    }
    QLineEdit* field(const char* name) const { return control<QLineEdit>(name); }
    QPushButton* button(const char* name) const { return control<QPushButton>(name); }
    QTableView* items() const { return control<QTableView>("Items"); }
    QListWidget* frames() const { return control<QListWidget>("Frames"); }

    void click(QWidget* widget);
    void type(QLineEdit* field, const QString& text);
    // Replaces the text by pasting it, which lets in what typing cannot:
    // any character, control characters included.
    void paste(QLineEdit* field, const QString& text);
    void chooseAnimData(const std::string& path);
    void chooseTileData(const std::string& path);
    // Writes the files, picks them (tiledata.mul only when given) and loads.
    void loadFiles(const Bytes& animData, const Bytes* tileData = nullptr);
    void selectEntry(int entry);
    void selectFrame(int line);
    // The main window's Undo, found by its key; Ctrl+Z and Ctrl+Y pressed in
    // the entry list, with the main window active.
    QAction* undoAction() const;
    void undo() { pressInEntryList(Qt::Key_Z); }
    void redo() { pressInEntryList(Qt::Key_Y); }
    // Opens the context menu of the list (Items unless told) by the Menu key
    // and chooses the command whose text begins with text, by the arrow keys
    // and Enter.
    void chooseListCommand(const QString& text) { chooseListCommand(items(), text); }
    void chooseListCommand(QAbstractItemView* list, const QString& text);

    void pressInEntryList(Qt::Key keyWithCtrl);

    int selectedEntryLine() const;
    QString entryLine(int line) const;
    QStringList frameLines() const;
    QColor background(const char* name) const;

    TempDir dir;
    const std::string animDataPath = dir.file("animdata.mul");
    const std::string tileDataPath = dir.file("tiledata.mul");
    AnimTable table;
    ScriptedDialogs dialogs;
    std::unique_ptr<TForm1> window;
};

} // namespace cadrelle::test
