/*
 * Draws small ARGB item pictures whose shapes depend on step out of steps, so that frame after
 * frame of them moves, and builds named colour ramps for hues. A private Canvas owns one
 * ArtPicture, drops any write that falls outside it, and hands the picture over with take. Each
 * drawing function makes a canvas, paints its shapes in order so that later ones cover earlier
 * ones, and then takes the result. share turns a step into a fraction from 0 to 1, which sets the
 * flame's height.
 */
#include "scripts/sample_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cadrelle::samples {
namespace {

constexpr std::uint32_t Grey = 0xFF808080;
constexpr std::uint32_t LightGrey = 0xFFF8F8F8;
constexpr std::uint32_t MiddleGrey = 0xFFB0B0B0;
constexpr std::uint32_t DarkGrey = 0xFF585858;
constexpr std::uint32_t Brown = 0xFF805020;
constexpr std::uint32_t DarkBrown = 0xFF503010;
constexpr std::uint32_t Yellow = 0xFFF8F800;
constexpr std::uint32_t Orange = 0xFFF88000;
constexpr std::uint32_t Red = 0xFFC82000;
constexpr std::uint32_t Blue = 0xFF2040C8;
constexpr std::uint32_t DimGlass = 0xFF405058;

class Canvas {
public:
    Canvas(int width, int height) : picture_{width, height, std::vector<std::uint32_t>(std::size_t(width) * height)} {}

    void put(int x, int y, std::uint32_t argb)
    {
        // Writes outside the picture are dropped, so callers can draw shapes that run past an edge
        // without clipping them first.
        if (x >= 0 && y >= 0 && x < picture_.width && y < picture_.height)
            picture_.pixels[std::size_t(y) * picture_.width + x] = argb;
    }
    void fill(int left, int top, int width, int height, std::uint32_t argb)
    {
        for (int y = top; y < top + height; ++y)
            for (int x = left; x < left + width; ++x)
                put(x, y, argb);
    }
    // Moves the picture out of the canvas, so it must be the last call, after all drawing.
    ArtPicture take() { return std::move(picture_); }

private:
    ArtPicture picture_;
};

double share(int step, int steps)
{
    // Gives the fraction of the way through: step 0 of 5 gives 0, step 2 gives 0.5 and step 4
    // gives 1. One step, or none, gives 1, and this also keeps the division from dividing by zero.
    return steps > 1 ? double(step) / (steps - 1) : 1.0;
}

struct FlameColours {
    std::uint32_t bowl;
    std::uint32_t core;
    std::uint32_t middle;
    std::uint32_t edge;
};

// A fire in a bowl whose flame grows with the step.
ArtPicture drawnFlame(int step, int steps, const FlameColours& colours)
{
    Canvas canvas(24, 48);
    canvas.fill(2, 42, 20, 6, colours.bowl);
    // The flame is 12 rows tall at the first step and 40 at the last. For example, step 2 of 5
    // gives 12 + lround(28 × 0.5) = 26 rows.
    const int height = 12 + static_cast<int>(std::lround(28 * share(step, steps)));
    for (int row = 0; row < height; ++row) {
        const double fromBase = double(row) / height;
        // The half-width follows a sine over the flame's height. At the base the angle is 0.9π +
        // 0.3, close to π, so half is 0. It rises to 9 a little above mid-height, where fromBase
        // is about 0.55, and falls to about 3 at the top, where the angle nears 0.3.
        const int half = static_cast<int>(std::lround(9 * std::sin(std::numbers::pi * (1 - fromBase) * 0.9 + 0.3)));
        for (int dx = -half; dx <= half; ++dx) {
            const int edge = half - std::abs(dx);
            // The colour depends on how far a pixel is from the flame's side. More than 4 pixels
            // in is core, 2 to 4 is middle, and the outer two are edge. In a row with half 3, dx
            // ±3 and ±2 get edge, while ±1 and 0 get middle.
            const std::uint32_t colour = edge > 4 ? colours.core : edge > 1 ? colours.middle : colours.edge;
            // The flame is centred on column 12 and grows upward from row 41, just above the bowl
            // that fills rows 42 to 47.
            canvas.put(12 + dx, 41 - row, colour);
        }
    }
    return canvas.take();
}

// A hue's 32 colours from black through the colour to white.
Hue ramp(const char* name, int red, int green, int blue)
{
    Hue hue;
    for (int level = 0; level < HueColourCount; ++level) {
        // light runs from 0 at the first level to 1 at the last. Below 0.6, each channel scales up
        // from black to the full colour. From 0.6 on, it blends toward 255, so a red channel of
        // 230 is 230 at light 0.6 and 255 at light 1.
        const double light = double(level) / (HueColourCount - 1);
        const auto channel = [light](int full) {
            const double value = light < 0.6 ? full * light / 0.6 : full + (255 - full) * (light - 0.6) / 0.4;
            return static_cast<std::uint32_t>(std::lround(value));
        };
        // The top byte is alpha, set opaque, followed by red, green and blue, one byte each.
        hue.colours[static_cast<std::size_t>(level)] =
            0xFF000000u | channel(red) << 16 | channel(green) << 8 | channel(blue);
    }
    // The whole ramp serves as the table, from the first level to the last.
    hue.tableStart = 0;
    hue.tableEnd = HueColourCount - 1;
    hue.name = name;
    return hue;
}

} // namespace

