#pragma once

#include <string>

#include "support/temp_dir.h"

namespace cadrelle::fuzz {

// A path in a folder of this process's own, in memory where the machine has
// /dev/shm, so that writing a file for every input costs little. The folder
// goes when the process ends normally.
std::string scratchFile(const std::string& name);

// Whole-file writing and reading in one piece: the fixture helpers go byte
// by byte, too slow for a file of a megabyte on every input. The reading
// reuses the buffer that it is given.
void writeWholeFile(const std::string& path, const test::Bytes& bytes);
void readWholeFile(const std::string& path, test::Bytes& bytes);

} // namespace cadrelle::fuzz
