#pragma once

#include <string>
#include <vector>

#include <QDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>

#include "window/file_types.h"
#include "window/user_dialogs.h"

class QComboBox;
class QFileInfo;
class QLineEdit;
class QListView;
class QToolButton;

namespace cadrelle {

// The folder the dialog opens in for an initial folder as the game records
// it: the game's Windows folder looked up in the Wine prefix; the current
// folder for an empty one.
QString dialogStartFolder(const std::string& initialDir);

// The open-file dialog, made of Qt's widgets rather than QFileDialog.
// QFileDialog reads its history, last folder and view from Qt's settings
// when it is made and writes them back when it is destroyed, whatever its
// options: QSettings(UserScope, "QtProject") is always the native format, a
// QtProject.conf on Linux and the registry on Windows, and no setting of the
// program moves or stops it. This dialog keeps nothing beyond its own life.
//
// Any name is accepted, whether or not the file exists; a name that is a
// folder opens that folder instead, and one with a wildcard ('*' or '?')
// shows its folder's files that it matches. Spaces after the name are dropped.
// A save dialog gives a name without an extension that of the chosen type,
// and asks before it confirms a file that exists.
class FileChoiceDialog : public QDialog {
    Q_OBJECT
public:
    // The list shows the files that the selected type matches, the first at the start.
    explicit FileChoiceDialog(const std::vector<FileType>& types, DialogPurpose purpose = DialogPurpose::Open,
                              QWidget* parent = nullptr);

    // Shows folder, and fileName in the name field, selected.
    void start(const QString& folder, const QString& fileName);
    // The full path of the confirmed file, in the system's separators.
    QString chosenPath() const { return chosen_; }

    void accept() override;

private:
    void layOut();
    void connectControls();
    void showFolder(const QString& folder);
    void showType(int type);
    void showPattern(const QFileInfo& typed);
    void showChosenFile(const QModelIndex& index);
    void goUp();
    bool openFolderOfList();
    QString withDefaultExtension(const QString& path) const;
    bool replaceConfirmed(const QString& path);

    // The provider before the model: the model's thread asks it for icons
    // until the model is gone.
    QFileIconProvider icons_;
    QFileSystemModel files_;
    QComboBox* lookIn_;
    QToolButton* up_;
    QListView* list_;
    QLineEdit* name_;
    QComboBox* types_;
    std::vector<FileType> fileTypes_;
    DialogPurpose purpose_;
    QString folder_;
    QString chosen_;
};

} // namespace cadrelle
