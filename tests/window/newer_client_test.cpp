// A newer client's animdata.mul holds entries past 3FFF, named from a newer tiledata.mul.
#include <filesystem>

#include "table_image.h"
#include "window_fixture.h"

namespace cadrelle::test {
namespace {

using NewerClient = WindowTest;

// Entry n gets the interval n mod 256 and a count of its own, so the fields show which entry is shown.
std::map<int, AnimEntry> marked(std::initializer_list<int> entries)
{
    std::map<int, AnimEntry> marks;
    for (const int entry : entries)
        marks[entry] = animEntry(static_cast<std::uint8_t>(1 + entry % 60), static_cast<std::uint8_t>(entry),
                                 {static_cast<std::int8_t>(entry % 100)});
    return marks;
}

QString intervalOf(int entry)
{
    return QString::number(entry % 256);
}

TEST_F(NewerClient, ListsEveryEntryOfTheFileWithTheNewerNames)
{
    const Bytes tileData =
        tileDataBytes({{0x3FFF, "classic last"}, {0x4000, "first newer"}, {0xFFFF, "very last"}}, NewerTiles, 2048);
    loadFiles(animDataBytes(marked({0x4000, 0xFFFF}), 8192), &tileData);
    ASSERT_EQ(items()->model()->rowCount(), 65536);
    EXPECT_EQ(entryLine(0x3FFF), "3FFF - classic last");
    EXPECT_EQ(entryLine(0x4000), "4000 - first newer");
    EXPECT_EQ(entryLine(0x9ABC), "9ABC - ");
    EXPECT_EQ(entryLine(0xFFFF), "FFFF - very last");

    for (const int entry : {0x4000, 0xFFFF}) {
        SCOPED_TRACE(entry);
        selectEntry(entry);
        EXPECT_EQ(selectedEntryLine(), entry);
        EXPECT_EQ(field("FrameInterval")->text(), intervalOf(entry));
    }
}

TEST_F(NewerClient, AClassicTileDataLeavesTheNamesPastTheClassicEntriesEmpty)
{
    const Bytes tileData = tileDataBytes({{0x3FFF, "classic last"}});
    loadFiles(animDataBytes({}, 4096), &tileData);
    ASSERT_EQ(items()->model()->rowCount(), 32768);
    EXPECT_EQ(entryLine(0x3FFF), "3FFF - classic last");
    EXPECT_EQ(entryLine(0x4000), "4000 - ");
    EXPECT_EQ(entryLine(0x7FFF), "7FFF - ");
}

TEST_F(NewerClient, AnEntryPastTheClassicOnesIsChangedAndSaved)
{
    Bytes file = animDataBytes(marked({0x5A2B}), 4096, 100);
    loadFiles(file);
    selectEntry(0x5A2B);
    type(field("FrameCount"), "12");
    type(field("FrameInterval"), "9");
    click(button("Button1"));
    selectFrame(0);
    type(field("FrameOffset"), "-7");
    click(button("Button2"));

    click(button("Save"));
    EXPECT_EQ(dialogs.notices, std::vector<QString>{"file saved!"});
    const std::size_t at = animEntryOffset(0x5A2B);
    file[at + AnimLayout::FrameCountAt] = 12;
    file[at + AnimLayout::FrameIntervalAt] = 9;
    file[at] = static_cast<std::uint8_t>(-7);
    EXPECT_EQ(readBytes(animDataPath), file);
}

TEST_F(NewerClient, EachLoadShowsTheEntriesOfItsOwnFile)
{
    struct Step {
        std::size_t blocks;
        int lines;
    };
    const Step steps[] = {{2048, 16384}, {4096, 32768}, {8192, 65536}, {2049, 16392}, {2048, 16384}, {1000, 16384}};
    writeBytes(animDataPath, animDataBytes({}));
    chooseAnimData(animDataPath);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.blocks);
        const int last = static_cast<int>(step.blocks * 8) - 1;
        writeBytes(animDataPath, animDataBytes(marked({last}), step.blocks));
        click(button("Load"));
        ASSERT_EQ(items()->model()->rowCount(), step.lines);
        EXPECT_EQ(table.entryCount(), step.lines);
        selectEntry(last);
        EXPECT_EQ(field("FrameInterval")->text(), intervalOf(last));
    }
    EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(NewerClient, JumpReachesEveryEntryThatExistsAndNoOther)
{
    struct Case {
        QString typed;
        int selected;
    };
    const Case cases[] = {{"3FFF", 0x3FFF}, {"4000", 0x4000}, {"7fff", 0x7FFF}, {"8000", 5}, {"FFFFF", 5}};
    loadFiles(animDataBytes(marked({5, 0x3FFF, 0x4000, 0x7FFF}), 4096));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        selectEntry(5);
        type(field("JumpID"), c.typed);
        click(button("Jump"));
        EXPECT_EQ(selectedEntryLine(), c.selected);
        EXPECT_EQ(field("FrameInterval")->text(), intervalOf(c.selected));
    }
}

TEST_F(NewerClient, AFileTooLongIsRefusedAndEverythingStaysAsItWas)
{
    loadFiles(animDataBytes(marked({0x6000}), 4096, 20));
    selectEntry(0x6000);
    type(field("FrameCount"), "3");
    click(button("Button1"));
    const Bytes before = tableImage(table);

    const std::size_t size = AnimLayout::LongestSize + 1;
    writeBytes(animDataPath, Bytes(size, 1));
    dialogs.answerSaveNext(SaveChoice::DontSave);
    click(button("Load"));
    EXPECT_EQ(dialogs.errors, std::vector<QString>{QString::fromStdString(
                                  "Cannot load file " + animDataPath + ": it holds " + std::to_string(size) +
                                  " bytes, more than the 4489763 of the longest animation table.")});
    EXPECT_EQ(firstDifference(before, tableImage(table)), "");
    EXPECT_EQ(items()->model()->rowCount(), 32768);
    EXPECT_EQ(selectedEntryLine(), 0x6000);
}

} // namespace
} // namespace cadrelle::test
