#pragma once

#include <QString>

#include "window/user_dialogs.h"

class QMessageBox;

namespace cadrelle {

// The dialogs that the user sees and answers, all modal: Qt's message boxes,
// and the open-file dialog, which on Windows is the system's
// (screen_dialogs_win.cpp) and elsewhere our own (screen_dialogs_posix.cpp).
class ScreenDialogs final : public UserDialogs {
public:
    bool execute(OpenFileDialog& dialog) override;
    void showNotice(const QString& text) override;
    bool ask(const QString& question) override;
    SaveChoice askToSave(const QString& question) override;
    void showError(const QString& text) override;
};

// The notice box: the program's own messages, no icon.
void setUpNoticeBox(QMessageBox& box, const QString& text);
// The error box: an error that ended a handler, with the stop icon.
void setUpErrorBox(QMessageBox& box, const QString& text);
// The question: Yes and No, No the default, so that Enter alone changes nothing.
void setUpQuestionBox(QMessageBox& box, const QString& question);

} // namespace cadrelle
