#include "support/bytes_read_posix.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace cadrelle::test {

std::uint64_t bytesReadSoFar()
{
    std::ifstream io("/proc/thread-self/io");
    std::string key;
    std::uint64_t value = 0;
    while (io >> key >> value)
        if (key == "rchar:")
            return value;
    throw std::runtime_error("no rchar in /proc/thread-self/io");
}

} // namespace cadrelle::test
