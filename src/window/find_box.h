#pragma once

#include <QDialog>

#include "window/entry_search.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace cadrelle {

// The Find box, as Notepad has it: not modal, above the main window and
// beside it, made the first time it is asked for and only hidden when
// closed, so that it keeps what was typed and chosen. Escape and Cancel
// close it.
class FindBox : public QDialog {
    Q_OBJECT
public:
    explicit FindBox(QWidget* mainWindow);

    // Shows the box, or brings it forward, with its text selected and the focus in it.
    void showForTyping();
    // What the box is set to look for now.
    FindRequest request() const;

signals:
    void findNextClicked();

private:
    void enableFindNext();

    QLineEdit* text_;
    QCheckBox* matchCase_;
    QCheckBox* animatedOnly_;
    QRadioButton* up_;
    QRadioButton* down_;
    QPushButton* findNext_;
};

} // namespace cadrelle
