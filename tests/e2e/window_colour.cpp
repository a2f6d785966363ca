// Prints which of the given colours covers at least MIN_PIXELS of a shown
// window's pixels, or "none"; the last such colour when several do. Reads the
// window straight from the X server, in milliseconds where a screenshot tool
// takes most of a second on a busy machine, so that a test can sample an
// animation faster than it plays.
// Usage: window_colour WINDOW MIN_PIXELS #RRGGBB...
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

namespace {

using DisplayPtr = std::unique_ptr<Display, decltype(&XCloseDisplay)>;
// XDestroyImage is a macro, so it cannot be named as a deleter itself.
struct ImageDeleter {
    void operator()(XImage* image) const { XDestroyImage(image); }
};
using ImagePtr = std::unique_ptr<XImage, ImageDeleter>;

unsigned long rgbOf(const char* hex)
{
    return std::strtoul(hex + 1, nullptr, 16);
}

// The window's pixels as 0xRRGGBB, counted; a 24-bit TrueColor screen, as Xvfb's.
std::map<unsigned long, long> countPixels(Display* display, Window window)
{
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) == 0)
        return {};
    const ImagePtr image(XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap));
    std::map<unsigned long, long> counts;
    if (!image)
        return counts;
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x)
            ++counts[XGetPixel(image.get(), x, y) & 0xFFFFFF];
    return counts;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s WINDOW MIN_PIXELS #RRGGBB...\n", argv[0]);
        return 2;
    }
    const DisplayPtr display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display) {
        std::fprintf(stderr, "window_colour: cannot open the display\n");
        return 1;
    }
    const std::map<unsigned long, long> counts = countPixels(display.get(), std::strtoul(argv[1], nullptr, 0));
    const long minPixels = std::strtol(argv[2], nullptr, 10);
    std::string found = "none";
    for (int i = 3; i < argc; ++i) {
        const auto count = counts.find(rgbOf(argv[i]));
        if (count != counts.end() && count->second >= minPixels)
            found = argv[i];
    }
    std::printf("%s\n", found.c_str());
    return 0;
}
