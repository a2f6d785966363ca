#include <algorithm>
#include <cstring>

#include <QComboBox>
#include <QTest>

#include "data/anim_patch.h"
#include "fixture_files.h"
#include "support/anim_entry_matcher.h"
#include "table_image.h"
#include "window/compare_window.h"
#include "window/file_types.h"
#include "window/preview/preview_window.h"
#include "window_fixture.h"

namespace cadrelle::test {
namespace {

// The loaded table is a classic one; the other file has two blocks more.
constexpr int Same = 0x0010;
constexpr int Changed = 0x0020;
constexpr int GoneInOther = 0x0030;
constexpr int UnnamedByte = 0x0031;
constexpr int NewAnimated = 0x4001;
constexpr std::size_t OtherBlocks = AnimLayout::ClassicBlocks + 2;

const AnimEntry SameValues = animEntry(2, 3, {4, 5});
const AnimEntry ChangedBefore = animEntry(1, 1, {5});
const AnimEntry ChangedAfter = animEntry(3, 2, {1, 2, -3});
const AnimEntry GoneBefore = animEntry(2, 7, {6, 6});
const AnimEntry UnnamedAfter = [] {
    AnimEntry entry = animEntry(0, 0);
    entry.Byte67 = 9;
    return entry;
}();
const AnimEntry NewValues = animEntry(4, 1, {0, 1, 2, 3});

std::vector<int> range(int first, int last)
{
    std::vector<int> entries;
    for (int n = first; n <= last; ++n)
        entries.push_back(n);
    return entries;
}

class CompareTest : public WindowTest {
protected:
    void loadTable(std::size_t blocks = AnimLayout::ClassicBlocks)
    {
        const Bytes names = tileDataBytes({{Changed, "brazier"}, {GoneInOther, "lantern"}});
        loadFiles(animDataBytes({{Same, SameValues}, {Changed, ChangedBefore}, {GoneInOther, GoneBefore}}, blocks),
                  &names);
        fileBefore = readBytes(animDataPath);
    }
    void writeOther(std::size_t blocks = OtherBlocks)
    {
        std::map<int, AnimEntry> entries{
            {Same, SameValues}, {Changed, ChangedAfter}, {UnnamedByte, UnnamedAfter}, {NewAnimated, NewValues}};
        // A file shorter than the table has no room for the new entry.
        if (static_cast<std::size_t>(NewAnimated) >= blocks * AnimLayout::EntriesPerBlock)
            entries.erase(NewAnimated);
        otherBytes = animDataBytes(entries, blocks);
        writeBytes(otherPath, otherBytes);
    }
    void openCompare()
    {
        dialogs.chooseNext(QString::fromStdString(otherPath));
        chooseListCommand(QStringLiteral("Compare with another animdata.mul"));
    }
    // The usual start: the classic table, the longer other file, compared.
    void compare()
    {
        loadTable();
        writeOther();
        openCompare();
        ASSERT_NE(compareWindow(), nullptr);
    }

