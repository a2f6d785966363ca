// Sends a client window the messages a window manager would, for a test that
// runs on a bare X server:
//   wm_message close WINDOW   asks the window to close, as its close button does
//   wm_message settle WINDOW  returns once the client has answered three pings,
//                             so the input sent before has been handled and painted
#include <X11/Xlib.h>

#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

using DisplayPtr = std::unique_ptr<Display, decltype(&XCloseDisplay)>;

constexpr auto PingTimeout = std::chrono::seconds(10);
constexpr int SettlePings = 3;

void sendProtocolMessage(Display* display, Window window, const char* protocol, Window about)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, protocol, False));
    event.xclient.data.l[1] = CurrentTime;
    event.xclient.data.l[2] = static_cast<long>(about);
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

bool isPingAnswer(const XEvent& event, Display* display, Window window)
{
    return event.type == ClientMessage &&
           event.xclient.data.l[0] == static_cast<long>(XInternAtom(display, "_NET_WM_PING", False)) &&
           event.xclient.data.l[2] == static_cast<long>(window);
}

// The client answers a ping by sending it on to the root window.
bool ping(Display* display, Window window)
{
    sendProtocolMessage(display, window, "_NET_WM_PING", window);
    const auto deadline = std::chrono::steady_clock::now() + PingTimeout;
    while (std::chrono::steady_clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (isPingAnswer(event, display, window))
                return true;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 100);
    }
    return false;
}

bool settle(Display* display, Window window)
{
    XSelectInput(display, DefaultRootWindow(display), StructureNotifyMask);
    for (int i = 0; i < SettlePings; ++i)
        if (!ping(display, window))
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
        sendProtocolMessage(display.get(), window, "WM_DELETE_WINDOW", None);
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
