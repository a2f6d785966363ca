#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <utility>

#include "platform/native_file.h"

namespace cadrelle {

// What other programs may do with a file while we hold it open for reading.
enum class ShareMode {
    DenyAll,   // nobody else may open it (animdata.mul)
    DenyWrite, // others may read it, nobody may write it (tiledata.mul)
};

// A file opened for reading, closed when the object goes.
class ReadFile {
public:
    // Throws FileError "Cannot open file <path>" when the file cannot be opened,
    // is no regular file or another program holds it against the share mode;
    // its reason() says which.
    static ReadFile open(const std::filesystem::path& path, ShareMode share);

    std::uint64_t size() const;
    // Reads up to buffer.size() bytes at offset. Gives the count read: fewer at
    // the end of the file, 0 past it or on a failing read. Never throws.
    std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> buffer) const;
    // Reads the file from offset on into the pieces, one after the other, as
    // far as the file reaches; gives the count read. Never throws.
    std::size_t readScatteredAt(std::uint64_t offset, std::span<const std::span<std::uint8_t>> pieces) const;

private:
    explicit ReadFile(detail::NativeFile file) : file_(std::move(file)) {}

    detail::NativeFile file_;
};

} // namespace cadrelle