    CompareWindow* compareWindow() const { return window->findChild<CompareWindow*>(QStringLiteral("Compare")); }
    QTableView* rows() const { return compareWindow()->findChild<QTableView*>(QStringLiteral("Rows")); }
    QPushButton* compareButton(const char* name) const
    {
        return compareWindow()->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    void show(const char* choice)
    {
        auto* box = compareWindow()->findChild<QComboBox*>(QStringLiteral("Show"));
        box->setCurrentIndex(box->findText(QString::fromLatin1(choice)));
    }
    std::vector<int> shownEntries() const
    {
        std::vector<int> entries;
        for (int row = 0; row < rows()->model()->rowCount(); ++row)
            entries.push_back(rowText(row, 0).toInt(nullptr, 16));
        return entries;
    }
    QString rowText(int row, int column) const { return rows()->model()->index(row, column).data().toString(); }
    QStringList rowOf(int entry) const
    {
        for (int row = 0; row < rows()->model()->rowCount(); ++row)
            if (rowText(row, 0).toInt(nullptr, 16) == entry) {
                QStringList texts;
                for (int column = 0; column < rows()->model()->columnCount(); ++column)
                    texts.append(rowText(row, column));
                return texts;
            }
        return {};
    }
    // Clicks the entries' rows, the first alone, the others with Ctrl.
    void selectRows(const std::vector<int>& entries)
    {
        Qt::KeyboardModifiers modifiers;
        for (int row = 0; row < rows()->model()->rowCount(); ++row) {
            if (std::find(entries.begin(), entries.end(), rowText(row, 0).toInt(nullptr, 16)) == entries.end())
                continue;
            const QModelIndex index = rows()->model()->index(row, 0);
            rows()->scrollTo(index);
            QTest::mouseClick(rows()->viewport(), Qt::LeftButton, modifiers, rows()->visualRect(index).center());
            modifiers = Qt::ControlModifier;
        }
    }
    AnimEntry otherEntry(int entry) const
    {
        AnimEntry values;
        std::memcpy(&values, otherBytes.data() + animEntryOffset(entry), sizeof values);
        return values;
    }

    const std::string otherPath = dir.file("other.mul");
    Bytes otherBytes;
    Bytes fileBefore;
};

TEST_F(CompareTest, TheOtherFileIsPickedLikeAnimdataMulAndTheWindowIsNamedAfterIt)
{
    compare();
    EXPECT_EQ(dialogs.opened.back().fileTypes, animDataTypes());
    EXPECT_EQ(compareWindow()->windowTitle(), "Compare - other.mul");
    EXPECT_TRUE(compareWindow()->isVisible());
    EXPECT_FALSE(compareWindow()->isModal());
    EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(CompareTest, EachChoiceShowsItsRows)
{
    compare();
    const struct {
        const char* choice;
        std::vector<int> entries;
    } cases[] = {
        {"Only differing", {Changed, GoneInOther, UnnamedByte, NewAnimated}},
        {"Only animated in the other file", {Same, Changed, NewAnimated}},
        {"All entries", range(0, 0x400F)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        show(c.choice);
        EXPECT_EQ(shownEntries(), c.entries);
    }
}

TEST_F(CompareTest, ARowShowsBothSidesAndEntriesOfOneSideAreListedAsSuch)
{
    compare();
    show("All entries");
    const struct {
        int entry;
        QStringList texts;
    } cases[] = {
        {Same, {"0010", "", "same", "2", "3", "4 5", "2", "3", "4 5"}},
        {Changed, {"0020", "brazier", "differ", "1", "1", "5", "3", "2", "1 2 -3"}},
        {GoneInOther, {"0030", "lantern", "differ", "2", "7", "6 6", "0", "0", ""}},
        {UnnamedByte, {"0031", "", "differ", "0", "0", "", "0", "0", ""}},
        {NewAnimated, {"4001", "", "file only", "", "", "", "4", "1", "0 1 2 3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(rowOf(c.entry), c.texts);
    }
}

TEST_F(CompareTest, EntriesOnlyTheTableHasAreListedAndHaveNothingToCopy)
{
    loadTable(AnimLayout::ClassicBlocks + 1);
    writeOther(AnimLayout::ClassicBlocks);
    openCompare();
    ASSERT_NE(compareWindow(), nullptr);
    show("All entries");
    EXPECT_EQ(rowOf(0x4003).mid(2, 2), (QStringList{"table only", "0"}));
    const Bytes before = tableImage(table);
    selectRows({0x4003});
    click(compareButton("Copy to table"));
    EXPECT_EQ(tableImage(table), before);
    EXPECT_TRUE(dialogs.notices.empty());
}

TEST_F(CompareTest, CopyToTableCopiesTheSelectedRowsAndTheWindowsFollow)
{
    compare();
    selectEntry(Changed);
    QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
    auto* preview = window->findChild<PreviewWindow*>(QStringLiteral("Preview"));
    ASSERT_NE(preview, nullptr);

    selectRows({Changed, UnnamedByte});
    click(compareButton("Copy to table"));
    EXPECT_THAT(table.entry(Changed), SameBytesAs(ChangedAfter));
    EXPECT_THAT(table.entry(UnnamedByte), SameBytesAs(UnnamedAfter));
    EXPECT_THAT(table.entry(GoneInOther), SameBytesAs(GoneBefore));
    EXPECT_EQ(shownEntries(), (std::vector<int>{GoneInOther, NewAnimated}));
    EXPECT_EQ(field("FrameCount")->text(), "3");
    EXPECT_EQ(frameLines(), (QStringList{"1", "2", "-3"}));
    EXPECT_EQ(preview->entry().frames.size(), 3u);
    EXPECT_TRUE(dialogs.notices.empty());

    EXPECT_EQ(readBytes(animDataPath), fileBefore) << "only Save writes the file";
    click(button("Save"));
    EXPECT_EQ(readBytes(animDataPath),
              withEntry(withEntry(fileBefore, Changed, ChangedAfter), UnnamedByte, UnnamedAfter));
    EXPECT_EQ(readBytes(otherPath), otherBytes);
}

TEST_F(CompareTest, CopyingPastTheEndOfTheTableIsRefusedAndNamed)
{
    compare();
    show("All entries");
    const struct {
        const char* why;
        std::vector<int> selected;
        const char* notice;
        std::vector<int> copied;
    } cases[] = {
        {"one row",
         {NewAnimated},
         "Entry 4001 lies past the end of the table, whose last entry is 3FFF: it was not copied.",
         {}},
        {"rows on both sides of the end",
         {Changed, 0x4000, NewAnimated},
         "2 entries, from 4000 to 4001, lie past the end of the table, whose last entry is 3FFF: they were not "
         "copied.",
         {Changed}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        dialogs.notices.clear();
        const Bytes before = tableImage(table);
        selectRows(c.selected);
        click(compareButton("Copy to table"));
        EXPECT_EQ(dialogs.notices, std::vector<QString>{QString::fromLatin1(c.notice)});
        Bytes expected = before;
        for (const int entry : c.copied)
            expected = withEntry(expected, entry, ChangedAfter);
        EXPECT_EQ(tableImage(table), expected);
    }
}

TEST_F(CompareTest, CopyAllDifferingCopiesEveryDifferingEntryTheTableHas)
{
    compare();
    const Bytes before = tableImage(table);
    dialogs.answerNext(false);
    click(compareButton("Copy all differing"));
    EXPECT_EQ(tableImage(table), before);
    EXPECT_TRUE(dialogs.notices.empty());
    dialogs.answerNext(true);
    click(compareButton("Copy all differing"));
    EXPECT_EQ(dialogs.questions,
              std::vector<QString>(2, "Copy all differing changes 3 entries of the table. Apply it?"));
    for (const int entry : {Same, Changed, GoneInOther, UnnamedByte})
        EXPECT_THAT(table.entry(entry), SameBytesAs(otherEntry(entry))) << entry;
    // Of the entries past the end, only the one that holds anything is named.
    EXPECT_EQ(dialogs.notices, std::vector<QString>{"Entry 4001 lies past the end of the table, whose last "
                                                    "entry is 3FFF: it was not copied."});
    EXPECT_EQ(shownEntries(), std::vector<int>{NewAnimated});
}

TEST_F(CompareTest, SaveDifferencesWritesTheOtherFilesDifferingEntriesWithTheTablesNames)
{
    compare();
    const std::string patchPath = dir.file("differences.json");
    dialogs.chooseNext(QString::fromStdString(patchPath));
    click(compareButton("Save differences as patch"));
    EXPECT_EQ(dialogs.opened.back().fileTypes, patchTypes());
    const Bytes written = readBytes(patchPath);
    const AnimPatch patch = readAnimPatch({reinterpret_cast<const char*>(written.data()), written.size()});
    std::vector<int> entries;
    for (const PatchEntry& entry : patch.entries) {
        entries.push_back(entry.entry);
        EXPECT_THAT(entry.values, SameBytesAs(otherEntry(entry.entry))) << entry.entry;
    }
    // Entries that only the other file has, and that hold only zeros, are left out.
    EXPECT_EQ(entries, (std::vector<int>{Changed, GoneInOther, UnnamedByte, NewAnimated}));
    EXPECT_EQ(patch.entries[0].name, "brazier");
    EXPECT_EQ(patch.entries[1].name, "lantern");
    EXPECT_EQ(readBytes(otherPath), otherBytes);
    EXPECT_EQ(readBytes(animDataPath), fileBefore);
}

TEST_F(CompareTest, RowsFollowAChangeInTheMainWindowAtOnce)
{
    compare();
    selectEntry(Same);
    type(field("FrameCount"), QStringLiteral("9"));
    click(button("Button1"));
    EXPECT_EQ(shownEntries(), (std::vector<int>{Same, Changed, GoneInOther, UnnamedByte, NewAnimated}));
}

TEST_F(CompareTest, AFileThatCannotBeReadOpensNoWindow)
{
    loadTable();
    openCompare();
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_TRUE(dialogs.errors[0].startsWith("Cannot open file ")) << dialogs.errors[0].toStdString();
    EXPECT_TRUE(compareWindow() == nullptr || !compareWindow()->isVisible());
}

TEST_F(CompareTest, ClosingTheMainWindowClosesTheCompareWindow)
{
    compare();
    window->close();
    EXPECT_FALSE(compareWindow()->isVisible());
}

} // namespace
} // namespace cadrelle::test
