// Load and Save of an animdata.mul of 300 MB, nearly all of it past the table:
// the tail is kept in memory and written back whole. Each is timed as the
// first Load or Save of a session, beside the floor of the same bytes read
// plainly into fresh memory, or written and synced to a new file.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/anim_data_file.h"
#include "median_reporter.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t HugeSize = std::size_t{300} << 20;

class HugeFile {
public:
    HugeFile()
    {
        std::string pattern = (fs::temp_directory_path() / "cadrelle-long-tail-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        folder_ = pattern;
        // Holes cost no disk; the first reads bring them into the page cache.
        const int fd = ::open(animData().c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0 || ::ftruncate(fd, static_cast<off_t>(HugeSize)) != 0)
            throw std::runtime_error("cannot make " + animData());
        ::close(fd);
    }
    ~HugeFile() { fs::remove_all(folder_); }
    HugeFile(const HugeFile&) = delete;
    HugeFile& operator=(const HugeFile&) = delete;

    std::string animData() const { return (folder_ / "animdata.mul").string(); }
    std::string plainCopy() const { return (folder_ / "plain.mul").string(); }

private:
    fs::path folder_;
};

HugeFile& hugeFile()
{
    static HugeFile file;
    return file;
}

void LoadFloor(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<std::uint8_t> bytes(HugeSize);
        const int fd = ::open(hugeFile().animData().c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 || ::pread(fd, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()))
            throw std::runtime_error("cannot read the huge file");
        ::close(fd);
        benchmark::DoNotOptimize(bytes.data());
    }
}

void LoadHuge(benchmark::State& state)
{
    for (auto _ : state) {
        auto table = std::make_unique<cadrelle::AnimTable>();
        cadrelle::AnimDataFile file;
        file.read(hugeFile().animData(), *table);
        benchmark::DoNotOptimize(table->tail().data());
    }
}

void SaveFloor(benchmark::State& state)
{
    const std::vector<std::uint8_t> bytes(HugeSize, 0);
    for (auto _ : state) {
        const std::string path = hugeFile().plainCopy();
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
            ::fsync(fd) != 0)
            throw std::runtime_error("cannot write " + path);
        ::close(fd);
        ::unlink(path.c_str());
    }
}

void SaveHuge(benchmark::State& state)
{
    auto table = std::make_unique<cadrelle::AnimTable>();
    cadrelle::AnimDataFile().read(hugeFile().animData(), *table);
    for (auto _ : state) {
        cadrelle::AnimDataFile file;
        file.write(hugeFile().animData(), *table);
    }
}

constexpr int Repetitions = 5;
BENCHMARK(LoadFloor)->Repetitions(Repetitions)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadHuge)->Repetitions(Repetitions)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveFloor)->Repetitions(Repetitions)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveHuge)->Repetitions(Repetitions)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    cadrelle::bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("load a 300 MB animdata.mul", "LoadHuge", "LoadFloor", 2.0);
    reporter.printRatio("save a 300 MB animdata.mul", "SaveHuge", "SaveFloor", 1.5);
    benchmark::Shutdown();
    return 0;
}
