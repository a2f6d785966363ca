#pragma once

#include <string>
#include <vector>

// windows.h first: commdlg.h needs its types.
#include <windows.h>

#include <commdlg.h>

#include <QString>

#include "window/user_dialogs.h"

namespace cadrelle {

// The filter text of the system's open-file dialog: each type's description
// and mask, each ended by a zero, and one more zero after the last.
std::wstring openFileFilter(const std::vector<FileType>& types);

// Everything the system's open-file or save dialog is handed for one showing
// of a dialog, with the buffer that it writes the chosen path into.
class OpenFileNameRequest {
public:
    // The room for a chosen path: the longest that Windows takes.
    static constexpr DWORD PathRoom = 32768;

    OpenFileNameRequest(const OpenFileDialog& dialog, HWND owner);
    OpenFileNameRequest(const OpenFileNameRequest&) = delete;
    OpenFileNameRequest& operator=(const OpenFileNameRequest&) = delete;

    OPENFILENAMEW& settings() { return settings_; }
    // The full path that the dialog wrote back on confirmation.
    QString chosenPath() const;

private:
    std::wstring filter_;
    std::wstring initialDir_;
    std::wstring title_;
    std::wstring defaultExtension_;
    std::vector<wchar_t> path_;
    OPENFILENAMEW settings_{};
};

} // namespace cadrelle
