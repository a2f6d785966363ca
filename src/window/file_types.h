#pragma once

#include <vector>

#include <QString>

namespace cadrelle {

// One file type of an open-file dialog, as the window stores it: the text of
// the dialog's type list and the mask of the names it shows, Windows style
// ("*.mul", several masks separated by ';').
struct FileType {
    QString description;
    QString mask;

    friend bool operator==(const FileType&, const FileType&) = default;
};

// The file types of diag1 and diag2; the first is selected on opening.
std::vector<FileType> animDataTypes();
std::vector<FileType> tileDataTypes();
// The file types of the dialogs that pick an animation patch.
std::vector<FileType> patchTypes();

} // namespace cadrelle
