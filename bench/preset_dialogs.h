#pragma once

#include <deque>

#include <QString>

#include "window/user_dialogs.h"

namespace cadrelle::bench {

// Dialogs that need nobody: each open-file dialog confirms the next queued
// path (or cancels when none is left), and boxes are counted, not shown;
// every question is answered Yes, and the question to save Don't Save.
class PresetDialogs final : public UserDialogs {
public:
    void chooseNext(const QString& path) { choices_.push_back(path); }

    bool execute(OpenFileDialog& dialog) override;
    void showNotice(const QString&) override { ++boxes; }
    void showError(const QString&) override { ++boxes; }
    bool ask(const QString&) override
    {
        ++boxes;
        return true;
    }
    SaveChoice askToSave(const QString&) override
    {
        ++boxes;
        return SaveChoice::DontSave;
    }

    int boxes = 0;

private:
    std::deque<QString> choices_;
};

} // namespace cadrelle::bench
