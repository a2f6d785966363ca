// Newer clients' animdata.mul goes on past entry 3FFF in whole blocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/anim_data_file.h"
#include "platform/errors.h"
#include "support/game_file_layouts.h"
#include "support/temp_dir.h"

namespace cadrelle {
namespace {

using test::AnimLayout;
using test::Bytes;
using test::patternBytes;
using test::readBytes;
using test::TempDir;
using test::writeBytes;

struct FileShape {
    std::size_t blocks;
    std::size_t cut; // bytes of a block that the file ends inside

    std::size_t size() const { return blocks * AnimLayout::BlockBytes + cut; }
    std::string what() const { return std::to_string(blocks) + " blocks" + (cut ? " and a cut one" : ""); }
};

// What a Save writes after a series of loads, worked out from the rule alone:
// the classic entries keep what no file reached, a longer file's blocks past
// them come from that file only, and what follows the last whole block is
// written back after the table.
class ExpectedTable {
public:
    void read(const Bytes& file)
    {
        const std::size_t wholeBlocks = file.size() / AnimLayout::BlockBytes;
        const std::size_t blocks = std::max(wholeBlocks, AnimLayout::ClassicBlocks);
        table_.resize(blocks * AnimLayout::BlockBytes, 0);
        std::copy_n(file.begin(), std::min(file.size(), table_.size()), table_.begin());
        tail_.assign(file.begin() + static_cast<std::ptrdiff_t>(std::min(file.size(), table_.size())), file.end());
    }

    std::size_t entries() const { return table_.size() / AnimLayout::BlockBytes * AnimLayout::EntriesPerBlock; }
    Bytes saved() const
    {
        Bytes bytes = table_;
        bytes.insert(bytes.end(), tail_.begin(), tail_.end());
        return bytes;
    }

private:
    Bytes table_;
    Bytes tail_;
};

class LongAnimData : public ::testing::Test {
protected:
    Bytes load(const FileShape& shape)
    {
        const Bytes file = patternBytes(shape.size(), static_cast<std::uint8_t>(++seed_));
        writeBytes(path_, file);
        io_.read(path_, *table_);
        return file;
    }

    Bytes save()
    {
        const std::string saved = dir_.file("saved.mul");
        io_.write(saved, *table_);
        return readBytes(saved);
    }

    TempDir dir_;
    std::string path_ = dir_.file("animdata.mul");
    std::unique_ptr<AnimTable> table_ = std::make_unique<AnimTable>();
    AnimDataFile io_;
    int seed_ = 0;
};

TEST_F(LongAnimData, EveryOrderOfLoadsKeepsToTheRule)
{
    const std::vector<FileShape> shapes = {
        {2048, 0}, {2048, 300}, {2049, 0}, {2049, 100}, {4096, 0}, {4096, 547}, {8192, 0}, {8192, 547}, {1000, 33},
    };
    // Every shape after every other, starting from a fresh table each time.
    for (const FileShape& first : shapes) {
        for (const FileShape& second : shapes) {
            SCOPED_TRACE(first.what() + ", then " + second.what());
            table_ = std::make_unique<AnimTable>();
            ExpectedTable expected;
            expected.read(Bytes(AnimLayout::ClassicSize, 0));
            for (const FileShape& shape : {first, second}) {
                expected.read(load(shape));
                ASSERT_EQ(static_cast<std::size_t>(table_->entryCount()), expected.entries());
                ASSERT_EQ(save(), expected.saved());
            }
        }
    }
}

TEST_F(LongAnimData, AnEntryPastTheClassicOnesIsEditedAndSavedInItsPlace)
{
    const Bytes file = load({4096, 10});
    ASSERT_EQ(table_->entryCount(), 32768);
    table_->entry(0x4000).FrameCount = 0x21;
    table_->entry(0x7FFF).FrameOffsets[63] = -1;
    table_->header(4095)[0] = 0x77;

    Bytes expected = file;
    expected[AnimLayout::entryOffset(0x4000) + AnimLayout::FrameCountAt] = 0x21;
    expected[AnimLayout::entryOffset(0x7FFF) + 63] = 0xFF;
    expected[4095 * AnimLayout::BlockBytes] = 0x77;
    EXPECT_EQ(save(), expected);
}

TEST_F(LongAnimData, HoldsEightEntriesForEachWholeBlockOfTheFile)
{
    load({2049, 0});
    EXPECT_EQ(table_->entryCount(), 2049 * 8);
}

TEST_F(LongAnimData, AFileLongerThanEntryFFFFIsRefusedBeforeAnythingChanges)
{
    const Bytes earlier = load({4096, 5});
    table_->names().ensureSlots(20000);
    table_->names().slot(19999).fill(0x41);
    const Bytes before = save();

    for (const std::size_t size : {AnimLayout::LongestSize + 1, std::size_t{8193} * AnimLayout::BlockBytes + 7}) {
        SCOPED_TRACE(size);
        writeBytes(path_, patternBytes(size, 99));
        try {
            io_.read(path_, *table_);
            FAIL() << "no error";
        } catch (const FileError& error) {
            EXPECT_EQ(error.message(), "Cannot load file " + path_ + ": it holds " + std::to_string(size) +
                                           " bytes, more than the 4489763 of the longest animation table");
        }
        EXPECT_EQ(table_->entryCount(), 32768);
        EXPECT_EQ(save(), before);
        EXPECT_EQ(table_->names().name(19999), std::string(20, 'A'));
    }
}

TEST_F(LongAnimData, TheLongestFileIsRead)
{
    const Bytes file = load({8192, 547});
    EXPECT_EQ(table_->entryCount(), 65536);
    EXPECT_EQ(table_->tail().size(), 547u);
    EXPECT_EQ(save(), file);
}

TEST(LongAnimDataSize, GivesTheEntriesOfEachSize)
{
    struct Case {
        std::uint64_t size;
        std::optional<int> entries;
    };
    const Case cases[] = {
        {0, 16384},
        {AnimLayout::ClassicSize - 1, 16384},
        {AnimLayout::ClassicSize + AnimLayout::BlockBytes - 1, 16384},
        {AnimLayout::ClassicSize + AnimLayout::BlockBytes, 16392},
        {AnimLayout::LongestSize, 65536},
        {AnimLayout::LongestSize + 1, std::nullopt},
        {std::uint64_t{1} << 40, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        EXPECT_EQ(entryCountForFileSize(c.size), c.entries);
    }
}

} // namespace
} // namespace cadrelle
