// Export as GIF of the preview's entry of 64 frames at zoom 4, from the
// frames' pictures to the file's bytes, beside the floor that no export can
// beat: giflib encoding the very same images, already indexed and zoomed,
// into memory, with the same blocks around them.
#include <benchmark/benchmark.h>

#include <gif_lib.h>
#include <malloc.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "bench_files.h"
#include "data/animation_frames.h"
#include "data/art/animation_images.h"
#include "data/art/art_library.h"
#include "data/art/gif_writer.h"
#include "median_reporter.h"

namespace {

using cadrelle::bench::files;

constexpr int Zoom = 4;
constexpr cadrelle::ExportChoices Choices{Zoom, cadrelle::Ground::Transparent, true};

std::vector<cadrelle::FrameArt> previewFrames()
{
    std::optional<cadrelle::ArtLibrary> art = cadrelle::ArtLibrary::find({files().previewFolder()});
    if (!art)
        throw std::runtime_error("no art in the preview's folder");
    std::vector<int> items;
    for (int frame = 0; frame < cadrelle::bench::PreviewFrames; ++frame)
        items.push_back(cadrelle::bench::PreviewEntry + frame);
    return cadrelle::framesWithArt(items, &*art);
}

// An image as giflib takes it: its palette and its rows at the zoom.
struct EncodedImage {
    std::vector<GifColorType> colours; // a power of two of them
    std::vector<GifPixelType> pixels;
    int transparentIndex;
};

std::vector<EncodedImage> zoomedImages(const std::vector<cadrelle::FrameArt>& frames)
{
    const cadrelle::PictureSize box = cadrelle::framesBox(frames);
    std::vector<EncodedImage> images;
    for (const cadrelle::FrameArt& frame : frames) {
        const cadrelle::IndexedImage indexed =
            cadrelle::indexedImage(cadrelle::frameInBox(frame, box, Choices.ground), true);
        EncodedImage image;
        image.colours.resize(std::size_t{1} << GifBitSize(static_cast<int>(indexed.palette.size())));
        for (std::size_t i = 0; i < indexed.palette.size(); ++i)
            image.colours[i] = {static_cast<GifByteType>(indexed.palette[i] >> 16),
                                static_cast<GifByteType>(indexed.palette[i] >> 8),
                                static_cast<GifByteType>(indexed.palette[i])};
        for (int y = 0; y < box.height * Zoom; ++y)
            for (int x = 0; x < box.width * Zoom; ++x)
                image.pixels.push_back(indexed.indices[static_cast<std::size_t>(y / Zoom * box.width + x / Zoom)]);
        image.transparentIndex = *indexed.transparentIndex;
        images.push_back(std::move(image));
    }
    return images;
}

int appendOutput(GifFileType* gif, const GifByteType* bytes, int count)
{
    auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    out->insert(out->end(), bytes, bytes + count);
    return count;
}

void encodeAlone(const std::vector<EncodedImage>& images, int width, int height, std::vector<std::uint8_t>& out)
{
    int error = 0;
    GifFileType* gif = EGifOpen(&out, appendOutput, &error);
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, width, height, 8, 0, nullptr);
    const GifByteType application[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    const GifByteType forever[] = {1, 0, 0};
    EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE);
    EGifPutExtensionBlock(gif, sizeof application, application);
    EGifPutExtensionBlock(gif, sizeof forever, forever);
    EGifPutExtensionTrailer(gif);
    for (const EncodedImage& image : images) {
        const GraphicsControlBlock control{DISPOSE_BACKGROUND, false, 5, image.transparentIndex};
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension);
        ColorMapObject* map =
            GifMakeMapObject(static_cast<int>(image.colours.size()), const_cast<GifColorType*>(image.colours.data()));
        EGifPutImageDesc(gif, 0, 0, width, height, false, map);
        GifFreeMapObject(map);
        auto* row = const_cast<GifPixelType*>(image.pixels.data());
        for (int y = 0; y < height; ++y, row += width)
            EGifPutLine(gif, row, width);
    }
    EGifCloseFile(gif, &error);
}

void EncodingFloor(benchmark::State& state)
{
    const std::vector<cadrelle::FrameArt> frames = previewFrames();
    const cadrelle::PictureSize box = cadrelle::framesBox(frames);
    const std::vector<EncodedImage> images = zoomedImages(frames);
    std::vector<std::uint8_t> out;
    for (auto _ : state) {
        out.clear();
        encodeAlone(images, box.width * Zoom, box.height * Zoom, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = static_cast<double>(out.size());
}

void ExportGif(benchmark::State& state)
{
    const std::vector<cadrelle::FrameArt> frames = previewFrames();
    std::size_t size = 0;
    for (auto _ : state) {
        const std::vector<std::uint8_t> gif = cadrelle::animationGif(frames, 1, Choices, "1000");
        benchmark::DoNotOptimize(gif.data());
        size = gif.size();
    }
    state.counters["bytes"] = static_cast<double>(size);
}

} // namespace

int main(int argc, char** argv)
{
    // Memory that one run frees is kept for the next, as the floor keeps its
    // buffer: both are timed without the first touch of fresh pages, which
    // costs far more on some virtual machines than the work itself.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    cadrelle::bench::initializeInterleaved(argc, argv);
    cadrelle::bench::registerRepeated("EncodingFloor", 15, EncodingFloor);
    cadrelle::bench::registerRepeated("ExportGif", 15, ExportGif);
    cadrelle::bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("export of 64 frames of 44 x 44 at zoom 4 as a GIF", "ExportGif", "EncodingFloor", 1.5);
    benchmark::Shutdown();
    return 0;
}
