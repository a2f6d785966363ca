#include "peak_resident.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace cadrelle::bench {

namespace {

long statusKiB(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field, 0) == 0)
            return std::stol(line.substr(field.size()));
    throw std::runtime_error("no " + field + " in /proc/self/status");
}

} // namespace

long peakResidentKiB()
{
    return statusKiB("VmHWM:");
}

long residentKiB()
{
    return statusKiB("VmRSS:");
}

// Linux resets the peak when 5 is written to clear_refs.
void resetPeakResident()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5\n";
    if (!clear.flush())
        throw std::runtime_error("cannot reset the peak through /proc/self/clear_refs");
}

} // namespace cadrelle::bench
