#include "platform/system_reason_win.h"

#include <algorithm>

namespace cadrelle::detail {

std::string utf8Of(std::wstring_view text)
{
    const int size = static_cast<int>(text.size());
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(std::max(length, 0)), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, utf8.data(), length, nullptr, nullptr);
    return utf8;
}

std::string systemReason(DWORD error)
{
    wchar_t* text = nullptr;
    const DWORD length =
        ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                         nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string reason = length > 0 ? utf8Of(std::wstring_view(text, length)) : "system error " + std::to_string(error);
    ::LocalFree(text);
    // System texts end in a full stop and a line break.
    while (!reason.empty() && std::string_view(" .\r\n").find(reason.back()) != std::string_view::npos)
        reason.pop_back();
    return reason;
}

} // namespace cadrelle::detail
