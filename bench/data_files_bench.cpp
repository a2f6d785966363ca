// Load and Save of a full pair of game files, each beside the floor that no
// implementation can beat: the same bytes read plainly, or written and synced.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/anim_data_file.h"
#include "data/item_name_reader.h"

namespace {

constexpr std::size_t TileDataSize = 428032 + 512 * 1188;

class BenchFiles {
public:
    BenchFiles()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "cadrelle-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        folder_ = pattern;
        writeWhole(animData(), std::vector<std::uint8_t>(cadrelle::AnimDataFileSize, 0x11));
        writeWhole(tileData(), std::vector<std::uint8_t>(TileDataSize, 0x41));
    }
    ~BenchFiles() { std::filesystem::remove_all(folder_); }

    std::string animData() const { return (folder_ / "animdata.mul").string(); }
    std::string tileData() const { return (folder_ / "tiledata.mul").string(); }
    std::string plainCopy() const { return (folder_ / "plain.mul").string(); }

    static void writeWhole(const std::string& path, const std::vector<std::uint8_t>& bytes, bool sync = false)
    {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
            (sync && ::fsync(fd) != 0))
            throw std::runtime_error("cannot write " + path);
        ::close(fd);
    }

    static void readWhole(const std::string& path, std::vector<std::uint8_t>& bytes)
    {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 || ::read(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
            throw std::runtime_error("cannot read " + path);
        ::close(fd);
    }

private:
    std::filesystem::path folder_;
};

BenchFiles& files()
{
    static BenchFiles instance;
    return instance;
}

void ReadFloor(benchmark::State& state)
{
    std::vector<std::uint8_t> anim(cadrelle::AnimDataFileSize), tile(TileDataSize);
    for (auto _ : state) {
        BenchFiles::readWhole(files().tileData(), tile);
        BenchFiles::readWhole(files().animData(), anim);
        benchmark::DoNotOptimize(anim.data());
    }
}

void ReadPair(benchmark::State& state)
{
    auto table = std::make_unique<cadrelle::AnimTable>();
    cadrelle::ItemNameReader names;
    cadrelle::AnimDataFile animData;
    for (auto _ : state) {
        names.read(files().tileData(), table->names());
        animData.read(files().animData(), *table);
        benchmark::DoNotOptimize(table->entry(16383));
    }
}

void WriteFloor(benchmark::State& state)
{
    const std::vector<std::uint8_t> bytes(cadrelle::AnimDataFileSize, 0x11);
    for (auto _ : state)
        BenchFiles::writeWhole(files().plainCopy(), bytes, true);
}

void WriteTable(benchmark::State& state)
{
    auto table = std::make_unique<cadrelle::AnimTable>();
    cadrelle::AnimDataFile animData;
    animData.read(files().animData(), *table);
    for (auto _ : state)
        animData.write(files().animData(), *table);
}

constexpr int Repetitions = 15;
BENCHMARK(ReadFloor)->Repetitions(Repetitions)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadPair)->Repetitions(Repetitions)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(WriteFloor)->Repetitions(Repetitions)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(WriteTable)->Repetitions(Repetitions)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

// Keeps each benchmark's median so the ratios can be printed at the end.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.aggregate_name == "median")
                medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
    }

    void printRatio(const char* what, const char* measured, const char* floor, double target) const
    {
        const auto m = medians_.find(measured), f = medians_.find(floor);
        if (m == medians_.end() || f == medians_.end())
            return;
        std::printf("%s: median %.1f us, floor %.1f us, ratio %.2f (target at most %.2f)\n", what, m->second,
                    f->second, m->second / f->second, target);
    }

private:
    std::map<std::string, double> medians_;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("read both files into the table", "ReadPair", "ReadFloor", 2.0);
    reporter.printRatio("write the table", "WriteTable", "WriteFloor", 1.5);
    benchmark::Shutdown();
    return 0;
}
