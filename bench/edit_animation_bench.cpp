// Apply in the Edit animation dialog of a line of 64 frames, with the
// preview open on the entry, beside a Change of the same entry's FrameCount
// with the preview open: each from the click until the main window and the
// preview are painted again. Each click changes the entry, so that every
// one is a step of the history that the preview follows, with the pictures
// of 64 frames kept. Run on the display of the environment.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include <QApplication>
#include <QString>

#include "bench_files.h"
#include "chosen_files_window.h"
#include "median_reporter.h"

namespace {

using cadrelle::bench::ChosenFilesWindow;
using cadrelle::bench::files;

std::unique_ptr<ChosenFilesWindow> previewing()
{
    auto window = std::make_unique<ChosenFilesWindow>(files().previewAnimData(), files().tileData());
    window->clickLoad();
    window->selectEntry(cadrelle::bench::PreviewEntry);
    window->openPreview();
    window->paintPreview();
    window->settle();
    return window;
}

void paintAfterClick(ChosenFilesWindow& window)
{
    window.settle();
    window.paintPreview();
}

// The entry's 64 frames forth and back, each click a change.
void EntryChange(benchmark::State& state, ChosenFilesWindow& window)
{
    bool full = false;
    for (auto _ : state) {
        state.PauseTiming();
        window.typeFrameCount(full ? QStringLiteral("64") : QStringLiteral("63"));
        full = !full;
        state.ResumeTiming();
        window.clickChange();
        paintAfterClick(window);
    }
}

// The 64 items forward and backward.
void EditAnimationApply(benchmark::State& state, ChosenFilesWindow& window)
{
    window.openEditAnimation();
    bool forward = false;
    for (auto _ : state) {
        state.PauseTiming();
        window.typeFrames(forward ? QStringLiteral("0-63") : QStringLiteral("63-0"));
        forward = !forward;
        state.ResumeTiming();
        window.clickApply();
        paintAfterClick(window);
    }
    window.closeEditAnimation();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    cadrelle::bench::initializeInterleaved(argc, argv);
    const std::unique_ptr<ChosenFilesWindow> window = previewing();
    if (!window->preview().isVisible()) {
        std::fprintf(stderr, "edit_animation_bench: the preview did not open\n");
        return 1;
    }
    cadrelle::bench::registerRepeated("EntryChange", 15, [&](benchmark::State& state) {
        EntryChange(state, *window);
    })->Iterations(40);
    cadrelle::bench::registerRepeated("EditAnimationApply", 15, [&](benchmark::State& state) {
        EditAnimationApply(state, *window);
    })->Iterations(40);
    cadrelle::bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("Apply of a 64-frame line with the preview open, against a Change of the same entry",
                        "EditAnimationApply", "EntryChange", 2.0);
    benchmark::Shutdown();
    return 0;
}
