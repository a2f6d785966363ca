#include "data/art/gif_writer.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include <gif_lib.h>

#include "data/animation_frames.h"
#include "data/art/colour_octree.h"
#include "platform/errors.h"
#include "platform/int_text.h"

namespace cadrelle {
namespace {

constexpr std::size_t PaletteRoom = 256;
constexpr int ColourResolution = 8;
// The NETSCAPE2.0 application block: sub-block 1 holds the loop count, 0 for forever.
constexpr GifByteType LoopApplication[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
constexpr GifByteType LoopForever[] = {1, 0, 0};

bool isTransparent(std::uint32_t argb)
{
    return argb >> 24 == 0;
}

[[noreturn]] void gifFailed(int error)
{
    throw UserFacingError(std::string("Cannot make the GIF: ") + GifErrorString(error));
}

// The picture's colours, each once in the order in which they first come,
// with how many pixels have each, and each pixel's colour among them; the
// transparent ones apart. Found through a table of open addressing, which
// costs a few steps a pixel.
struct Colours {
    // No colour: an empty slot of the table, a transparent pixel.
    static constexpr std::uint32_t None = 0xFFFFFFFF;

    std::vector<std::uint32_t> values;
    std::vector<std::size_t> pixels;
    std::vector<std::uint32_t> ofPixel;
};

Colours coloursOf(const ArtPicture& picture, bool transparent)
{
    std::size_t slots = 16;
    while (slots < 2 * picture.pixels.size())
        slots *= 2;
    std::vector<std::uint32_t> keys(slots);
    std::vector<std::uint32_t> ids(slots, Colours::None);
    Colours colours{{}, {}, std::vector<std::uint32_t>(picture.pixels.size())};
    std::uint32_t last = 0;
    std::uint32_t lastId = Colours::None;
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        const std::uint32_t argb = picture.pixels[i];
        if (transparent && isTransparent(argb)) {
            colours.ofPixel[i] = Colours::None;
            continue;
        }
        if (lastId == Colours::None || argb != last) {
            std::size_t slot = (argb * 0x9E3779B1u >> 8) & (slots - 1);
            while (ids[slot] != Colours::None && keys[slot] != argb)
                slot = (slot + 1) & (slots - 1);
            if (ids[slot] == Colours::None) {
                keys[slot] = argb;
                ids[slot] = static_cast<std::uint32_t>(colours.values.size());
                colours.values.push_back(argb);
                colours.pixels.push_back(0);
            }
            last = argb;
            lastId = ids[slot];
        }
        ++colours.pixels[lastId];
        colours.ofPixel[i] = lastId;
    }
    return colours;
}

struct GifCloser {
    void operator()(GifFileType* gif) const { EGifCloseFile(gif, nullptr); }
};
using GifHandle = std::unique_ptr<GifFileType, GifCloser>;

int appendOutput(GifFileType* gif, const GifByteType* bytes, int count)
{
    auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    out->insert(out->end(), bytes, bytes + count);
    return count;
}

void check(GifFileType* gif, int result)
{
    if (result != GIF_OK)
        gifFailed(gif->Error);
}

void putLoopBlock(GifFileType* gif)
{
    check(gif, EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE));
    check(gif, EGifPutExtensionBlock(gif, sizeof LoopApplication, LoopApplication));
    check(gif, EGifPutExtensionBlock(gif, sizeof LoopForever, LoopForever));
    check(gif, EGifPutExtensionTrailer(gif));
}

void putControl(GifFileType* gif, const IndexedImage& image, int delay)
{
    GraphicsControlBlock control{};
    // Each image replaces the one before, also where it is transparent.
    control.DisposalMode = DISPOSE_BACKGROUND;
    control.UserInputFlag = false;
    control.DelayTime = delay;
    control.TransparentColor = image.transparentIndex ? *image.transparentIndex : NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const std::size_t length = EGifGCBToExtension(&control, extension);
    check(gif, EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension));
}

