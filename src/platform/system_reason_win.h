#pragma once

#include "platform/unique_handle_win.h"

#include <string>
#include <string_view>

namespace cadrelle::detail {

// UTF-16 text as UTF-8, the encoding of every message.
std::string utf8Of(std::wstring_view text);

// The system's text for an error code of GetLastError(), without its full stop.
std::string systemReason(DWORD error);

} // namespace cadrelle::detail
