// The check of a newer client's 65536 entries, each animated with 8 frames,
// with its tiledata.mul and its art in artLegacyMUL.uop, beside the floor of
// one scan of the entries that looks every frame's item up in the art's
// index. About a fifth of the items lack the Animation flag and one in 97
// has no picture, so that the check has findings to word, as real files give.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

#include "data/anim_check.h"
#include "data/art/art_files.h"
#include "data/art/art_library.h"
#include "data/art/uop_art_source.h"
#include "data/art/uop_name_hash.h"
#include "data/art/uop_table.h"
#include "data/art/writer/art_file_write.h"
#include "data/art/writer/art_picture_writer.h"
#include "data/art/writer/uop_art_writer.h"
#include "data/item_name_reader.h"
#include "median_reporter.h"
#include "support/game_file_layouts.h"
#include "support/temp_dir.h"

namespace {

using cadrelle::test::NewerTiles;

constexpr int Entries = cadrelle::MaxEntryCount;
constexpr int Frames = 8;

bool flagged(int item)
{
    return item % 5 != 0;
}

bool pictured(int item)
{
    return item % 97 != 0;
}

// The table, its names and the art, made once before any timing.
class CheckFiles {
public:
    CheckFiles()
    {
        table_->ensureEntries();
        table_->setEntryCount(Entries);
        for (int n = 0; n < Entries; ++n) {
            cadrelle::AnimEntry& entry = table_->entry(n);
            entry.FrameCount = Frames;
            entry.FrameInterval = 2;
            for (int frame = 0; frame < Frames; ++frame)
                entry.FrameOffsets[frame] = static_cast<std::int8_t>(std::min(frame, Frames - frame));
        }
        writeTileData();
        writeArt();
        art_ = cadrelle::ArtLibrary::find({dir_.path()});
        const std::optional<cadrelle::ReadFile> uop = cadrelle::openArtFile(dir_.path() / cadrelle::UopArtFileName);
        if (uop)
            uopTable_ = cadrelle::UopTable::read(*uop);
        if (!art_ || art_->format() != cadrelle::ArtFormat::Uop || !uopTable_)
            throw std::runtime_error("the benchmark's art was not written as a container");
    }

    const cadrelle::AnimTable& table() const { return *table_; }
    const cadrelle::ArtLibrary& art() const { return *art_; }
    const cadrelle::UopTable& uopTable() const { return *uopTable_; }

private:
    void writeTileData()
    {
        cadrelle::Bytes bytes(NewerTiles.sizeWithBlocks(Entries / NewerTiles.RecordsPerBlock), 0x41);
        for (int item = 0; item < Entries; ++item)
            cadrelle::putLe(bytes, NewerTiles.recordOffset(static_cast<std::size_t>(item)),
                            flagged(item) ? cadrelle::ItemFlag::Animation : 0, NewerTiles.flagBytes);
        const std::filesystem::path path = dir_.path() / "tiledata.mul";
        cadrelle::writeArtFile(path, bytes);
        cadrelle::ItemNameReader().read(path, table_->names());
    }

    void writeArt() const
    {
        const cadrelle::Bytes picture = cadrelle::encodeArtPicture(cadrelle::ArtPicture{2, 2, {1, 2, 3, 4}});
        std::map<int, cadrelle::Bytes> pictures;
        for (int item = 0; item < Entries; ++item)
            if (pictured(item))
                pictures.emplace(item, picture);
        cadrelle::writeUopArt(dir_.path(), pictures, 1000);
    }

    cadrelle::test::TempDir dir_;
    std::unique_ptr<cadrelle::AnimTable> table_ = std::make_unique<cadrelle::AnimTable>();
    std::optional<cadrelle::ArtLibrary> art_;
    std::optional<cadrelle::UopTable> uopTable_;
};

CheckFiles& files()
{
    static CheckFiles made;
    return made;
}

// Each played frame's item looked up in the container's tables, as the art
// finds a picture, with nothing else done.
void ScanAndLookUpFloor(benchmark::State& state)
{
    const cadrelle::AnimTable& table = files().table();
    const cadrelle::UopTable& uop = files().uopTable();
    for (auto _ : state) {
        int found = 0;
        for (int n = 0; n < table.entryCount(); ++n) {
            const cadrelle::AnimEntry& entry = table.entry(n);
            for (int frame = 0; frame < std::min<int>(entry.FrameCount, cadrelle::FrameSlots); ++frame) {
                const int item = n + entry.FrameOffsets[frame];
                if (const auto index = cadrelle::artIndexOfItem(item))
                    found += uop.find(cadrelle::uopNameHash(cadrelle::uopArtEntryName(*index))) != nullptr;
            }
        }
        benchmark::DoNotOptimize(found);
    }
}

void Check(benchmark::State& state)
{
    const cadrelle::AnimTable& table = files().table();
    for (auto _ : state) {
        const cadrelle::CheckResult result = cadrelle::checkAnimations(table, &table.names(), &files().art());
        if (result.count(cadrelle::Severity::Warning) == 0 || result.count(cadrelle::Severity::Problem) == 0)
            state.SkipWithError("the check found neither missing flags nor missing pictures");
        benchmark::DoNotOptimize(result.findings.data());
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Memory that one run frees is kept for the next, as in the patch
    // benchmark: the first touch of fresh pages costs more on some virtual
    // machines than the work itself.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    cadrelle::bench::initializeInterleaved(argc, argv);
    files();
    constexpr int Repetitions = 15;
    cadrelle::bench::registerRepeated("ScanAndLookUpFloor", Repetitions, ScanAndLookUpFloor);
    cadrelle::bench::registerRepeated("Check", Repetitions, Check);
    cadrelle::bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("check of 65536 entries of 8 frames with tiledata.mul and art from artLegacyMUL.uop", "Check",
                        "ScanAndLookUpFloor", 3.0);
    benchmark::Shutdown();
    return 0;
}
