// cadrelle-cli's diff of two newer clients' files of 8192 blocks, beside the
// floor of reading both files whole, and its apply of a patch of 1,000
// entries, beside the floor of writing and syncing the file plainly.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_files.h"
#include "cli/commands.h"
#include "data/anim_table.h"
#include "median_reporter.h"
#include "support/temp_dir.h"

namespace {

using cadrelle::bench::BenchFiles;
using cadrelle::bench::files;
using cadrelle::bench::LongAnimDataSize;
using cadrelle::test::AnimLayout;

constexpr int PatchedEntries = 1000;
// A typical animation cycles through a handful of frames.
constexpr int TypicalFrames = 8;

// A shard's copy of the newer client's file and a target to apply to, 1,000
// entries spread over them given animations of the number of frames, two
// animations apart, and the patches from one to the other and back. With all
// 64 frames and the unnamed bytes set, its patches are the largest that 1,000
// entries make.
class PatchFiles {
public:
    explicit PatchFiles(int frames)
    {
        std::vector<std::uint8_t> bytes(LongAnimDataSize);
        BenchFiles::readWhole(files().longAnimData(), bytes);
        animate(bytes, frames, 0);
        BenchFiles::writeWhole(target(), bytes);
        animate(bytes, frames, 1);
        BenchFiles::writeWhole(shard(), bytes);
        writePatch(forward(), target(), shard());
        writePatch(backward(), shard(), target());
    }

    std::string shard() const { return dir_.file("shard.mul"); }
    std::string target() const { return dir_.file("target.mul"); }
    // The patches take turns, so that each apply changes all 1,000 entries.
    std::string nextPatch()
    {
        const std::string next = forwardNext_ ? forward() : backward();
        forwardNext_ = !forwardNext_;
        return next;
    }

private:
    std::string forward() const { return dir_.file("forward.json"); }
    std::string backward() const { return dir_.file("backward.json"); }

    static void animate(std::vector<std::uint8_t>& bytes, int frames, int animation)
    {
        const int step = AnimLayout::MaxBlocks * AnimLayout::EntriesPerBlock / PatchedEntries;
        const bool whole = frames == cadrelle::FrameSlots;
        for (int n = 0; n < PatchedEntries; ++n) {
            std::uint8_t* entry = bytes.data() + AnimLayout::entryOffset(static_cast<std::size_t>(n * step));
            std::fill_n(entry, AnimLayout::EntryBytes, std::uint8_t{0});
            for (int frame = 0; frame < frames; ++frame)
                entry[frame] = static_cast<std::uint8_t>(1 + (n + frame + animation) % 120);
            entry[AnimLayout::FrameCountAt] = static_cast<std::uint8_t>(frames);
            entry[AnimLayout::FrameIntervalAt] = static_cast<std::uint8_t>(1 + animation);
            entry[64] = entry[67] = whole ? static_cast<std::uint8_t>(1 + animation) : 0;
        }
    }

    static void writePatch(const std::string& path, const std::string& base, const std::string& other)
    {
        const cadrelle::cli::Outcome outcome = cadrelle::cli::diff(base, other, std::nullopt);
        if (outcome.exitCode != 1)
            throw std::runtime_error("the files do not differ");
        BenchFiles::writeWhole(path, {outcome.output.begin(), outcome.output.end()});
    }

    cadrelle::test::TempDir dir_;
    bool forwardNext_ = true;
};

PatchFiles& largestPatches()
{
    static PatchFiles made(cadrelle::FrameSlots);
    return made;
}

PatchFiles& typicalPatches()
{
    static PatchFiles made(TypicalFrames);
    return made;
}

void ReadBothFloor(benchmark::State& state)
{
    std::vector<std::uint8_t> base(LongAnimDataSize), other(LongAnimDataSize);
    for (auto _ : state) {
        BenchFiles::readWhole(files().longAnimData(), base);
        BenchFiles::readWhole(largestPatches().shard(), other);
        benchmark::DoNotOptimize(other.data());
    }
}

void Diff(benchmark::State& state)
{
    for (auto _ : state) {
        const cadrelle::cli::Outcome outcome =
            cadrelle::cli::diff(files().longAnimData(), largestPatches().shard(), {});
        if (outcome.exitCode != 1)
            state.SkipWithError("diff found no differences");
        benchmark::DoNotOptimize(outcome.output.data());
    }
}

void WriteFloor(benchmark::State& state)
{
    const std::vector<std::uint8_t> bytes(LongAnimDataSize, 0x11);
    for (auto _ : state)
        BenchFiles::writeWhole(files().plainCopy(), bytes, true);
}

void Apply(benchmark::State& state, PatchFiles& patches)
{
    for (auto _ : state) {
        const cadrelle::cli::Outcome outcome =
            cadrelle::cli::apply(patches.nextPatch(), patches.target(), false, std::cin);
        if (outcome.exitCode != 0 || outcome.output.find(": 1000 of 1000 entries changed") == std::string::npos)
            state.SkipWithError("the apply did not change every entry");
    }
}

constexpr int Repetitions = 15;
BENCHMARK(ReadBothFloor)->Repetitions(Repetitions)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(Diff)->Repetitions(Repetitions)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(WriteFloor)->Repetitions(Repetitions)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Apply, Largest, largestPatches())
    ->Repetitions(Repetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Apply, Typical, typicalPatches())
    ->Repetitions(Repetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Memory that one run frees is kept for the next, as the floors keep
    // their buffers: both are timed without the first touch of fresh pages,
    // which costs far more on some virtual machines than the work itself.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    benchmark::Initialize(&argc, argv);
    // Made before any timing.
    largestPatches();
    typicalPatches();
    cadrelle::bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("diff of two files of 8192 blocks, 1000 entries apart", "Diff", "ReadBothFloor", 2.0);
    reporter.printRatio("apply of a 1000-entry patch, every entry of 64 frames and both unnamed bytes, to a file of "
                        "8192 blocks",
                        "Apply/Largest", "WriteFloor", 1.5);
    reporter.printRatio("apply of a 1000-entry patch, every entry of 8 frames, to a file of 8192 blocks",
                        "Apply/Typical", "WriteFloor", 1.5);
    benchmark::Shutdown();
    return 0;
}
