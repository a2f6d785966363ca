#include "window/screen_dialogs.h"

#include <string>

#include <windows.h>

#include <QApplication>
#include <QWidget>

#include "window/open_file_name_win.h"

namespace cadrelle {
namespace {

// The system's open-file dialog may move the process's current folder to the
// folder of the chosen file: OFN_NOCHANGEDIR is documented as ineffective for
// an Open dialog. It is put back. The program opens files by full paths only
// and gains nothing from the move; with no game folder recorded, the dialog
// starts in the current folder when that holds files of its type, which is
// to stay the folder the program was started in; and a current folder is
// held open, so the user could not remove or rename the folder last picked
// from while the program runs.
class KeptCurrentFolder {
public:
    KeptCurrentFolder() : folder_(GetCurrentDirectoryW(0, nullptr), L'\0')
    {
        folder_.resize(GetCurrentDirectoryW(static_cast<DWORD>(folder_.size()), folder_.data()));
    }
    ~KeptCurrentFolder()
    {
        if (!folder_.empty())
            SetCurrentDirectoryW(folder_.c_str());
    }
    KeptCurrentFolder(const KeptCurrentFolder&) = delete;
    KeptCurrentFolder& operator=(const KeptCurrentFolder&) = delete;

private:
    std::wstring folder_;
};

// The dialog is modal to the active window, which the system disables while it is open.
HWND ownerWindow()
{
    const QWidget* active = QApplication::activeWindow();
    return active == nullptr ? nullptr : reinterpret_cast<HWND>(active->winId());
}

} // namespace

// The system's own dialog, not Qt's: QFileDialog keeps its history in the
// registry (HKCU\Software\QtProject), and the program keeps nothing.
bool ScreenDialogs::execute(OpenFileDialog& dialog)
{
    OpenFileNameRequest request(dialog, ownerWindow());
    const KeptCurrentFolder keptFolder;
    const bool saving = dialog.purpose == DialogPurpose::Save;
    if (!(saving ? GetSaveFileNameW(&request.settings()) : GetOpenFileNameW(&request.settings())))
        return false;
    dialog.fileName = request.chosenPath();
    return true;
}

} // namespace cadrelle
