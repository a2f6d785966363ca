#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "window/user_dialogs.h"

namespace cadrelle::test {

// Dialogs that a test scripts: each file dialog takes the next queued choice,
// and every box text is recorded instead of shown.
class ScriptedDialogs final : public UserDialogs {
public:
    void chooseNext(const QString& path) { choices_.emplace_back(path); }
    void cancelNext() { choices_.emplace_back(std::nullopt); }

    bool execute(OpenFileDialog& dialog) override;
    void showNotice(const QString& text) override { notices.push_back(text); }
    // Each question takes the next queued answer; an unscripted one fails the test.
    void answerNext(bool yes) { answers_.push_back(yes); }
    bool ask(const QString& question) override;
    void answerSaveNext(SaveChoice choice) { saveChoices_.push_back(choice); }
    // For tests that load again on purpose: every question to save that no
    // queued answer meets gets this one.
    void answerEverySave(SaveChoice choice) { everySave_ = choice; }
    SaveChoice askToSave(const QString& question) override;
    void showError(const QString& text) override { errors.push_back(text); }

    std::vector<OpenFileDialog> opened; // each dialog as it was when shown
    std::vector<QString> notices;
    std::vector<QString> questions;
    std::vector<QString> errors;

private:
    std::deque<std::optional<QString>> choices_;
    std::deque<bool> answers_;
    std::deque<SaveChoice> saveChoices_;
    std::optional<SaveChoice> everySave_;
};

} // namespace cadrelle::test
