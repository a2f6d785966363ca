// Opening the compare window on two full classic files whose every entry
// differs, from the command until its list is painted, beside the floor that
// no comparison can beat: the other file read in one call and a bare new
// window of the compare window's size, shown, mapped by the window system and
// painted once. Run on the display of the environment.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include <QApplication>
#include <QImage>

#include "bench_files.h"
#include "chosen_files_window.h"
#include "median_reporter.h"

namespace {

using cadrelle::bench::ChosenFilesWindow;
using cadrelle::bench::files;

std::unique_ptr<ChosenFilesWindow> loaded()
{
    auto window = std::make_unique<ChosenFilesWindow>(files().animData(), files().tileData());
    window->clickLoad();
    window->settle();
    return window;
}

void CompareOpenFloor(benchmark::State& state, QSize size)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    std::vector<std::uint8_t> other(std::filesystem::file_size(files().otherAnimData()));
    for (auto _ : state) {
        cadrelle::bench::BenchFiles::readWhole(files().otherAnimData(), other);
        benchmark::DoNotOptimize(other.data());
        auto window = cadrelle::bench::showBareWindow(size, picture);
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

// Each time a main window of its own, whose compare window, or check
// window, is made anew.
void OpenAnew(benchmark::State& state, const std::function<void(ChosenFilesWindow&)>& open)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto window = loaded();
        state.ResumeTiming();
        open(*window);
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

void openCompare(ChosenFilesWindow& window)
{
    window.openCompare(files().otherAnimData());
    window.paintCompare();
}

// Every entry of the table animated, each frame looked up in the art.
void openCheck(ChosenFilesWindow& window)
{
    window.openCheck();
    window.paintCheck();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    cadrelle::bench::initializeInterleaved(argc, argv);
    auto open = loaded();
    open->openCompare(files().otherAnimData());
    open->paintCompare();
    if (!open->compareWindow().isVisible()) {
        std::fprintf(stderr, "compare_bench: the compare window did not open\n");
        return 1;
    }
    const QSize compareSize = open->compareWindow().size();
    // Each makes a window each time: a set number of times.
    cadrelle::bench::registerRepeated("CompareOpenFloor", 9, [compareSize](benchmark::State& state) {
        CompareOpenFloor(state, compareSize);
    })->Iterations(10);
    cadrelle::bench::registerRepeated("CompareOpen", 9, [](benchmark::State& state) {
        OpenAnew(state, openCompare);
    })->Iterations(10);
    cadrelle::bench::registerRepeated("CheckOpen", 9, [](benchmark::State& state) {
        OpenAnew(state, openCheck);
    })->Iterations(10);
    cadrelle::bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("compare window opened on two full classic files, every entry differing, until painted",
                        "CompareOpen", "CompareOpenFloor", 4.0);
    reporter.printRatio("check window opened on a full classic table, every entry animated, until painted, against "
                        "the compare window's opening",
                        "CheckOpen", "CompareOpen", 1.5);
    benchmark::Shutdown();
    return 0;
}
