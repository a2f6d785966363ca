#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace cadrelle {

// What other programs may do with a file while we hold it open for reading.
enum class ShareMode {
    DenyAll,   // nobody else may open it (animdata.mul)
    DenyWrite, // others may read it, nobody may write it (tiledata.mul)
};

// A file opened for reading, closed when the object goes.
class ReadFile {
public:
    // Throws FileError "Cannot open file <path>" when the file cannot be opened
    // or another program holds it against the share mode.
    static ReadFile open(const std::string& path, ShareMode share);

    ReadFile(ReadFile&& other) noexcept;
    ReadFile& operator=(ReadFile&& other) noexcept;
    ReadFile(const ReadFile&) = delete;
    ReadFile& operator=(const ReadFile&) = delete;
    ~ReadFile();

    std::uint64_t size() const;
    // Reads up to buffer.size() bytes at offset. Gives the count read: fewer at
    // the end of the file, 0 past it or on a failing read. Never throws.
    std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> buffer) const;
    // Reads the file from offset on into the pieces, one after the other, as
    // far as the file reaches; gives the count read. Never throws.
    std::size_t readScatteredAt(std::uint64_t offset, std::span<const std::span<std::uint8_t>> pieces) const;

private:
    explicit ReadFile(std::intptr_t handle) : handle_(handle) {}
    std::intptr_t handle_;
};

// Replaces the file at path with content so that the file on disk holds
// either the old content or the new one at every moment: the content goes to
// a new file beside it, which is then renamed over it. A link in the path is
// followed and stays a link. Where the folder takes no new file but the file
// itself is writable, the file is overwritten in place instead.
// Throws FileError "Cannot create file <path>" when the file cannot be written
// at all (nothing changed), or "Cannot write file <path>: <reason>" when
// writing failed later (the old file is left as it was, unless in place).
void replaceFile(const std::string& path, std::span<const std::uint8_t> content);

} // namespace cadrelle
