// Undo of the largest step there is, Copy all differing of a newer client's
// 65536 entries from a file in which every entry differs, beside the copy
// itself; each from the button or key until its handler returns, with the
// compare window open on the other file. Run on the display of the environment.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include <QApplication>

#include "bench_files.h"
#include "chosen_files_window.h"
#include "median_reporter.h"

namespace {

using cadrelle::bench::ChosenFilesWindow;
using cadrelle::bench::files;

std::unique_ptr<ChosenFilesWindow> comparing()
{
    auto window = std::make_unique<ChosenFilesWindow>(files().longAnimData(), files().newerTileData());
    window->clickLoad();
    window->openCompare(files().otherLongAnimData());
    window->paintCompare();
    window->settle();
    return window;
}

void copyAll(ChosenFilesWindow& window)
{
    window.clickCompareButton("Copy all differing");
}

void CopyAllDiffering(benchmark::State& state, ChosenFilesWindow& window)
{
    for (auto _ : state) {
        copyAll(window);
        state.PauseTiming();
        window.pressUndo();
        window.settle();
        state.ResumeTiming();
    }
}

void UndoCopyAllDiffering(benchmark::State& state, ChosenFilesWindow& window)
{
    for (auto _ : state) {
        state.PauseTiming();
        copyAll(window);
        window.settle();
        state.ResumeTiming();
        window.pressUndo();
        state.PauseTiming();
        window.settle();
        state.ResumeTiming();
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    cadrelle::bench::initializeInterleaved(argc, argv);
    // One window for both, made and gone while the application lives.
    const std::unique_ptr<ChosenFilesWindow> window = comparing();
    cadrelle::bench::registerRepeated("CopyAllDiffering", 9, [&](benchmark::State& state) {
        CopyAllDiffering(state, *window);
    })->Iterations(10);
    cadrelle::bench::registerRepeated("UndoCopyAllDiffering", 9, [&](benchmark::State& state) {
        UndoCopyAllDiffering(state, *window);
    })->Iterations(10);
    cadrelle::bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("Undo of Copy all differing over 65536 entries, against the copy itself",
                        "UndoCopyAllDiffering", "CopyAllDiffering", 2.0);
    benchmark::Shutdown();
    return 0;
}
