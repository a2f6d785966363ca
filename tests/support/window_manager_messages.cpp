#include "window_manager_messages.h"

#include <poll.h>

namespace cadrelle::test {
namespace {

void sendProtocolMessage(Display* display, Window window, const char* protocol)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, protocol, False));
    event.xclient.data.l[1] = CurrentTime;
    event.xclient.data.l[2] = static_cast<long>(window);
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

bool isPingAnswer(const XEvent& event, Display* display, Window window)
{
    return event.type == ClientMessage &&
           event.xclient.data.l[0] == static_cast<long>(XInternAtom(display, "_NET_WM_PING", False)) &&
           event.xclient.data.l[2] == static_cast<long>(window);
}

} // namespace

void askToClose(Display* display, Window window)
{
    sendProtocolMessage(display, window, "WM_DELETE_WINDOW");
}

bool ping(Display* display, Window window, std::chrono::milliseconds timeout)
{
    sendProtocolMessage(display, window, "_NET_WM_PING");
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (isPingAnswer(event, display, window))
                return true;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 10);
    }
    return false;
}

} // namespace cadrelle::test
