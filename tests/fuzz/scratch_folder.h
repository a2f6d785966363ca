#pragma once

#include <string>

namespace cadrelle::fuzz {

// A path in a folder of this process's own, in memory where the machine has
// /dev/shm, so that writing a file for every input costs little. The folder
// goes when the process ends normally.
std::string scratchFile(const std::string& name);

} // namespace cadrelle::fuzz