void putImage(GifFileType* gif, const IndexedImage& image, int zoom)
{
    const int bits = GifBitSize(static_cast<int>(image.palette.size()));
    std::vector<GifColorType> colours(std::size_t{1} << bits, GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < image.palette.size(); ++i)
        colours[i] = {static_cast<GifByteType>(image.palette[i] >> 16), static_cast<GifByteType>(image.palette[i] >> 8),
                      static_cast<GifByteType>(image.palette[i])};
    const std::unique_ptr<ColorMapObject, void (*)(ColorMapObject*)> map(
        GifMakeMapObject(static_cast<int>(colours.size()), colours.data()), GifFreeMapObject);
    if (!map)
        gifFailed(E_GIF_ERR_NOT_ENOUGH_MEM);
    const int width = image.width * zoom;
    check(gif, EGifPutImageDesc(gif, 0, 0, width, image.height * zoom, false, map.get()));
    std::vector<GifPixelType> row(static_cast<std::size_t>(width));
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* source =
            image.indices.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width);
        for (int x = 0; x < image.width; ++x)
            std::fill_n(row.begin() + static_cast<std::ptrdiff_t>(x) * zoom, zoom, source[x]);
        for (int copy = 0; copy < zoom; ++copy)
            check(gif, EGifPutLine(gif, row.data(), width));
    }
}

} // namespace

IndexedImage indexedImage(const ArtPicture& picture, bool transparent)
{
    IndexedImage image{picture.width, picture.height, {}, std::vector<std::uint8_t>(picture.pixels.size()), {}};
    if (transparent) {
        image.palette.push_back(0);
        image.transparentIndex = 0;
    }
    const Colours colours = coloursOf(picture, transparent);
    const std::size_t offset = image.palette.size();
    const std::size_t room = PaletteRoom - offset;
    std::vector<std::uint8_t> places(colours.values.size());
    if (colours.values.size() <= room) {
        image.palette.insert(image.palette.end(), colours.values.begin(), colours.values.end());
        for (std::size_t i = 0; i < places.size(); ++i)
            places[i] = static_cast<std::uint8_t>(offset + i);
    } else {
        const QuantisedColours quantised = quantisedColours(colours.values, colours.pixels, room);
        image.palette.insert(image.palette.end(), quantised.palette.begin(), quantised.palette.end());
        for (std::size_t i = 0; i < places.size(); ++i)
            places[i] = static_cast<std::uint8_t>(offset + quantised.indexOf[i]);
    }
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        const std::uint32_t colour = colours.ofPixel[i];
        image.indices[i] = colour == Colours::None ? *image.transparentIndex : places[colour];
    }
    return image;
}

std::string gifComment(int entry, std::string_view name)
{
    std::string comment = hex4(entry);
    if (!name.empty())
        comment.append(" ").append(name);
    return comment;
}

int gifDelay(std::uint8_t frameInterval)
{
    return static_cast<int>(frameDuration(frameInterval).count() / 10);
}

std::vector<std::uint8_t> animationGif(std::span<const FrameArt> frames, std::uint8_t frameInterval,
                                       const ExportChoices& choices, std::string_view comment)
{
    if (choices.zoom < 1 || choices.zoom > MaxExportZoom)
        throw std::invalid_argument("zoom outside 1 to " + std::to_string(MaxExportZoom));
    const PictureSize box = framesBox(frames);
    std::vector<std::uint8_t> out;
    int error = 0;
    GifHandle gif(EGifOpen(&out, appendOutput, &error));
    if (!gif)
        gifFailed(error);
    EGifSetGifVersion(gif.get(), true);
    check(gif.get(), EGifPutScreenDesc(gif.get(), box.width * choices.zoom, box.height * choices.zoom, ColourResolution,
                                       0, nullptr));
    if (choices.loopForever)
        putLoopBlock(gif.get());
    if (!comment.empty())
        check(gif.get(), EGifPutComment(gif.get(), std::string(comment).c_str()));
    const bool transparent = choices.ground == Ground::Transparent;
    for (const FrameArt& frame : frames) {
        const IndexedImage image = indexedImage(frameInBox(frame, box, choices.ground), transparent);
        putControl(gif.get(), image, gifDelay(frameInterval));
        putImage(gif.get(), image, choices.zoom);
    }
    GifFileType* closing = gif.release();
    if (EGifCloseFile(closing, &error) != GIF_OK)
        gifFailed(error);
    return out;
}

} // namespace cadrelle
