// cadrelle-cli's diff of two newer clients' files of 8192 blocks, beside the
// floor of reading both files whole, and its apply of a patch of 1,000
// entries, beside the floor of writing and syncing the file plainly.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_files.h"
#include "cli/commands.h"
#include "median_reporter.h"
#include "support/temp_dir.h"

namespace {

using cadrelle::bench::BenchFiles;
using cadrelle::bench::files;
using cadrelle::bench::LongAnimDataSize;
using cadrelle::test::AnimLayout;

constexpr int PatchedEntries = 1000;

// A shard's copy of the newer client's file, 1,000 entries spread over it
// changed, and the patches from the client's file to it and back.
class PatchFiles {
public:
    PatchFiles()
    {
        std::vector<std::uint8_t> bytes(LongAnimDataSize);
        BenchFiles::readWhole(files().longAnimData(), bytes);
        BenchFiles::writeWhole(target(), bytes);
        const int step = AnimLayout::MaxBlocks * AnimLayout::EntriesPerBlock / PatchedEntries;
        for (int n = 0; n < PatchedEntries; ++n) {
            const std::size_t at = AnimLayout::entryOffset(static_cast<std::size_t>(n * step));
            for (std::size_t i = 0; i < AnimLayout::EntryBytes; ++i)
                bytes[at + i] = static_cast<std::uint8_t>(n + i);
        }
        BenchFiles::writeWhole(shard(), bytes);
        writePatch(forward(), files().longAnimData(), shard());
        writePatch(backward(), shard(), files().longAnimData());
    }

    std::string shard() const { return dir_.file("shard.mul"); }
    std::string target() const { return dir_.file("target.mul"); }
    std::string forward() const { return dir_.file("forward.json"); }
    std::string backward() const { return dir_.file("backward.json"); }

private:
    static void writePatch(const std::string& path, const std::string& base, const std::string& other)
    {
        const cadrelle::cli::Outcome outcome = cadrelle::cli::diff(base, other, std::nullopt);
        if (outcome.exitCode != 1)
            throw std::runtime_error("the files do not differ");
        BenchFiles::writeWhole(path, {outcome.output.begin(), outcome.output.end()});
    }

    cadrelle::test::TempDir dir_;
};

PatchFiles& patchFiles()
{
    static PatchFiles made;
    return made;
}

void ReadBothFloor(benchmark::State& state)
{
    std::vector<std::uint8_t> base(LongAnimDataSize), other(LongAnimDataSize);
    for (auto _ : state) {
        BenchFiles::readWhole(files().longAnimData(), base);
        BenchFiles::readWhole(patchFiles().shard(), other);
        benchmark::DoNotOptimize(other.data());
    }
}

void Diff(benchmark::State& state)
{
    for (auto _ : state) {
        const cadrelle::cli::Outcome outcome = cadrelle::cli::diff(files().longAnimData(), patchFiles().shard(), {});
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

// Each apply changes all 1,000 entries: the patches take turns, across repetitions too.
void Apply(benchmark::State& state)
{
    static bool forward = true;
    for (auto _ : state) {
        const auto& patch = forward ? patchFiles().forward() : patchFiles().backward();
        const cadrelle::cli::Outcome outcome = cadrelle::cli::apply(patch, patchFiles().target(), false);
        if (outcome.exitCode != 0 || outcome.output.find(": 1000 of 1000 entries changed") == std::string::npos)
            state.SkipWithError("the apply did not change every entry");
        forward = !forward;
    }
}

constexpr int Repetitions = 15;
BENCHMARK(ReadBothFloor)->Repetitions(Repetitions)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(Diff)->Repetitions(Repetitions)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(WriteFloor)->Repetitions(Repetitions)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(Apply)->Repetitions(Repetitions)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Memory that one run frees is kept for the next, as the floors keep
    // their buffers: both are timed without the first touch of fresh pages,
    // which costs far more on some virtual machines than the work itself.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    benchmark::Initialize(&argc, argv);
    patchFiles(); // made before any timing
    cadrelle::bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("diff of two files of 8192 blocks, 1000 entries apart", "Diff", "ReadBothFloor", 2.0);
    reporter.printRatio("apply of a 1000-entry patch to a file of 8192 blocks", "Apply", "WriteFloor", 1.5);
    benchmark::Shutdown();
    return 0;
}
