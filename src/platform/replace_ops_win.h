#pragma once

#include "platform/unique_handle_win.h"

namespace cadrelle::detail {

// The calls that put a saved file in its place. Tests swap in failing ones to
// show what each failure leaves behind.
struct WinReplaceOps {
    BOOL(WINAPI* replaceFile)
    (LPCWSTR replaced, LPCWSTR replacement, LPCWSTR backup, DWORD flags, LPVOID exclude, LPVOID reserved);
    BOOL(WINAPI* moveFile)(LPCWSTR from, LPCWSTR to, DWORD flags);
};

WinReplaceOps& winReplaceOps();

} // namespace cadrelle::detail
