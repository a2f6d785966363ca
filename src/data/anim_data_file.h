#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "data/anim_table.h"

namespace cadrelle {

inline constexpr std::size_t HeaderBytes = sizeof(BlockHeader);
inline constexpr std::size_t EntryBytes = sizeof(AnimEntry);
inline constexpr std::size_t BlockBytes = HeaderBytes + EntriesPerBlock * EntryBytes;
inline constexpr std::size_t ClassicFileSize = ClassicBlockCount * BlockBytes;
// The longest file read: every block up to entry FFFF, and a cut block after them.
inline constexpr std::uint64_t LongestFileSize = MaxBlockCount * BlockBytes + BlockBytes - 1;

// How many entries a file of this size gives the table: the classic ones, or
// eight for each whole block of a longer file. Nothing for a file longer than
// LongestFileSize.
std::optional<int> entryCountForFileSize(std::uint64_t size);
// The same for the file at path, or the FileError that read() throws for a file too long.
int entryCountForFile(const std::filesystem::path& path, std::uint64_t size);

// Reads animdata.mul into the table and writes the table back. Keeps its
// buffers between calls, so repeated loads and saves allocate nothing new.
class AnimDataFile {
public:
    // Throws FileError "Cannot open file <path>", or one that names a file too
    // long to be read, before anything in the table changed. Up to the classic
    // entries, what the file does not reach keeps its previous value; a longer
    // file's entries past them are the table's as long as the next read leaves
    // them. Bytes past the last whole block become the table's tail.
    void read(const std::filesystem::path& path, AnimTable& table);
    // The same from the bytes of a file already read, such as standard input;
    // errors name shownAs.
    void read(std::span<const std::uint8_t> bytes, const std::filesystem::path& shownAs, AnimTable& table);

    // The table needs its entry storage. Throws FileError as replaceFile does.
    void write(const std::filesystem::path& path, const AnimTable& table);

private:
    void prepare(const std::filesystem::path& path, std::uint64_t size, AnimTable& table);

    std::vector<std::span<std::uint8_t>> pieces_;
    std::vector<std::uint8_t> buffer_;
};

} // namespace cadrelle
