#include "median_reporter.h"

#include <cstdio>

namespace cadrelle::bench {

void MedianReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
        if (run.aggregate_name == "median")
            medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
}

double MedianReporter::median(const std::string& name) const
{
    const auto found = medians_.find(name);
    return found == medians_.end() ? -1.0 : found->second;
}

void MedianReporter::printRatio(const char* what, const char* measured, const char* floor, double target) const
{
    const double m = median(measured), f = median(floor);
    if (m < 0 || f <= 0)
        return;
    std::printf("%s: median %.1f us, floor %.1f us, ratio %.2f (target at most %.2f)\n", what, m, f, m / f, target);
}

} // namespace cadrelle::bench
