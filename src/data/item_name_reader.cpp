#include "data/item_name_reader.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "data/art/little_endian.h"
#include "platform/read_file.h"

namespace cadrelle {
namespace {

// Replays the reading as a walk of a file position over the item area: every
// skip moves it by its full amount, every read only by the bytes it got.
// The reading stops after a block that leaves the position at the file's size,
// or once the slots are filled. The area comes in chunks of whole blocks; a
// name never crosses a block, so each lies whole in one chunk.
class NameWalk {
public:
    NameWalk(const TileDataLayout& layout, std::uint64_t fileSize)
        : layout_(layout), fileSize_(fileSize), position_(layout.itemAreaOffset)
    {
    }

    // Walks the blocks that start in chunk, which begins at the walk's
    // position. Returns whether the reading goes on past it.
    bool walk(std::span<const std::uint8_t> chunk, ItemNameTable& names)
    {
        chunkStart_ = position_;
        chunk_ = chunk;
        while (position_ < chunkStart_ + chunk_.size()) {
            walkBlock(names);
            if (endsAfterBlock() || slot_ >= layout_.itemCount)
                return false;
        }
        return true;
    }

private:
    void walkBlock(ItemNameTable& names)
    {
        position_ += layout_.blockHeaderBytes;
        for (int record = 0; record < layout_.recordsPerBlock; ++record) {
            readFlags(names);
            position_ += layout_.nameOffsetInRecord;
            position_ += readName(names, slot_++);
            position_ += layout_.recordBytes - layout_.nameOffsetInRecord - NameSize;
        }
    }

    // The flags open the record, at the walk's position, which they leave
    // where it is: the name's place is reckoned from the record's start. A
    // record whose flags the chunk does not hold whole is past the file's end,
    // and so are all after it.
    void readFlags(ItemNameTable& names) const
    {
        const std::uint64_t chunkEnd = chunkStart_ + chunk_.size();
        if (position_ >= chunkEnd || chunkEnd - position_ < layout_.flagBytes)
            return;
        const auto at = static_cast<std::size_t>(position_ - chunkStart_);
        names.addRecord(layout_.flagBytes == sizeof(std::uint64_t) ? le64(chunk_, at) : le32(chunk_, at));
    }

    // The table has a slot for every name that the area reaches.
    std::uint64_t readName(ItemNameTable& names, int n) const
    {
        const std::uint64_t chunkEnd = chunkStart_ + chunk_.size();
        if (position_ >= chunkEnd)
            return 0;
        NameSlot& slot = names.slot(n);
        const std::uint8_t* name = chunk_.data() + (position_ - chunkStart_);
        if (chunkEnd - position_ >= NameSize) { // the usual case, as a fixed-size copy
            std::memcpy(slot.data(), name, NameSize);
            return NameSize;
        }
        const auto count = static_cast<std::size_t>(chunkEnd - position_);
        std::memcpy(slot.data(), name, count);
        return count;
    }

    bool endsAfterBlock() const { return position_ == fileSize_; }

    const TileDataLayout& layout_;
    std::uint64_t fileSize_;
    std::uint64_t position_;
    std::uint64_t chunkStart_ = 0;
    std::span<const std::uint8_t> chunk_;
    int slot_ = 0;
};

bool endsAfterAWholeBlock(const TileDataLayout& layout, std::uint64_t fileSize)
{
    return fileSize > layout.itemAreaOffset && (fileSize - layout.itemAreaOffset) % layout.blockBytes() == 0;
}

} // namespace

const TileDataLayout& tileDataLayoutForSize(std::uint64_t fileSize)
{
    if (endsAfterAWholeBlock(NewerTileData, fileSize) && !endsAfterAWholeBlock(ClassicTileData, fileSize))
        return NewerTileData;
    return ClassicTileData;
}

void ItemNameReader::read(const std::filesystem::path& path, ItemNameTable& names)
{
    const ReadFile file = ReadFile::open(path, ShareMode::DenyWrite);
    const std::uint64_t size = file.size();
    const TileDataLayout& layout = tileDataLayoutForSize(size);
    const std::uint64_t areaBytes = layout.blockBytes() * (layout.itemCount / layout.recordsPerBlock);
    const std::uint64_t wanted = size > layout.itemAreaOffset ? std::min(size - layout.itemAreaOffset, areaBytes) : 0;
    const auto blocksReached = static_cast<int>((wanted + layout.blockBytes() - 1) / layout.blockBytes());
    names.ensureSlots(blocksReached * layout.recordsPerBlock);
    names.clearRecords();

    NameWalk walk(layout, size);
    const std::uint64_t chunkBytes = layout.blockBytes() * BlocksPerRead;
    for (std::uint64_t done = 0; done < wanted;) {
        buffer_.resize(static_cast<std::size_t>(std::min(chunkBytes, wanted - done)));
        const std::size_t got = file.readAt(layout.itemAreaOffset + done, buffer_);
        if (!walk.walk(std::span(buffer_).first(got), names) || got < buffer_.size())
            return;
        done += got;
    }
}

} // namespace cadrelle
