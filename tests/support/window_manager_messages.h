#pragma once

#include <X11/Xlib.h>

#include <chrono>

namespace cadrelle::test {

// What a window manager sends a client's top-level window, for programs that
// drive windows on a bare X server.

// Asks the window to close, as its close button does.
void askToClose(Display* display, Window window);

// Whether the client answered a ping within the timeout: it has read every
// event that reached it before. The display's root window must have
// StructureNotifyMask selected, since the answer goes there.
bool ping(Display* display, Window window, std::chrono::milliseconds timeout);

} // namespace cadrelle::test
