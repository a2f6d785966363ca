#pragma once

#include <filesystem>

#include "data/art/writer/le_bytes.h"

namespace cadrelle {

// Writes the bytes as the whole file; throws std::runtime_error when it cannot.
void writeArtFile(const std::filesystem::path& path, const Bytes& bytes);

} // namespace cadrelle
