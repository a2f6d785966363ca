#pragma once

#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace cadrelle::bench {

// Prints the console report and keeps each benchmark's median, so that a
// ratio against a floor measured in the same run can be printed at the end.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;

    // The median in the benchmarks' unit, or a negative value when it did not run.
    double median(const std::string& name) const;
    void printRatio(const char* what, const char* measured, const char* floor, double target) const;

private:
    std::map<std::string, double> medians_;
};

} // namespace cadrelle::bench
