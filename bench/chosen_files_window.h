#pragma once

#include <memory>
#include <string>

#include <QImage>
#include <QSize>

#include "data/anim_table.h"
#include "preset_dialogs.h"
#include "window/tform1.h"

class QAction;
class QKeySequence;
class QMenu;

namespace cadrelle::bench {

// Shows the window and waits until the window system has mapped it.
void showAndWaitUntilExposed(QWidget& window);

// The least that any new window costs: a bare top-level window of the size
// given, shown, mapped by the window system, and painted once with the
// picture zoomed to fill it.
std::unique_ptr<QWidget> showBareWindow(QSize size, const QImage& picture);

// The editor's window, shown, with both game files chosen by clicks on their
// fields, as a user would, and no game folder recorded. Needs a QApplication.
class ChosenFilesWindow {
public:
    ChosenFilesWindow(const std::string& animData, const std::string& tileData);

    void clickLoad();
    int entryLines() const;
    // Paints the whole window now, as the event loop would after a Load.
    void paint();
    // Delivers what the last step left pending and paints what it changed, as
    // the event loop does before the user takes the next step.
    void settle();

    // Clicks the entry's line, and opens the preview on it with Ctrl+P.
    void selectEntry(int entry);
    void openPreview();
    // Ctrl+Z, as its action gets it from the shortcut map.
    void pressUndo();
    // The preview window, once opened; painted now as the event loop would,
    // once the window system has shown it.
    QWidget& preview();
    void paintPreview();
    // Types the hue into the preview's Hue box.
    void setPreviewHue(int hue);

    // The chosen entry's FrameCount typed, and the left Change clicked.
    void typeFrameCount(const QString& count);
    void clickChange();
    // Ctrl+E on the chosen entry, with the Edit animation dialog painted; the
    // line put into its Frames field; its Apply clicked; the dialog closed.
    void openEditAnimation();
    void typeFrames(const QString& line);
    void clickApply();
    void closeEditAnimation();

    // Ctrl+F, and the text put into the Find box's field.
    void openFind(const QString& text);
    // Presses the Find box's Find Next; returns how many boxes were shown so far.
    int clickFindNext();
    // Opens the entry list's menu by its key and closes it again.
    QMenu& openListMenu();
    // Chooses the compare command in the entry list's menu, opened by its
    // key, and the other file in the command's dialog.
    void openCompare(const std::string& otherAnimData);
    // The compare window, once opened; painted now, once shown.
    QWidget& compareWindow();
    void paintCompare();
    void clickCompareButton(const char* name);
    // Chooses Check animations in the entry list's menu; the check window,
    // once opened, painted now, once shown.
    void openCheck();
    QWidget& checkWindow();
    void paintCheck();

private:
    QAction& windowCommand(const QKeySequence& key);
    QAction& listCommand(const QString& text);

    AnimTable table_;
    PresetDialogs dialogs_;
    TForm1 window_;
};

} // namespace cadrelle::bench
