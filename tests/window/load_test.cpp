#include <filesystem>

#include "table_image.h"
#include "window_fixture.h"

namespace cadrelle::test {
namespace {

using Load = WindowTest;

const QColor Red(255, 0, 0);
const QColor Green(0, 128, 0);
const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);

TEST_F(Load, BeforeAnyChoiceOnlyAsksForTheAnimDataPath)
{
    click(button("Load"));
    EXPECT_EQ(dialogs.notices, std::vector<QString>{"pls insert the path to animdata.mul first"});
    EXPECT_FALSE(button("Save")->isEnabled());
    EXPECT_FALSE(button("Jump")->isEnabled());
    EXPECT_TRUE(field("AnimDataFile")->isEnabled());
    EXPECT_EQ(background("AnimDataFile"), Red);
    EXPECT_EQ(items()->model()->rowCount(), 0);
    EXPECT_FALSE(table.hasEntries());
}

TEST_F(Load, TileDataAloneDoesNotAllowALoad)
{
    writeBytes(tileDataPath, tileDataBytes({{0, "Name"}}));
    chooseTileData(tileDataPath);
    click(button("Load"));
    EXPECT_EQ(dialogs.notices, std::vector<QString>{"pls insert the path to animdata.mul first"});
    EXPECT_EQ(background("Edit1"), Green);
    EXPECT_TRUE(field("Edit1")->isEnabled());
    EXPECT_TRUE(table.names().name(0).empty());
}

TEST_F(Load, SwitchesTheWindowToItsLoadedState)
{
    loadFiles(animDataBytes({}));
    EXPECT_TRUE(button("Save")->isEnabled());
    EXPECT_TRUE(button("Jump")->isEnabled());
    EXPECT_TRUE(button("Load")->isEnabled());
    for (const char* name : {"AnimDataFile", "Edit1"}) {
        SCOPED_TRACE(name);
        const QLineEdit* fileField = field(name);
        EXPECT_FALSE(fileField->isEnabled());
        EXPECT_EQ(fileField->palette().color(QPalette::Disabled, QPalette::Base), Black);
        EXPECT_EQ(fileField->palette().color(QPalette::Disabled, QPalette::Text), White);
    }
    EXPECT_TRUE(dialogs.notices.empty());
    EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(Load, ListsOneLineForEveryEntryWithItsNumberAndName)
{
    const Bytes tileData = tileDataBytes({{0, "Ground"}, {10, "Tree"}, {255, "twenty characters ok"}, {16383, "Last"}});
    loadFiles(animDataBytes({}), &tileData);
    ASSERT_EQ(items()->model()->rowCount(), 16384);
    struct Line {
        int entry;
        QString text;
    };
    const Line lines[] = {
        {0, "0000 - Ground"},   {1, "0001 - "}, {10, "000A - Tree"}, {255, "00FF - twenty characters ok"},
        {16383, "3FFF - Last"},
    };
    for (const Line& line : lines) {
        SCOPED_TRACE(line.entry);
        EXPECT_EQ(entryLine(line.entry), line.text);
    }
    EXPECT_EQ(selectedEntryLine(), -1);
}

TEST_F(Load, WithoutTileDataEveryLineEndsWithTheSeparator)
{
    loadFiles(animDataBytes({}));
    EXPECT_EQ(entryLine(0), "0000 - ");
    EXPECT_EQ(entryLine(16383), "3FFF - ");
}

TEST_F(Load, NamesShowAsWindows1252Characters)
{
    const Bytes tileData = tileDataBytes({{1, "\x80 caf\xe9 \x9f\xa3"}});
    loadFiles(animDataBytes({}), &tileData);
    EXPECT_EQ(entryLine(1), QString::fromUtf8("0001 - \u20ac caf\u00e9 \u0178\u00a3"));
}

TEST_F(Load, ASecondLoadReplacesUnsavedEditsAndClearsTheSelection)
{
    loadFiles(animDataBytes({{5, animEntry(2, 9, {1, 2})}}));
    selectEntry(5);
    type(field("FrameCount"), "7");
    click(button("Button1"));
    ASSERT_EQ(table.entry(5).FrameCount, 7);

    dialogs.answerSaveNext(SaveChoice::DontSave);
    click(button("Load"));
    EXPECT_EQ(dialogs.questions, std::vector<QString>{"Do you want to save the changes to animdata.mul?"});
    EXPECT_EQ(table.entry(5).FrameCount, 2);
    EXPECT_EQ(items()->model()->rowCount(), 16384);
    EXPECT_EQ(selectedEntryLine(), -1);
    // The view of the entry stays as it was until one is selected again.
    EXPECT_EQ(field("FrameCount")->text(), "7");
}

TEST_F(Load, ASecondLoadShowsTheNewNamesFromTheFirstLine)
{
    const Bytes firstNames = tileDataBytes({{3, "Old"}, {9000, "Far"}});
    loadFiles(animDataBytes({}), &firstNames);
    selectEntry(9000);
    ASSERT_NE(items()->indexAt(QPoint(1, 1)).row(), 0);
    writeBytes(tileDataPath, tileDataBytes({{3, "New"}}));

    click(button("Load"));
    items()->repaint();
    EXPECT_EQ(entryLine(3), "0003 - New");
    EXPECT_EQ(entryLine(9000), "2328 - ");
    EXPECT_EQ(selectedEntryLine(), -1);
    EXPECT_EQ(items()->indexAt(QPoint(1, 1)).row(), 0);
}

TEST_F(Load, MissingAnimDataFailsButLeavesTheWindowLoaded)
{
    chooseAnimData(animDataPath);
    click(button("Load"));
    EXPECT_EQ(dialogs.errors, std::vector<QString>{QString::fromStdString("Cannot open file " + animDataPath + ".")});
    EXPECT_TRUE(button("Save")->isEnabled());
    EXPECT_TRUE(button("Jump")->isEnabled());
    EXPECT_FALSE(field("AnimDataFile")->isEnabled());
    EXPECT_FALSE(field("Edit1")->isEnabled());
    EXPECT_EQ(items()->model()->rowCount(), 0);
    EXPECT_FALSE(table.hasEntries());

    writeBytes(animDataPath, animDataBytes({}));
    click(button("Load"));
    EXPECT_EQ(dialogs.errors.size(), 1u);
    EXPECT_EQ(items()->model()->rowCount(), 16384);
}

TEST_F(Load, MissingTileDataStopsBeforeTheAnimData)
{
    writeBytes(animDataPath, animDataBytes({}));
    chooseAnimData(animDataPath);
    chooseTileData(tileDataPath);
    click(button("Load"));
    EXPECT_EQ(dialogs.errors, std::vector<QString>{QString::fromStdString("Cannot open file " + tileDataPath + ".")});
    EXPECT_FALSE(table.hasEntries());
    EXPECT_EQ(items()->model()->rowCount(), 0);
    EXPECT_TRUE(button("Save")->isEnabled());
    EXPECT_FALSE(field("Edit1")->isEnabled());
}

TEST_F(Load, FailedAnimDataKeepsThePreviousLinesThoughNewNamesWereRead)
{
    const Bytes oldNames = tileDataBytes({{3, "Old"}});
    loadFiles(animDataBytes({}), &oldNames);
    writeBytes(tileDataPath, tileDataBytes({{3, "New"}}));
    std::filesystem::remove(animDataPath);

    click(button("Load"));
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_EQ(table.names().name(3), "New");
    EXPECT_EQ(items()->model()->rowCount(), 16384);
    EXPECT_EQ(entryLine(3), "0003 - Old");
}

// A reload reads over the table and changes nothing that the file does not reach.
TEST_F(Load, AShorterFileLeavesWhatItDoesNotReachAsItWas)
{
    struct Case {
        const char* what;
        std::size_t size;
    };
    const Case cases[] = {
        {"empty", 0}, {"inside entry 1000", animEntryOffset(1000) + 30}, {"one block short", 2047 * 548}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(animDataPath, patternBytes(AnimLayout::ClassicSize, 5));
        chooseAnimData(animDataPath);
        click(button("Load"));
        selectEntry(16383);
        type(field("FrameCount"), "99");
        click(button("Button1"));
        Bytes expected = tableImage(table);

        const Bytes shorter = patternBytes(c.size, 77);
        writeBytes(animDataPath, shorter);
        dialogs.answerSaveNext(SaveChoice::DontSave);
        click(button("Load"));
        std::copy(shorter.begin(), shorter.end(), expected.begin());
        EXPECT_EQ(firstDifference(expected, tableImage(table)), "");
        EXPECT_EQ(table.entry(16383).FrameCount, 99);
        EXPECT_EQ(items()->model()->rowCount(), 16384);
    }
    EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(Load, AReloadThatCannotOpenTheFileLeavesEveryEntryAndLine)
{
    const Bytes names = tileDataBytes({{7, "Seven"}});
    loadFiles(patternBytes(AnimLayout::ClassicSize, 9), &names);
    selectEntry(7);
    type(field("FrameInterval"), "42");
    click(button("Button1"));
    const Bytes before = tableImage(table);

    std::filesystem::remove(animDataPath);
    dialogs.answerSaveNext(SaveChoice::DontSave);
    click(button("Load"));
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_EQ(firstDifference(before, tableImage(table)), "");
    EXPECT_EQ(items()->model()->rowCount(), 16384);
    EXPECT_EQ(entryLine(7), "0007 - Seven");
    EXPECT_EQ(selectedEntryLine(), 7);
}

} // namespace
} // namespace cadrelle::test
