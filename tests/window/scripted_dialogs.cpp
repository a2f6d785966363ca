#include "scripted_dialogs.h"

#include <gtest/gtest.h>

namespace cadrelle::test {

bool ScriptedDialogs::execute(OpenFileDialog& dialog)
{
    opened.push_back(dialog);
    if (choices_.empty()) {
        ADD_FAILURE() << "a file dialog opened that the test did not script";
        return false;
    }
    const std::optional<QString> choice = choices_.front();
    choices_.pop_front();
    if (!choice)
        return false;
    dialog.fileName = *choice;
    return true;
}

bool ScriptedDialogs::ask(const QString& question)
{
    questions.push_back(question);
    if (answers_.empty()) {
        ADD_FAILURE() << "a question was asked that the test did not script: " << question.toStdString();
        return false;
    }
    const bool yes = answers_.front();
    answers_.pop_front();
    return yes;
}

SaveChoice ScriptedDialogs::askToSave(const QString& question)
{
    questions.push_back(question);
    if (saveChoices_.empty() && everySave_)
        return *everySave_;
    if (saveChoices_.empty()) {
        ADD_FAILURE() << "a question to save was asked that the test did not script: " << question.toStdString();
        return SaveChoice::Cancel;
    }
    const SaveChoice choice = saveChoices_.front();
    saveChoices_.pop_front();
    return choice;
}

} // namespace cadrelle::test
