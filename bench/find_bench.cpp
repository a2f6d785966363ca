// Find through all 65536 names of a newer client for a text that none
// holds, from the Find Next click until the notice would be shown, beside
// its floor: one plain pass over the names as the table holds them, the
// game's bytes, that looks for the text's bytes in each, minding case.
// ShownNamesPass is the pass over the names as the list shows them, ignoring
// case as Find does by default: what a search over the list's texts costs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QApplication>
#include <QStringList>

#include "bench_files.h"
#include "chosen_files_window.h"
#include "data/item_name_reader.h"
#include "median_reporter.h"
#include "platform/ansi_text.h"
#include "support/temp_dir.h"

namespace {

using cadrelle::bench::ChosenFilesWindow;
using cadrelle::bench::files;
using cadrelle::test::NewerTiles;

const QString Missing = QStringLiteral("candlestick");

// Names as a game's have them, up to 20 bytes: item words, some sharing
// their first letters with the text, and a number, some with 8-bit letters.
std::string itemName(int item)
{
    static const char* const words[] = {"brazier",  "hanging lantern", "campfire",     "water wheel", "candelabra",
                                        "forge",    "torch",           "windmill",     "fountain",    "\xC9p\xE9\x65",
                                        "spinning", "anvil",           "flag",         "fireplace",   "waterfall",
                                        "cannon",   "clock",           "candle holder"};
    std::string name = std::string(words[item % std::size(words)]) + " " + std::to_string(item);
    name.resize(std::min<std::size_t>(name.size(), cadrelle::NameSize));
    return name;
}

std::vector<std::uint8_t> newerTileData()
{
    std::vector<std::uint8_t> bytes(NewerTiles.sizeWithBlocks(2048), 0);
    for (int item = 0; item < cadrelle::MaxEntryCount; ++item) {
        const std::string name = itemName(item);
        std::copy(name.begin(), name.end(),
                  bytes.begin() + static_cast<std::ptrdiff_t>(NewerTiles.nameOffset(static_cast<std::size_t>(item))));
    }
    return bytes;
}

QStringList shownNames(const cadrelle::ItemNameTable& names)
{
    QStringList shown;
    for (int item = 0; item < cadrelle::MaxEntryCount; ++item)
        shown.append(QString::fromStdString(cadrelle::ansiToUtf8(names.name(item))));
    return shown;
}

void FindFloor(benchmark::State& state, const cadrelle::ItemNameTable& names)
{
    const std::string text = Missing.toStdString();
    for (auto _ : state) {
        int found = 0;
        for (int item = 0; item < cadrelle::MaxEntryCount; ++item)
            found += names.name(item).find(text) != std::string_view::npos ? 1 : 0;
        benchmark::DoNotOptimize(found);
        if (found != 0) {
            state.SkipWithError("a name holds the text");
            break;
        }
    }
}

void ShownNamesPass(benchmark::State& state, const QStringList& names)
{
    for (auto _ : state) {
        int found = 0;
        for (const QString& name : names)
            found += name.contains(Missing, Qt::CaseInsensitive) ? 1 : 0;
        benchmark::DoNotOptimize(found);
        if (found != 0) {
            state.SkipWithError("a name holds the text");
            break;
        }
    }
}

void FindNextClick(benchmark::State& state, ChosenFilesWindow& window)
{
    int boxes = window.clickFindNext();
    for (auto _ : state) {
        if (window.clickFindNext() != ++boxes) {
            state.SkipWithError("Find Next showed no notice");
            break;
        }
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
    const cadrelle::test::TempDir folder;
    const std::string tileData = folder.file("tiledata.mul");
    cadrelle::bench::BenchFiles::writeWhole(tileData, newerTileData());
    cadrelle::ItemNameTable names;
    cadrelle::ItemNameReader().read(tileData, names);
    const QStringList shown = shownNames(names);
    ChosenFilesWindow window(files().longAnimData(), tileData);
    window.clickLoad();
    if (window.entryLines() != cadrelle::MaxEntryCount)
        return 1;
    window.openFind(Missing);
    using cadrelle::bench::registerRepeated;
    registerRepeated("FindFloor", Repetitions, [&](benchmark::State& state) { FindFloor(state, names); });
    registerRepeated("ShownNamesPass", Repetitions, [&](benchmark::State& state) { ShownNamesPass(state, shown); });
    registerRepeated("FindNextClick", Repetitions, [&](benchmark::State& state) { FindNextClick(state, window); });
    cadrelle::bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("Find Next through 65536 names until the notice", "FindNextClick", "FindFloor", 2.0);
    benchmark::Shutdown();
    return 0;
}
