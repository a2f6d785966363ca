#pragma once

#include "window/user_dialogs.h"

namespace cadrelle {

// The real dialogs: Qt's file dialog and message boxes, all modal.
class QtUserDialogs final : public UserDialogs {
public:
    bool execute(OpenFileDialog& dialog) override;
    void showNotice(const QString& text) override;
    void showError(const QString& text) override;
};

} // namespace cadrelle
