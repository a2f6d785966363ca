// The Load click with a full pair of game files, classic and of a newer
// client, until the entry list holds every line and the window has painted,
// beside the floor that no Load can beat: both files read whole, one read
// call each, and one repaint of the window already loaded.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>

#include "bench_files.h"
#include "chosen_files_window.h"
#include "data/anim_data_file.h"
#include "median_reporter.h"

namespace {

using cadrelle::bench::BenchFiles;
using cadrelle::bench::ChosenFilesWindow;
using cadrelle::bench::files;

// A pair of files and the lines their Load lists.
struct Pair {
    std::string animData;
    std::string tileData;
    std::size_t animDataSize;
    std::size_t tileDataSize;
    int lines;
};

void LoadFloor(benchmark::State& state, const Pair& pair, ChosenFilesWindow& window)
{
    std::vector<std::uint8_t> anim(pair.animDataSize), tile(pair.tileDataSize);
    for (auto _ : state) {
        BenchFiles::readWhole(pair.tileData, tile);
        BenchFiles::readWhole(pair.animData, anim);
        benchmark::DoNotOptimize(anim.data());
        window.paint();
    }
}

void LoadClick(benchmark::State& state, const Pair& pair, ChosenFilesWindow& window)
{
    for (auto _ : state) {
        window.clickLoad();
        if (window.entryLines() != pair.lines) {
            state.SkipWithError("the entry list does not hold every entry");
            break;
        }
        window.paint();
    }
}

// The first Load of a run also creates the table's entry storage.
void FirstLoadClick(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<ChosenFilesWindow>(files().animData(), files().tileData());
        state.ResumeTiming();
        window->clickLoad();
        window->paint();
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

constexpr int Repetitions = 15;

} // namespace

int main(int argc, char** argv)
{
    // In-process, with no display needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    const Pair classic{files().animData(), files().tileData(), cadrelle::ClassicFileSize, cadrelle::bench::TileDataSize,
                       cadrelle::ClassicEntryCount};
    const Pair newer{files().longAnimData(), files().newerTileData(), cadrelle::bench::LongAnimDataSize,
                     cadrelle::bench::NewerTileDataSize, cadrelle::MaxEntryCount};
    // Each loaded once before, so that the floor repaints a full list and the
    // Load clicks reuse what a Load keeps.
    ChosenFilesWindow classicWindow(classic.animData, classic.tileData);
    classicWindow.clickLoad();
    ChosenFilesWindow newerWindow(newer.animData, newer.tileData);
    newerWindow.clickLoad();
    using cadrelle::bench::registerRepeated;
    registerRepeated("LoadFloor", Repetitions,
                     [&](benchmark::State& state) { LoadFloor(state, classic, classicWindow); });
    registerRepeated("LoadClick", Repetitions,
                     [&](benchmark::State& state) { LoadClick(state, classic, classicWindow); });
    registerRepeated("FirstLoadClick", Repetitions, FirstLoadClick);
    registerRepeated("NewerLoadFloor", Repetitions,
                     [&](benchmark::State& state) { LoadFloor(state, newer, newerWindow); });
    registerRepeated("NewerLoadClick", Repetitions,
                     [&](benchmark::State& state) { LoadClick(state, newer, newerWindow); });
    cadrelle::bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("Load click until listed and painted", "LoadClick", "LoadFloor", 4.0);
    reporter.printRatio("first Load click of a run", "FirstLoadClick", "LoadFloor", 4.0);
    reporter.printRatio("Load click of 8192 blocks and newer names until listed and painted", "NewerLoadClick",
                        "NewerLoadFloor", 4.0);
    benchmark::Shutdown();
    return 0;
}
