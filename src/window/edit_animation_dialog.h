#pragma once

#include <optional>

#include <QDialog>

#include "window/user_dialogs.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace cadrelle {

class AnimDocument;
struct EditedEntry;

// "Edit animation - 0E31 brazier": an entry's frames typed as one line of
// the frame notation, with its interval and start delay. A line under the
// fields says what the text plays, or what is wrong with it, and a note
// says when non-zero values past the old count would be dropped. OK and
// Apply each make the change one step of the document's history; OK then
// closes, Apply keeps the dialog open. Modal to the main window, so that
// the entry changes only here while it is open.
class EditAnimationDialog : public QDialog {
    Q_OBJECT
public:
    // entry lies below the table's entry count.
    EditAnimationDialog(QWidget* mainWindow, AnimDocument& document, UserDialogs& dialogs, int entry);

private:
    // The edit as typed, or the reason why the text is none.
    struct Typed;

    void layOut(QPushButton* cancel);
    void connectControls(QPushButton* cancel);
    Typed typed() const;
    void showWhatTypedMeans();
    void okClicked();
    void applyClicked();
    void everyFrameItemClicked();
    // The entry with the typed edit, once it is valid.
    std::optional<EditedEntry> editedEntry() const;
    bool applyTyped();

    AnimDocument& document_;
    UserDialogs& dialogs_;
    int entry_;
    QLineEdit* frames_;
    QLineEdit* interval_;
    QLineEdit* startDelay_;
    QLabel* meaning_;
    QLabel* droppedNote_;
    QPushButton* ok_;
    QPushButton* apply_;
    QPushButton* everyFrameItem_;
};

} // namespace cadrelle
