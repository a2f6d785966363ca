#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <QString>

#include "window/file_types.h"

namespace cadrelle {

// The one place where a path shown by the window becomes a path of the files...
inline std::filesystem::path pathOf(const QString& text)
{
    return text.toStdU16String();
}

// ...and where a path of the files becomes a text the window shows.
inline QString pathText(const std::filesystem::path& path)
{
    return QString::fromStdU16String(path.u16string());
}

// A dialog that picks a file to read, or one to write: a save dialog's
// button says Save, it gives a name typed without an extension that of the
// chosen file type, and it asks before an existing file is replaced.
enum class DialogPurpose { Open, Save };

// What the window keeps of one of its file dialogs between showings.
struct OpenFileDialog {
    std::vector<FileType> fileTypes; // the first is selected on opening
    std::string initialDir;          // as the game records it, Windows style; empty: the current folder
    QString fileName;                // full path of the last confirmed choice
    QString title = {};              // empty: the dialog's own, "Open" or "Save As"
    DialogPurpose purpose = DialogPurpose::Open;
};

// The answers to the question before unsaved changes would be lost.
enum class SaveChoice { Save, DontSave, Cancel };

// The modal parts the window's handlers use, apart so that tests can script them.
class UserDialogs {
public:
    virtual ~UserDialogs() = default;

    // Shows the dialog; on confirmation stores the chosen path in dialog.fileName.
    virtual bool execute(OpenFileDialog& dialog) = 0;
    // The program's own messages; returns once the user has closed the box.
    virtual void showNotice(const QString& text) = 0;
    // A question with the buttons Yes and No; true for Yes.
    virtual bool ask(const QString& question) = 0;
    // A question with the buttons Save (the default), Don't Save and Cancel
    // (Escape, and the box's close button).
    virtual SaveChoice askToSave(const QString& question) = 0;
    // An error that a handler let through; text is shown as given.
    virtual void showError(const QString& text) = 0;
};

} // namespace cadrelle
