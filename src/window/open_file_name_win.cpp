#include "window/open_file_name_win.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/game_folder_record.h"

namespace cadrelle {
namespace {

// A last file whose folder is gone keeps its name, in the initial folder, as
// the dialog elsewhere does: the system's may refuse a starting name whose
// folder does not exist.
std::wstring startName(const QString& lastPath)
{
    const std::filesystem::path last(lastPath.toStdWString());
    std::error_code error;
    if (last.empty() || std::filesystem::is_directory(last.parent_path(), error))
        return last.wstring();
    return last.filename().wstring();
}

} // namespace

std::wstring openFileFilter(const std::vector<FileType>& types)
{
    std::wstring filter;
    for (const FileType& type : types) {
        filter += type.description.toStdWString() + L'\0';
        filter += type.mask.toStdWString() + L'\0';
    }
    return filter + L'\0';
}

// The system's dialog reopens at the last confirmed file when it is handed
// its full path as the starting name: its folder, the name filled in.
// Without one it starts in the initial folder, or, with none recorded, where
// the system's default puts it. A save dialog asks before it replaces a file,
// and gives a name typed without an extension that of the chosen type: the
// system takes it from the type's mask once it is handed any default.
OpenFileNameRequest::OpenFileNameRequest(const OpenFileDialog& dialog, HWND owner)
    : filter_(openFileFilter(dialog.fileTypes)), initialDir_(localFolderOf(dialog.initialDir).wstring()),
      title_(dialog.title.toStdWString()),
      defaultExtension_(dialog.fileTypes.empty() ? std::wstring()
                                                 : dialog.fileTypes.front().defaultExtension().toStdWString()),
      path_(PathRoom, L'\0')
{
    const std::wstring start = startName(dialog.fileName);
    std::copy_n(start.begin(), std::min<std::size_t>(start.size(), PathRoom - 1), path_.begin());

    settings_.lStructSize = sizeof settings_;
    settings_.hwndOwner = owner;
    settings_.lpstrFilter = filter_.c_str();
    settings_.nFilterIndex = 1;
    settings_.lpstrFile = path_.data();
    settings_.nMaxFile = PathRoom;
    settings_.lpstrInitialDir = initialDir_.empty() ? nullptr : initialDir_.c_str();
    settings_.lpstrTitle = title_.empty() ? nullptr : title_.c_str();
    // No OFN_FILEMUSTEXIST or OFN_PATHMUSTEXIST: any typed name is taken.
    settings_.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING;
    if (dialog.purpose == DialogPurpose::Save) {
        settings_.Flags |= OFN_OVERWRITEPROMPT;
        settings_.lpstrDefExt = defaultExtension_.empty() ? nullptr : defaultExtension_.c_str();
    }
}

QString OpenFileNameRequest::chosenPath() const
{
    return QString::fromWCharArray(path_.data());
}

} // namespace cadrelle
