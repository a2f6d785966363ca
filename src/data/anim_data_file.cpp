#include "data/anim_data_file.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <stdexcept>

#include "platform/file_stream.h"

namespace cadrelle {
namespace {

std::size_t entryOffset(int entry)
{
    return static_cast<std::size_t>(blockOfEntry(entry)) * BlockBytes + HeaderBytes +
           static_cast<std::size_t>(slotOfEntry(entry)) * EntryBytes;
}

// Copies what a read of size bytes at offset would deliver from a file whose
// first fileLength bytes are in buffer: only the bytes that are there.
void copyPresent(const std::vector<std::uint8_t>& buffer, std::size_t fileLength, std::size_t offset,
                 void* target, std::size_t size)
{
    if (offset >= fileLength)
        return;
    std::memcpy(target, buffer.data() + offset, std::min(size, fileLength - offset));
}

void readTail(const ReadFile& file, std::vector<std::uint8_t>& tail)
{
    const std::uint64_t size = file.size();
    if (size <= AnimDataFileSize) {
        tail.clear();
        return;
    }
    tail.resize(static_cast<std::size_t>(size - AnimDataFileSize));
    tail.resize(file.readAt(AnimDataFileSize, tail));
}

} // namespace

void AnimDataFile::read(const std::string& path, AnimTable& table, const EntryStored& entryStored)
{
    const ReadFile file = ReadFile::open(path, ShareMode::DenyAll);
    table.ensureEntries();

    buffer_.resize(AnimDataFileSize);
    const std::size_t length = file.readAt(0, buffer_);
    for (int block = 0; block < BlockCount; ++block) {
        copyPresent(buffer_, length, block * BlockBytes, table.header(block).data(), HeaderBytes);
        for (int slot = 0; slot < EntriesPerBlock; ++slot) {
            const int entry = block * EntriesPerBlock + slot;
            copyPresent(buffer_, length, entryOffset(entry), &table.entry(entry), EntryBytes);
            if (entryStored)
                entryStored(entry);
        }
    }
    readTail(file, table.tail());
}

void AnimDataFile::write(const std::string& path, const AnimTable& table)
{
    if (!table.hasEntries())
        throw std::logic_error("the animation table has no entries to write");

    const auto& tail = table.tail();
    buffer_.resize(AnimDataFileSize + tail.size());
    for (int block = 0; block < BlockCount; ++block) {
        std::memcpy(buffer_.data() + block * BlockBytes, table.header(block).data(), HeaderBytes);
        const int first = block * EntriesPerBlock;
        std::memcpy(buffer_.data() + entryOffset(first), &table.entry(first), EntriesPerBlock * EntryBytes);
    }
    std::copy(tail.begin(), tail.end(), buffer_.begin() + AnimDataFileSize);
    replaceFile(path, buffer_);
}

} // namespace cadrelle
