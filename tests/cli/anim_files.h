#pragma once

#include <string>
#include <utility>
#include <vector>

#include "support/temp_dir.h"

// animdata.mul and tiledata.mul as the command line's tests build them, from
// the layouts of the formats alone.
namespace cadrelle::test {

// A byte of an entry in a file laid out from the format alone.
void setByte(Bytes& file, int entry, std::size_t byte, int value);
void setFrames(Bytes& file, int entry, int count, int interval, const std::vector<int>& frames);

Bytes tileDataWithNames(const std::vector<std::pair<int, std::string>>& names);

} // namespace cadrelle::test
