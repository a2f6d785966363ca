#include <QApplication>
#include <QTest>

#include "window_fixture.h"

namespace cadrelle::test {
namespace {

using EntryView = WindowTest;

QStringList numbers(int first, int count)
{
    QStringList lines;
    for (int value = first; value < first + count; ++value)
        lines.append(QString::number(value));
    return lines;
}

std::vector<std::int8_t> ascendingFrames()
{
    std::vector<std::int8_t> frames;
    for (int slot = 0; slot < 64; ++slot)
        frames.push_back(static_cast<std::int8_t>(slot));
    return frames;
}

TEST_F(EntryView, SelectingAnEntryShowsItsCountIntervalAndFrames)
{
    struct Case {
        const char* what;
        AnimEntry entry;
        QStringList lines;
    };
    const Case cases[] = {
        {"no frames", animEntry(0, 3, {5}), {"no animation"}},
        {"three frames", animEntry(3, 200, {-1, -128, 127, 9}), {"-1", "-128", "127"}},
        {"all 64 slots", animEntry(64, 0, ascendingFrames()), numbers(0, 64)},
        {"count 70 shows the 64 slots", animEntry(70, 0, ascendingFrames()), numbers(0, 64)},
        {"count 255 shows the 64 slots", animEntry(255, 0, ascendingFrames()), numbers(0, 64)},
    };
    std::map<int, AnimEntry> entries;
    for (std::size_t n = 0; n < std::size(cases); ++n)
        entries[100 + static_cast<int>(n)] = cases[n].entry;
    loadFiles(animDataBytes(entries));

    for (std::size_t n = 0; n < std::size(cases); ++n) {
        const Case& c = cases[n];
        SCOPED_TRACE(c.what);
        type(field("FrameOffset"), "leftover");
        selectEntry(100 + static_cast<int>(n));
        EXPECT_EQ(field("FrameCount")->text(), QString::number(c.entry.FrameCount));
        EXPECT_EQ(field("FrameInterval")->text(), QString::number(c.entry.FrameInterval));
        EXPECT_EQ(field("FrameOffset")->text(), "");
        EXPECT_EQ(frameLines(), c.lines);
        EXPECT_TRUE(frames()->selectedItems().isEmpty());
    }
}

TEST_F(EntryView, ArrowKeysSelectEntriesToo)
{
    loadFiles(animDataBytes({{1, animEntry(2, 11)}, {2, animEntry(0, 22)}}));
    selectEntry(1);
    QTest::keyClick(items(), Qt::Key_Down);
    EXPECT_EQ(selectedEntryLine(), 2);
    EXPECT_EQ(field("FrameInterval")->text(), "22");
    QTest::keyClick(items(), Qt::Key_Up);
    EXPECT_EQ(field("FrameInterval")->text(), "11");
}

TEST_F(EntryView, HomeEndAndPageKeysMoveThroughTheEntriesAsInAListBox)
{
    struct Case {
        Qt::Key key;
        int selected;
    };
    // From entry 100, in a list that shows twelve whole lines: a page is one
    // line fewer.
    const Case cases[] = {{Qt::Key_Home, 0}, {Qt::Key_End, 16383}, {Qt::Key_PageDown, 111}, {Qt::Key_PageUp, 89}};
    loadFiles(animDataBytes({{0, animEntry(1, 40)}, {16383, animEntry(1, 41)}}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        selectEntry(100);
        QTest::keyClick(items(), c.key);
        EXPECT_EQ(selectedEntryLine(), c.selected);
    }
    EXPECT_EQ(field("FrameInterval")->text(), "0") << "the last key chose an entry with no animation";
}

TEST_F(EntryView, KeyboardAloneSelectsTheFirstEntryAndFrame)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    loadFiles(animDataBytes({{0, animEntry(2, 5, {-7, 8})}}));
    items()->setFocus();
    QTest::keyClick(items(), Qt::Key_Space);
    EXPECT_EQ(field("FrameInterval")->text(), "5");
    QTest::keyClick(items(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), frames());
    QTest::keyClick(frames(), Qt::Key_Space);
    EXPECT_EQ(field("FrameOffset")->text(), "-7");
}

TEST_F(EntryView, SelectingAFrameShowsItsValue)
{
    loadFiles(animDataBytes({{4, animEntry(3, 0, {10, -1, -128})}, {5, animEntry(0, 0, {42})}}));
    selectEntry(4);
    selectFrame(1);
    EXPECT_EQ(field("FrameOffset")->text(), "-1");
    QTest::keyClick(frames(), Qt::Key_Down);
    EXPECT_EQ(field("FrameOffset")->text(), "-128");

    // The placeholder line stands for slot 0.
    selectEntry(5);
    selectFrame(0);
    EXPECT_EQ(field("FrameOffset")->text(), "42");
}

TEST_F(EntryView, ListsStartEmptyAndClicksInThemShowNothing)
{
    QTest::mouseClick(items()->viewport(), Qt::LeftButton);
    QTest::mouseClick(frames()->viewport(), Qt::LeftButton);
    EXPECT_EQ(field("FrameCount")->text(), "");
    EXPECT_TRUE(dialogs.errors.empty());
}

} // namespace
} // namespace cadrelle::test
