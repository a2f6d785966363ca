#include "median_reporter.h"

#include <cstdio>
#include <utility>

namespace cadrelle::bench {

void initializeInterleaved(int argc, char** argv)
{
    std::vector<char*> arguments(argv, argv + argc);
    char interleaved[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleaved);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
}

benchmark::internal::Benchmark* registerRepeated(const char* name, int repetitions,
                                                 std::function<void(benchmark::State&)> run)
{
    return benchmark::RegisterBenchmark(name, std::move(run))
        ->Repetitions(repetitions)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMicrosecond);
}

void MedianReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
        if (run.aggregate_name == "median")
            medians_[run.run_name.function_name] = {run.GetAdjustedRealTime(),
                                                    benchmark::GetTimeUnitString(run.time_unit)};
}

void MedianReporter::printRatio(const char* what, const char* measured, const char* floor, double target) const
{
    const auto m = medians_.find(measured), f = medians_.find(floor);
    if (m == medians_.end() || f == medians_.end() || m->second.unit != f->second.unit)
        return;
    const char* unit = m->second.unit.c_str();
    std::printf("%s: median %.1f %s, floor %.1f %s, ratio %.2f (target at most %.2f)\n", what, m->second.time, unit,
                f->second.time, unit, m->second.time / f->second.time, target);
}

} // namespace cadrelle::bench
