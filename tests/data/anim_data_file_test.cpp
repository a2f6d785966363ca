/*
 * Checks how AnimDataFile reads animdata.mul into an AnimTable and writes it back. The file is a
 * run of blocks, each a four-byte header followed by eight 68-byte entries, and bytes past the
 * classic size are kept as a tail. Each test works through the fixture, whose one table lasts
 * across every read and write within that test, so a later read shows what an earlier read left
 * behind. Failures must surface as FileError or std::logic_error, with no entries created on a
 * failed read and no file touched on a refused write.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <ostream>
#include <vector>

#include "data/anim_data_file.h"
#include "platform/errors.h"
#include "support/param_name.h"
#include "support/temp_dir.h"

namespace cadrelle {
namespace {

using test::Bytes;
using test::patternBytes;
using test::readBytes;
using test::TempDir;
using test::writeBytes;

class AnimDataFileTest : public ::testing::Test {
protected:
    // Loads bytes as animdata.mul and gives back what a Save then writes.
    Bytes loadAndSave(const Bytes& content)
    {
        // The file is written, read and saved over the same path, so the bytes read back hold only
        // what the table kept of the input.
        writeBytes(path_, content);
        io_.read(path_, *table_);
        io_.write(path_, *table_);
        return readBytes(path_);
    }

    TempDir dir_;
    std::string path_ = dir_.file("animdata.mul");
    // A fresh table has no entries until a read creates them, and every test starts from that
    // state.
    std::unique_ptr<AnimTable> table_ = std::make_unique<AnimTable>();
    AnimDataFile io_;
};

TEST_F(AnimDataFileTest, CompleteFileComesBackByteForByte)
{
    const Bytes file = patternBytes(ClassicFileSize);
    EXPECT_EQ(loadAndSave(file), file);
}

TEST_F(AnimDataFileTest, FieldsComeFromTheirPlaceInTheFile)
{
    Bytes file(ClassicFileSize, 0);
    // Slot 7 is the last of its block and block 2047 the last of the file, so the final entry
    // starts EntryBytes before the end.
    const std::size_t lastEntry = ClassicFileSize - EntryBytes; // entry 16383: block 2047, slot 7
    // Offsets 0, 65 and 66 are FrameOffsets[0], FrameCount and FrameInterval. So 0xFF read as a
    // signed offset gives -1, and 0xFE read as an unsigned count gives 254.
    file[lastEntry + 0] = 0xFF;
    file[lastEntry + 65] = 0xFE;
    file[lastEntry + 66] = 0x09;
    // Entry 8 is the first entry of block 1, so it starts after one whole block and block 1's
    // header.
    const std::size_t entry8 = BlockBytes + HeaderBytes; // block 1, slot 0
    file[entry8 + 1] = 0x80;
    file[entry8 + 64] = 0xAB;
    file[entry8 + 67] = 0xCD;
    // This byte lies between entry 7 and entry 8, so it must land in the header and in neither
    // entry.
    file[BlockBytes + 3] = 0x42; // last header byte of block 1
    writeBytes(path_, file);

    io_.read(path_, *table_);
    EXPECT_EQ(table_->entry(16383).FrameOffsets[0], -1);
    EXPECT_EQ(table_->entry(16383).FrameCount, 254);
    EXPECT_EQ(table_->entry(16383).FrameInterval, 9);
    EXPECT_EQ(table_->entry(8).FrameOffsets[1], -128);
    EXPECT_EQ(table_->entry(8).Byte64, 0xAB);
    EXPECT_EQ(table_->entry(8).Byte67, 0xCD);
    EXPECT_EQ(table_->header(1), (BlockHeader{0, 0, 0, 0x42}));
    // Entry 7 ends block 0 right before the 0x42, so a count of 0 shows that the header byte was
    // not read into it.
    EXPECT_EQ(table_->entry(7).FrameCount, 0);
}

// A Save after reading a file of any length writes the file's own bytes as
// far as the table reaches, what the table held before where the file is
// short, and the file's bytes past the table after it.
Bytes expectedSave(const Bytes& before, const Bytes& file)
{
    // Worked cases: for a 2-byte file, bytes 0 and 1 come from the file and the rest from before.
    // For a file of ClassicFileSize + 1 bytes, every classic byte comes from the file and its last
    // byte becomes a one-byte tail.
    Bytes expected = before;
    const std::size_t covered = std::min(file.size(), ClassicFileSize);
    std::copy(file.begin(), file.begin() + covered, expected.begin());
    if (file.size() > ClassicFileSize)
        expected.insert(expected.end(), file.begin() + ClassicFileSize, file.end());
    return expected;
}

// The what field names each case, both in failure output through PrintTo and in the generated test
// name through NameFromWhat.
struct LengthCase {
    const char* what;
    std::size_t length;
};

void PrintTo(const LengthCase& c, std::ostream* out)
{
    *out << c.what;
}

class AnimDataFileLength : public AnimDataFileTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(AnimDataFileLength, FirstReadFillsWhatTheFileReachesAndZeroesTheRest)
{
    const Bytes file = patternBytes(GetParam().length, 7);
    // A fresh table holds zeros, so everything the file does not reach must be saved as zero.
    EXPECT_EQ(loadAndSave(file), expectedSave(Bytes(ClassicFileSize, 0), file));
}

TEST_P(AnimDataFileLength, LaterReadKeepsWhatTheFileDoesNotReach)
{
    const Bytes earlier = patternBytes(ClassicFileSize, 3);
    // The first load fills the whole table and leaves no tail. The second load must then keep
    // those bytes wherever it stops short.
    loadAndSave(earlier);

    const Bytes file = patternBytes(GetParam().length, 200);
    EXPECT_EQ(loadAndSave(file), expectedSave(earlier, file));
}

// The case "inside entry 1000" works like this: entry 1000 is block 125, slot 0, so its length
// reaches bytes 0 to 66 of that entry and stops just before Byte67.
INSTANTIATE_TEST_SUITE_P(Lengths, AnimDataFileLength,
                         ::testing::Values(LengthCase{"empty", 0}, LengthCase{"inside the first header", 2},
                                           LengthCase{"header only", HeaderBytes},
                                           LengthCase{"inside entry 0", HeaderBytes + 30},
                                           LengthCase{"inside the header of block 1", BlockBytes + 1},
                                           LengthCase{"inside entry 1000", 125 * BlockBytes + HeaderBytes + 67},
                                           LengthCase{"one byte short", ClassicFileSize - 1},
                                           LengthCase{"exact", ClassicFileSize},
                                           LengthCase{"one byte longer", ClassicFileSize + 1},
                                           LengthCase{"long tail", ClassicFileSize + 70000}),
                         test::NameFromWhat());

TEST_F(AnimDataFileTest, LaterShorterFileDropsTheEarlierTail)
{
    // The 100 bytes past the classic size become the table's tail, and the exact-size read below
    // must clear it instead of keeping it.
    loadAndSave(patternBytes(ClassicFileSize + 100, 5));
    const Bytes exact = patternBytes(ClassicFileSize, 9);
    EXPECT_EQ(loadAndSave(exact), exact);
}

TEST_F(AnimDataFileTest, MissingFileRaisesCannotOpenAndCreatesNoEntries)
{
    const std::string missing = dir_.file("nothere.mul");
    try {
        io_.read(missing, *table_);
        FAIL() << "no error";
    } catch (const FileError& error) {
        // The message carries the path exactly as given.
        EXPECT_EQ(std::string(error.what()), "Cannot open file " + missing);
    }
    // The failed open happens before any entry is created, so the table still has none.
    EXPECT_FALSE(table_->hasEntries());
}

TEST_F(AnimDataFileTest, WritingWithoutEntriesIsRefusedAndTouchesNoFile)
{
    writeBytes(path_, Bytes{1, 2, 3});
    // Writing a table that was never read or filled is refused, and the refusal comes before the
    // file is opened for writing.
    EXPECT_THROW(io_.write(path_, *table_), std::logic_error);
    EXPECT_EQ(readBytes(path_), (Bytes{1, 2, 3}));
}

TEST_F(AnimDataFileTest, EditsReachTheFileAndAreReplacedByTheNextRead)
{
    const Bytes file = patternBytes(ClassicFileSize);
    writeBytes(path_, file);
    io_.read(path_, *table_);
    // Edits are made in place through the reference that entry() returns.
    table_->entry(16383).FrameCount = 0x5A;
    table_->entry(0).FrameOffsets[0] = -2;
    io_.write(path_, *table_);

    Bytes expected = file;
    expected[ClassicFileSize - EntryBytes + 65] = 0x5A;
    // Entry 0 starts right after block 0's header, and -2 stored as a signed byte is 0xFE.
    expected[HeaderBytes] = 0xFE;
    EXPECT_EQ(readBytes(path_), expected);

    writeBytes(path_, file);
    io_.read(path_, *table_);
    // The re-read overwrites the edited count with the byte from the file.
    EXPECT_EQ(table_->entry(16383).FrameCount, file[ClassicFileSize - EntryBytes + 65]);
}

} // namespace
} // namespace cadrelle
