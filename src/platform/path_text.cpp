#include "platform/path_text.h"

namespace cadrelle {

std::string folderPartOfPath(std::string_view path)
{
    const auto last = path.find_last_of("\\:");
    if (last == std::string_view::npos)
        return {};
    const bool separatesAName = path[last] == '\\' && last > 0 && path[last - 1] != '\\' && path[last - 1] != ':';
    // A root ("C:\", "\") or the first half of a doubled backslash stays with the folder.
    return std::string(path.substr(0, separatesAName ? last : last + 1));
}

std::string dialogInitialDir(std::string_view folder)
{
    if (folder.size() > 1 && folder.ends_with('\\') && folder[folder.size() - 2] != ':')
        folder.remove_suffix(1);
    return std::string(folder);
}

std::string utf8Text(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

std::filesystem::path pathOfUtf8Text(std::string_view text)
{
    return std::u8string(text.begin(), text.end());
}

} // namespace cadrelle