ArtPicture flame(int step, int steps)
{
    return drawnFlame(step, steps, {Grey, Yellow, Orange, Red});
}

ArtPicture greyFlame(int step, int steps)
{
    return drawnFlame(step, steps, {DarkGrey, LightGrey, MiddleGrey, Grey});
}

std::vector<Hue> hues()
{
    return {ramp("ember red", 230, 40, 20), ramp("frost blue", 40, 110, 240), ramp("emerald", 30, 200, 80),
            ramp("amethyst", 160, 60, 220), ramp("old gold", 220, 170, 40),   ramp("ash", 128, 128, 128)};
}

// A wheel of four spokes, turned a further quarter of their spacing each step.
ArtPicture wheel(int step, int steps)
{
    constexpr int Side = 44;
    constexpr double Centre = 21.5;
    constexpr double Rim = 20.5;
    Canvas canvas(Side, Side);
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) {
            const double distance = std::hypot(x - Centre, y - Centre);
            // This draws a ring 3 pixels thick inside the rim: every pixel whose distance from the
            // centre is more than 17.5 and at most 20.5.
            if (distance <= Rim && distance > Rim - 3)
                canvas.put(x, y, Brown);
        }
    // Spokes 90° apart look the same after a quarter turn. Step 3 of 4 turns 3π/8, and a step
    // equal to steps would look like step 0, so steps frames loop with no repeated frame. A steps
    // of 0 is taken as 1.
    const double turn = std::numbers::pi / 2 * step / std::max(steps, 1);
    for (int spoke = 0; spoke < 4; ++spoke) {
        const double angle = turn + spoke * std::numbers::pi / 2;
        // Each spoke is sampled every half pixel out to the ring's inner side. It is widened to 3
        // pixels by offsets of -1, 0 and 1 across its direction, and truncation to int picks each
        // pixel.
        for (double r = 0; r < Rim - 2; r += 0.5)
            for (int width = -1; width <= 1; ++width)
                canvas.put(static_cast<int>(Centre + r * std::cos(angle) - width * std::sin(angle)),
                           static_cast<int>(Centre + r * std::sin(angle) + width * std::cos(angle)), DarkBrown);
    }
    // The hub is drawn last so that it covers the inner ends of the spokes.
    canvas.fill(19, 19, 6, 6, Grey);
    return canvas.take();
}

// A flag on a pole, its wave moved along by the step.
ArtPicture flag(int step, int steps)
{
    Canvas canvas(40, 56);
    canvas.fill(2, 2, 3, 54, DarkBrown);
    // The wave runs one full cycle over steps frames, so the last frame leads back into the first.
    const double phase = 2 * std::numbers::pi * step / std::max(steps, 1);
    for (int x = 0; x < 32; ++x) {
        // The lift grows from 0 at the pole to at most ±3 at the free end, because x/32 scales the
        // wave. At x = 16, the lift is at most 1.5 before rounding.
        const int lift = static_cast<int>(std::lround(3 * std::sin(phase + x / 5.0) * x / 32.0));
        // The flag has stripes 8 columns wide: columns 0 to 7 are blue, 8 to 15 yellow, and the
        // pattern repeats.
        canvas.fill(5 + x, 4 + lift, 1, 18, x % 16 < 8 ? Blue : Yellow);
    }
    return canvas.take();
}

// A lantern on a post, dark at the first step and lit at the others.
ArtPicture lamp(int step, int /*steps*/)
{
    Canvas canvas(20, 52);
    canvas.fill(8, 16, 4, 36, DarkBrown);
    // The grey housing comes first, and the glass is then drawn inside it so that it shows.
    canvas.fill(4, 2, 12, 14, Grey);
    // Only step 0 shows the dim glass. Every other step shows the lantern lit, whatever steps is.
    canvas.fill(6, 4, 8, 10, step == 0 ? DimGlass : Yellow);
    return canvas.take();
}

} // namespace cadrelle::samples
