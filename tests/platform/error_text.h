#pragma once

#include "platform/file_stream.h"

#include <cstdint>
#include <span>
#include <string>

namespace cadrelle::test {

// "" when the call works, else the text of the FileError that it throws.
std::string openError(const std::string& path, ShareMode share);
std::string saveError(const std::string& path, std::span<const std::uint8_t> content);

const char* nameOf(ShareMode share);

} // namespace cadrelle::test
