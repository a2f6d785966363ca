// Opening the preview on an entry of 64 frames, from the command until its
// first frame is painted, beside the floor that no preview can beat: a bare
// top-level window of the same size shown and mapped by the window system,
// with one picture painted into it. The open preview that shows the entry
// chosen after a new Load, with no picture kept, beside the bytes of those 64
// pictures read in one call and one repaint of the preview already open.
// The same in a hue, beside the same without. Then the processor time that
// playing it takes, against wall time, at the game's speed. Run on the
// display of the environment.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QTimer>

#include "bench_files.h"
#include "chosen_files_window.h"
#include "median_reporter.h"

namespace {

using cadrelle::bench::ChosenFilesWindow;
using cadrelle::bench::files;

constexpr auto PlayTime = std::chrono::seconds(3);
constexpr int PreviewHue = 1500;
constexpr int PlayRuns = 5;

std::unique_ptr<ChosenFilesWindow> loadedOnPreviewEntry()
{
    auto window = std::make_unique<ChosenFilesWindow>(files().previewAnimData(), files().tileData());
    window->clickLoad();
    window->selectEntry(cadrelle::bench::PreviewEntry);
    window->settle();
    return window;
}

// A new top-level window beside the main window, of the preview's size.
void NewWindowFloor(benchmark::State& state, QSize size)
{
    QImage picture(cadrelle::bench::PreviewSide, cadrelle::bench::PreviewSide, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::darkRed);
    for (auto _ : state) {
        auto window = cadrelle::bench::showBareWindow(size, picture);
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

void PreviewOpenFloor(benchmark::State& state, ChosenFilesWindow& open)
{
    std::vector<std::uint8_t> art(std::filesystem::file_size(files().previewArt()));
    for (auto _ : state) {
        cadrelle::bench::BenchFiles::readWhole(files().previewArt(), art);
        benchmark::DoNotOptimize(art.data());
        open.paintPreview();
    }
}

// Each time a window of its own, so that nothing of the art is kept from before.
void PreviewOpen(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto window = loadedOnPreviewEntry();
        state.ResumeTiming();
        window->openPreview();
        window->paintPreview();
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

// The preview open on the entry, after a new Load, which looks the art up
// again: the entry chosen anew shows with pictures read afresh; in the hue
// given, for which hues.mul is read afresh too.
void PreviewFollow(benchmark::State& state, ChosenFilesWindow& open, int hue)
{
    open.setPreviewHue(hue);
    for (auto _ : state) {
        state.PauseTiming();
        open.clickLoad();
        state.ResumeTiming();
        open.selectEntry(cadrelle::bench::PreviewEntry);
        open.paintPreview();
    }
}

double processorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The share of one core that the event loop takes while the preview plays.
double playingShare()
{
    // A loop of its own: quitting the application's would close its windows.
    QEventLoop loop;
    QTimer end;
    end.setSingleShot(true);
    QObject::connect(&end, &QTimer::timeout, &loop, &QEventLoop::quit);
    const double before = processorSeconds();
    const auto start = std::chrono::steady_clock::now();
    end.start(PlayTime);
    loop.exec();
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    return (processorSeconds() - before) / wall.count();
}

void reportPlaying(ChosenFilesWindow& open)
{
    std::vector<double> shares;
    for (int run = 0; run < PlayRuns; ++run)
        shares.push_back(playingShare());
    std::sort(shares.begin(), shares.end());
    std::printf("playing 64 frames of %dx%d at FrameInterval 1 (20 frames a second), 1x: median %.2f%% of one "
                "core (target below 2%%), %d runs of %lld s%s\n",
                cadrelle::bench::PreviewSide, cadrelle::bench::PreviewSide, 100 * shares[shares.size() / 2], PlayRuns,
                static_cast<long long>(PlayTime.count()), open.preview().isVisible() ? "" : " (the preview closed)");
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    cadrelle::bench::initializeInterleaved(argc, argv);
    auto open = loadedOnPreviewEntry();
    open->openPreview();
    open->paintPreview();
    if (!open->preview().isVisible()) {
        std::fprintf(stderr, "preview_bench: the preview did not open\n");
        return 1;
    }
    const QSize previewSize = open->preview().size();
    using cadrelle::bench::registerRepeated;
    // Those that make a window each time run a set number of times.
    registerRepeated("NewWindowFloor", 9, [previewSize](benchmark::State& state) {
        NewWindowFloor(state, previewSize);
    })->Iterations(10);
    registerRepeated("PreviewOpenFloor", 15, [&](benchmark::State& state) { PreviewOpenFloor(state, *open); });
    registerRepeated("PreviewOpen", 9, PreviewOpen)->Iterations(10);
    registerRepeated("PreviewFollow", 9, [&](benchmark::State& state) {
        PreviewFollow(state, *open, 0);
    })->Iterations(10);
    registerRepeated("PreviewFollowHued", 9, [&](benchmark::State& state) {
        PreviewFollow(state, *open, PreviewHue);
    })->Iterations(10);
    cadrelle::bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("preview of 64 frames opened until its first frame is painted", "PreviewOpen", "NewWindowFloor",
                        1.5);
    reporter.printRatio("the open preview showing an entry of 64 frames chosen after a new Load, until painted",
                        "PreviewFollow", "PreviewOpenFloor", 4.0);
    reporter.printRatio("the same with a hue chosen", "PreviewFollowHued", "PreviewFollow", 1.2);
    reportPlaying(*open);
    benchmark::Shutdown();
    return 0;
}
