#include "data/art/gif_writer.h"

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <string>

#include <gif_lib.h>

#include "data/animation_frames.h"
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

// Each opaque colour by itself, in the order of their values, after the
// transparent index where there is one.
void indexExactly(IndexedImage& image, const std::vector<std::uint32_t>& opaque, const ArtPicture& picture)
{
    const auto offset = static_cast<std::uint8_t>(image.palette.size());
    image.palette.insert(image.palette.end(), opaque.begin(), opaque.end());
    std::uint32_t last = 0;
    std::uint8_t lastIndex = 0;
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        const std::uint32_t argb = picture.pixels[i];
        if (image.transparentIndex && isTransparent(argb)) {
            image.indices[i] = *image.transparentIndex;
        } else if (i > 0 && argb == last) {
            image.indices[i] = lastIndex;
        } else {
            const auto place = std::lower_bound(opaque.begin(), opaque.end(), argb) - opaque.begin();
            lastIndex = static_cast<std::uint8_t>(offset + place);
            last = argb;
            image.indices[i] = lastIndex;
        }
    }
}

void indexQuantised(IndexedImage& image, const ArtPicture& picture)
{
    std::vector<GifByteType> red, green, blue;
    std::vector<std::size_t> places;
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        const std::uint32_t argb = picture.pixels[i];
        if (image.transparentIndex && isTransparent(argb)) {
            image.indices[i] = *image.transparentIndex;
            continue;
        }
        red.push_back(static_cast<GifByteType>(argb >> 16));
        green.push_back(static_cast<GifByteType>(argb >> 8));
        blue.push_back(static_cast<GifByteType>(argb));
        places.push_back(i);
    }
    int size = static_cast<int>(PaletteRoom - image.palette.size());
    std::vector<GifColorType> map(static_cast<std::size_t>(size));
    std::vector<GifByteType> quantised(places.size());
    if (GifQuantizeBuffer(static_cast<unsigned>(places.size()), 1, &size, red.data(), green.data(), blue.data(),
                          quantised.data(), map.data()) != GIF_OK)
        gifFailed(E_GIF_ERR_NOT_ENOUGH_MEM);
    // giflib's colours drop the low bits of each channel: each is made the
    // mean of the pixels that take it instead, which is exact for a colour
    // that keeps an entry of its own.
    std::vector<std::array<std::uint64_t, 4>> sums(static_cast<std::size_t>(size)); // red, green, blue, pixels
    for (std::size_t i = 0; i < places.size(); ++i) {
        auto& sum = sums[quantised[i]];
        sum[0] += red[i];
        sum[1] += green[i];
        sum[2] += blue[i];
        ++sum[3];
    }
    const auto offset = static_cast<std::uint8_t>(image.palette.size());
    for (const auto& sum : sums) {
        const auto mean = [&sum](std::size_t channel) {
            return static_cast<std::uint32_t>((sum[channel] + sum[3] / 2) / std::max<std::uint64_t>(sum[3], 1));
        };
        image.palette.push_back(0xFF000000u | mean(0) << 16 | mean(1) << 8 | mean(2));
    }
    for (std::size_t i = 0; i < places.size(); ++i)
        image.indices[places[i]] = static_cast<std::uint8_t>(offset + quantised[i]);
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
        const std::uint8_t* source = image.indices.data() + static_cast<std::size_t>(y) * image.width;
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
    std::vector<std::uint32_t> opaque;
    opaque.reserve(picture.pixels.size());
    for (const std::uint32_t argb : picture.pixels)
        if (!transparent || !isTransparent(argb))
            opaque.push_back(argb);
    std::sort(opaque.begin(), opaque.end());
    opaque.erase(std::unique(opaque.begin(), opaque.end()), opaque.end());
    if (opaque.size() <= PaletteRoom - image.palette.size())
        indexExactly(image, opaque, picture);
    else
        indexQuantised(image, picture);
    return image;
}

std::string gifComment(int entry, std::string_view name)
{
    std::string comment = intToHex4(static_cast<std::uint32_t>(entry));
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
