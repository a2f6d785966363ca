#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace cadrelle::bench {

// benchmark::Initialize with the repetitions of the benchmarks taken in turn,
// so that a machine that gets busier or quieter during the run moves a
// measure and its floor alike.
void initializeInterleaved(int argc, char** argv);

// A benchmark repeated the number of times given and reported by its aggregates in
// microseconds, as MedianReporter's ratios want it.
benchmark::internal::Benchmark* registerRepeated(const char* name, int repetitions,
                                                 std::function<void(benchmark::State&)> run);

// Prints the console report and keeps each benchmark's median, so that a
// ratio against a floor measured in the same run can be printed at the end.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;

    void printRatio(const char* what, const char* measured, const char* floor, double target) const;

private:
    struct Median {
        double time; // in the benchmark's own unit
        std::string unit;
    };
    std::map<std::string, Median> medians_;
};

} // namespace cadrelle::bench
