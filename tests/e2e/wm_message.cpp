// Sends a client window the messages a window manager would, for a test that
// runs on a bare X server:
//   wm_message close WINDOW   asks the window to close, as its close button does
//   wm_message settle WINDOW  returns once the client has answered three pings,
//                             so the input sent before has been handled and painted
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "support/window_manager_messages.h"

namespace {

using DisplayPtr = std::unique_ptr<Display, decltype(&XCloseDisplay)>;

constexpr auto PingTimeout = std::chrono::seconds(10);
constexpr int SettlePings = 3;

bool settle(Display* display, Window window)
{
    XSelectInput(display, DefaultRootWindow(display), StructureNotifyMask);
    for (int i = 0; i < SettlePings; ++i)
        if (!cadrelle::test::ping(display, window, PingTimeout))
            return false;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s close|settle WINDOW\n", argv[0]);
        return 2;
    }
    const DisplayPtr display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display) {
        std::fprintf(stderr, "wm_message: cannot open the display\n");
        return 1;
    }
    const Window window = std::strtoul(argv[2], nullptr, 0);
    if (std::strcmp(argv[1], "close") == 0) {
        cadrelle::test::askToClose(display.get(), window);
        return 0;
    }
    if (std::strcmp(argv[1], "settle") == 0) {
        if (settle(display.get(), window))
            return 0;
        std::fprintf(stderr, "wm_message: the window did not answer\n");
        return 1;
    }
    std::fprintf(stderr, "wm_message: unknown message %s\n", argv[1]);
    return 2;
}
