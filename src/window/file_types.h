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

    // What a save dialog adds to a name typed without an extension while
    // this type is chosen: "json" for the mask "*.json"; none for a mask of
    // several patterns, of a whole name or with a wildcard after the dot.
    QString defaultExtension() const;

    friend bool operator==(const FileType&, const FileType&) = default;
};

// The file types of diag1 and diag2; the first is selected on opening.
std::vector<FileType> animDataTypes();
std::vector<FileType> tileDataTypes();
// The file types of the dialogs that pick an animation patch.
std::vector<FileType> patchTypes();

} // namespace cadrelle
