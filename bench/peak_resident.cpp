#include "peak_resident.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace cadrelle::bench {

long peakResidentKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    throw std::runtime_error("no VmHWM in /proc/self/status");
}

} // namespace cadrelle::bench
