/*
 * Tests the window that compares the loaded animdata table with another file on disk. The
 * CompareTest fixture loads a table with tile names, writes the other file beside it and opens the
 * window through the main window's list command; the file dialog answers with the path queued just
 * before. Tests then click rows, buttons, menu commands and keys, and check the table, both files
 * on disk and what the recorded dialogs were shown. Rows are found by the hexadecimal entry number
 * in their first column, so helpers work whatever rows the chosen filter shows. BroughtOver runs
 * the README walk-through with several ways of copying and checks that the saved patch comes out
 * the same each time.
 */
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QTest>
#include <QToolTip>

#include "data/anim_patch.h"
#include "fixture_files.h"
#include "support/anim_entry_matcher.h"
#include "support/param_name.h"
#include "table_image.h"
#include "window/compare_window.h"
#include "window/file_types.h"
#include "window/preview/preview_window.h"
#include "window_fixture.h"

namespace cadrelle::test {
namespace {

// The loaded table is a classic one; the other file has two blocks more.
constexpr int Same = 0x0010;
// Holds a name and different values in each file, so it is listed under every filter.
constexpr int Changed = 0x0020;
// Holds values only in the table: writeOther leaves it out, so the other file holds zeros there.
constexpr int GoneInOther = 0x0030;
// Unnamed, with count and interval 0 on both sides; only byte 64 and byte 67 differ.
constexpr int UnnamedByte = 0x0031;
// By the notices below, the table's last entry is 3FFF, so this entry lies in the other file only.
constexpr int NewAnimated = 0x4001;
// By EachChoiceShowsItsRows, the two extra blocks add entries 4000 to 400F, and only 4001 holds
// anything.
constexpr std::size_t OtherBlocks = AnimLayout::ClassicBlocks + 2;

const AnimEntry SameValues = animEntry(2, 3, {4, 5});
const AnimEntry ChangedBefore = animEntry(1, 1, {5});
const AnimEntry ChangedAfter = animEntry(3, 2, {1, 2, -3});
const AnimEntry GoneBefore = animEntry(2, 7, {6, 6});
// Count and interval stay 0, so this entry is not animated in the other file and shows no frames.
const AnimEntry UnnamedAfter = [] {
    AnimEntry entry = animEntry(0, 0);
    entry.Byte64 = 7;
    entry.Byte67 = 9;
    return entry;
}();
const AnimEntry NewValues = animEntry(4, 1, {0, 1, 2, 3});

// Gives every number from first to last, both included; first above last gives none.
std::vector<int> range(int first, int last)
{
    std::vector<int> entries;
    for (int n = first; n <= last; ++n)
        entries.push_back(n);
    return entries;
}

class CompareTest : public WindowTest {
protected:
    // Only Changed and GoneInOther get tile names, so every other row has an empty Name.
    // fileBefore keeps the bytes on disk right after loading, so tests can check that only Save
    // writes the file.
    void loadTable(std::size_t blocks = AnimLayout::ClassicBlocks)
    {
        const Bytes names = tileDataBytes({{Changed, "brazier"}, {GoneInOther, "lantern"}});
        loadFiles(animDataBytes({{Same, SameValues}, {Changed, ChangedBefore}, {GoneInOther, GoneBefore}}, blocks),
                  &names);
        fileBefore = readBytes(animDataPath);
    }
    // otherBytes is kept, so otherEntry can read expected values and tests can check that the
    // other file is never written.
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
    void openCompare() { openCompareOn(otherPath); }
    // The path is queued before the command runs, because the command opens the file dialog at
    // once. Without a file at the path, an error is shown instead of a window.
    void openCompareOn(const std::string& path)
    {
        dialogs.chooseNext(QString::fromStdString(path));
        chooseListCommand(QStringLiteral("Compare with another animdata.mul"));
    }
    // The usual start: the classic table, the longer other file, compared.
    void compare()
    {
        loadTable();
        writeOther();
        openCompare();
        ASSERT_NE(compareWindow(), nullptr);
        ASSERT_TRUE(compareWindowActive());
    }

    // Gives null until a compare window has been opened.
    CompareWindow* compareWindow() const { return window->findChild<CompareWindow*>(QStringLiteral("Compare")); }
    // The window system makes the window active once it has been shown.
    bool compareWindowActive() const
    {
        // False when the window does not become active before qWaitFor times out.
        return QTest::qWaitFor([&] { return QApplication::activeWindow() == compareWindow(); });
    }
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
    // Reads the first column as hexadecimal, as rows show entries such as "4001".
    std::vector<int> shownEntries() const
    {
        std::vector<int> entries;
        for (int row = 0; row < rows()->model()->rowCount(); ++row)
            entries.push_back(rowText(row, 0).toInt(nullptr, 16));
        return entries;
    }
    QString rowText(int row, int column) const { return rows()->model()->index(row, column).data().toString(); }
    // Gives an invalid index when the entry's row is not shown under the current filter.
    QModelIndex cellOf(int entry, int column) const
    {
        for (int row = 0; row < rows()->model()->rowCount(); ++row)
            if (rowText(row, 0).toInt(nullptr, 16) == entry)
                return rows()->model()->index(row, column);
        return {};
    }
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
    // Opens the rows' context menu by the Menu key and chooses the command
    // whose text begins with text; without one, gives the menu's lines.
    QStringList rowsMenu(const QString& text = {})
    {
        // The Menu key goes to the focused widget, so the rows take focus first.
        rows()->setFocus();
        QTest::keyClick(rows(), Qt::Key_Menu);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            ADD_FAILURE() << "no context menu";
            return {};
        }
        QStringList lines;
        for (QAction* action : menu->actions()) {
            lines.append(action->text().remove(u'&') +
                         (action->shortcut().isEmpty() ? QString() : u' ' + action->shortcut().toString()) +
                         (action->isEnabled() ? QString() : QStringLiteral(" (disabled)")));
            if (!text.isEmpty() && action->isEnabled() && action->text().remove(u'&').startsWith(text)) {
                menu->setActiveAction(action);
                // Return on the active action runs it and closes the menu.
                QTest::keyClick(menu, Qt::Key_Return);
                return lines;
            }
        }
        // The menu is closed so the next call opens it anew.
        menu->close();
        if (!text.isEmpty())
            ADD_FAILURE() << "no enabled command " << text.toStdString() << " in the menu";
        return lines;
    }
    std::vector<int> chosenRowEntries() const
    {
        std::vector<int> entries;
        for (const QModelIndex& row : rows()->selectionModel()->selectedRows())
            entries.push_back(rowText(row.row(), 0).toInt(nullptr, 16));
        // Sorted, because the selection model lists rows in the order they were chosen.
        std::ranges::sort(entries);
        return entries;
    }
    // Queues the patch path for the save dialog, clicks the button, then parses the file it wrote.
    AnimPatch savedDifferences(const std::string& patchPath)
    {
        dialogs.chooseNext(QString::fromStdString(patchPath));
        click(compareButton("Save differences as patch"));
        const Bytes written = readBytes(patchPath);
        return readAnimPatch({reinterpret_cast<const char*>(written.data()), written.size()});
    }
    // Copies the entry's raw bytes from the file as written, at the same offset the file format
    // gives it.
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
    // The other file is picked with the same file types as animdata.mul and an open dialog.
    EXPECT_EQ(dialogs.opened.back().fileTypes, animDataTypes());
    EXPECT_EQ(dialogs.opened.back().purpose, DialogPurpose::Open);
    EXPECT_EQ(compareWindow()->windowTitle(), "Compare - other.mul");
    EXPECT_TRUE(compareWindow()->isVisible());
    EXPECT_FALSE(compareWindow()->isModal());
    EXPECT_TRUE(dialogs.errors.empty());
}

// Where both files are named alike, the title and the header tell them
// apart by the fewest folders of the other's that do.
TEST_F(CompareTest, TheTitleAndTheHeaderNameBothSidesByFile)
{
    // The table lies in the test folder, named animdata.mul.
    loadTable();
    const std::filesystem::path folder = std::filesystem::path(dir.path()).filename();
    const QString separator = QDir::separator();
    const struct {
        const char* what;
        std::filesystem::path other;
        QString otherName;
    } cases[] = {
        {"another name", "other.mul", "other.mul"},
        {"the same name", std::filesystem::path("shard") / "animdata.mul", "animdata.mul (shard" + separator + ")"},
        {"the same name in any case", std::filesystem::path("shard") / "ANIMDATA.MUL",
         "ANIMDATA.MUL (shard" + separator + ")"},
        {"the same name and last folder", folder / "animdata.mul",
         "animdata.mul (" + pathText(folder) + separator + pathText(folder) + separator + ")"},
    };
    // Each case opens a new compare window on another file in the test folder. In the last case
    // the other file lies in a folder named like the table's own folder, so one folder cannot tell
    // the two apart and two are shown, "folder/folder/".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path other = dir.path() / c.other;
        std::filesystem::create_directories(other.parent_path());
        writeBytes(other.string(), animDataBytes({{Changed, ChangedAfter}}));
        openCompareOn(other.string());
        ASSERT_NE(compareWindow(), nullptr);
        EXPECT_EQ(compareWindow()->windowTitle(), "Compare - " + c.otherName);
        QStringList header;
        for (int column = 0; column < rows()->model()->columnCount(); ++column)
            header.append(rows()->model()->headerData(column, Qt::Horizontal).toString());
        EXPECT_EQ(header,
                  (QStringList{"Entry", "Name", "Bytes", "animdata.mul: count", "interval", "byte 64", "byte 67",
                               "frames", c.otherName + ": count", "interval", "byte 64", "byte 67", "frames"}));
        // Column 11 is the other side's byte 67; its header reads just "byte 67", and the tooltip
        // names the file.
        EXPECT_EQ(rows()->model()->headerData(11, Qt::Horizontal, Qt::ToolTipRole).toString(),
                  c.otherName + ": byte 67");
    }
}

TEST_F(CompareTest, EachChoiceShowsItsRows)
{
    // "Only differing" leaves out Same. "Only animated in the other file" leaves out GoneInOther
    // and UnnamedByte, whose count in the other file is 0, but keeps Same. "All entries" runs from
    // 0 to the other file's last entry, 400F.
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

// Columns: entry, name, how the bytes compare, the table's count, interval, byte 64, byte 67 and
// frames, then the same five for the other file. Entries past the table's end show an empty table
// side and "file only".
TEST_F(CompareTest, ARowShowsBothSidesAndEntriesOfOneSideAreListedAsSuch)
{
    compare();
    show("All entries");
    const struct {
        int entry;
        QStringList texts;
    } cases[] = {
        {Same, {"0010", "", "same", "2", "3", "0", "0", "4 5", "2", "3", "0", "0", "4 5"}},
        {Changed, {"0020", "brazier", "differ", "1", "1", "0", "0", "5", "3", "2", "0", "0", "1 2 -3"}},
        {GoneInOther, {"0030", "lantern", "differ", "2", "7", "0", "0", "6 6", "0", "0", "0", "0", ""}},
        {UnnamedByte, {"0031", "", "differ", "0", "0", "0", "0", "", "0", "0", "7", "9", ""}},
        {NewAnimated, {"4001", "", "file only", "", "", "", "", "", "4", "1", "0", "0", "0 1 2 3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(rowOf(c.entry), c.texts);
    }
}

// Bold marks a row that differs, and on both sides each value that differs;
// an entry of zeros that one side lacks is no difference.
TEST_F(CompareTest, TheValuesThatDifferAndTheRowsThatDifferAreMarked)
{
    // For Changed, columns 3, 4 and 7 hold the table's count, interval and frames, and columns 8,
    // 9 and 12 the other file's; bytes 64 and 67 match and stay plain. Entry 4000 holds zeros, so
    // it is not marked.
    compare();
    show("All entries");
    const auto boldColumns = [&](int entry) {
        std::vector<int> columns;
        for (int row = 0; row < rows()->model()->rowCount(); ++row) {
            if (rowText(row, 0).toInt(nullptr, 16) != entry)
                continue;
            for (int column = 0; column < rows()->model()->columnCount(); ++column)
                if (rows()->model()->index(row, column).data(Qt::FontRole).value<QFont>().bold())
                    columns.push_back(column);
        }
        return columns;
    };
    const struct {
        int entry;
        std::vector<int> columns;
    } cases[] = {
        {Same, {}},
        {Changed, {0, 1, 2, 3, 4, 7, 8, 9, 12}},
        {UnnamedByte, {0, 1, 2, 5, 6, 10, 11}},
        {0x4000, {}},
        {NewAnimated, {0, 1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(boldColumns(c.entry), c.columns);
    }
}

// Over a frame list that its column cuts off, and only there.
TEST_F(CompareTest, AFrameListCutOffShowsWholeInATooltip)
{
    loadTable();
    // 64 frames from -32 to 31: too long for the column to show whole.
    std::vector<std::int8_t> frames(64);
    for (std::size_t frame = 0; frame < frames.size(); ++frame)
        frames[frame] = static_cast<std::int8_t>(frame - 32);
    const AnimEntry longList = animEntry(64, 1, frames);
    writeBytes(otherPath, animDataBytes({{Changed, longList}}));
    openCompare();
    ASSERT_NE(compareWindow(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(compareWindow()));
    const QString whole = rowOf(Changed)[12];
    ASSERT_TRUE(whole.startsWith("-32 -31 -30 ") && whole.endsWith(" 30 31")) << whole.toStdString();
    const auto tipOver = [&](int column) {
        // A tip fades out, while it still shows its text.
        QToolTip::hideText();
        // Waits until no tip shows, so the text read later comes from this event.
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
        const QModelIndex index = cellOf(Changed, column);
        rows()->scrollTo(index);
        // Takes the visible part of the cell, so the point lies in the viewport even when a wide
        // cell runs past its edge.
        const QPoint place = (rows()->visualRect(index) & rows()->viewport()->rect()).center();
        QHelpEvent event(QEvent::ToolTip, place, rows()->viewport()->mapToGlobal(place));
        QApplication::sendEvent(rows()->viewport(), &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tipOver(12), whole);
    // Column 7 holds the table's single frame, which fits.
    EXPECT_EQ(tipOver(7), "") << "the table's frames are shown whole";
    EXPECT_EQ(tipOver(0), "");
}

TEST_F(CompareTest, EntriesOnlyTheTableHasAreListedAndHaveNothingToCopy)
{
    // The table has one block more than the other file, so 0x4003 holds values only in the table.
    loadTable(AnimLayout::ClassicBlocks + 1);
    writeOther(AnimLayout::ClassicBlocks);
    openCompare();
    ASSERT_NE(compareWindow(), nullptr);
    show("All entries");
    // Columns 2 and 3: how the bytes compare, and the table's count.
    EXPECT_EQ(rowOf(0x4003).mid(2, 2), (QStringList{"table only", "0"}));
    const Bytes before = tableImage(table);
    selectRows({0x4003});
    click(compareButton("Copy to table"));
    EXPECT_EQ(tableImage(table), before);
    EXPECT_TRUE(dialogs.notices.empty());
}

TEST_F(CompareTest, CopyToTableCopiesTheSelectedRowsAndTheWindowsFollow)
{
    // The preview is opened before comparing, to check that it follows a copy.
    loadTable();
    selectEntry(Changed);
    QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
    auto* preview = window->findChild<PreviewWindow*>(QStringLiteral("Preview"));
    ASSERT_NE(preview, nullptr);
    writeOther();
    openCompare();

    selectRows({Changed, UnnamedByte});
    click(compareButton("Copy to table"));
    EXPECT_THAT(table.entry(Changed), SameBytesAs(ChangedAfter));
    EXPECT_THAT(table.entry(UnnamedByte), SameBytesAs(UnnamedAfter));
    EXPECT_THAT(table.entry(GoneInOther), SameBytesAs(GoneBefore));
    // Copied rows no longer differ, so they leave the default "Only differing" list.
    EXPECT_EQ(shownEntries(), (std::vector<int>{GoneInOther, NewAnimated}));
    // The main window shows Changed, so its fields take the copied count and frames.
    EXPECT_EQ(field("FrameCount")->text(), "3");
    EXPECT_EQ(frameLines(), (QStringList{"1", "2", "-3"}));
    EXPECT_EQ(preview->entry().frames.size(), 3u);
    EXPECT_TRUE(dialogs.notices.empty());

    EXPECT_EQ(readBytes(animDataPath), fileBefore) << "only Save writes the file";
    click(button("Save"));
    // Save writes just the two copied entries over the bytes loaded at the start.
    EXPECT_EQ(readBytes(animDataPath),
              withEntry(withEntry(fileBefore, Changed, ChangedAfter), UnnamedByte, UnnamedAfter));
    EXPECT_EQ(readBytes(otherPath), otherBytes);
}

TEST_F(CompareTest, CopyingPastTheEndOfTheTableIsRefusedAndNamed)
{
    // Both cases run on the same table. The first copies nothing, so the second starts from the
    // loaded values.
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
        // Entry 4000 holds zeros, but as a chosen row past the end it is counted: 2 entries.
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
    // The first click is answered no and leaves the table unchanged; the question is asked both
    // times.
    dialogs.answerNext(false);
    click(compareButton("Copy all differing"));
    EXPECT_EQ(tableImage(table), before);
    EXPECT_TRUE(dialogs.notices.empty());
    dialogs.answerNext(true);
    click(compareButton("Copy all differing"));
    // The 3 entries are Changed, GoneInOther and UnnamedByte, those of the differing four within
    // the table.
    EXPECT_EQ(dialogs.questions,
              std::vector<QString>(2, "Copy all differing changes 3 entries of the table. Apply it?"));
    for (const int entry : {Same, Changed, GoneInOther, UnnamedByte})
        EXPECT_THAT(table.entry(entry), SameBytesAs(otherEntry(entry))) << entry;
    // Of the entries past the end, only the one that holds anything is named.
    EXPECT_EQ(dialogs.notices, std::vector<QString>{"Entry 4001 lies past the end of the table, whose last "
                                                    "entry is 3FFF: it was not copied."});
    // After the copy only NewAnimated, past the table's end, still differs.
    EXPECT_EQ(shownEntries(), std::vector<int>{NewAnimated});
}

TEST_F(CompareTest, SaveDifferencesWritesTheOtherFilesDifferingEntriesWithTheTablesNames)
{
    // Four entries differ, and the patch holds each one with the other file's values.
    compare();
    const AnimPatch patch = savedDifferences(dir.file("differences.json"));
    EXPECT_EQ(dialogs.opened.back().fileTypes, patchTypes());
    EXPECT_EQ(dialogs.opened.back().purpose, DialogPurpose::Save);
    EXPECT_EQ(dialogs.notices, std::vector<QString>{"4 entries saved to differences.json."});
    std::vector<int> entries;
    for (const PatchEntry& entry : patch.entries) {
        entries.push_back(entry.entry);
        EXPECT_THAT(entry.values, SameBytesAs(otherEntry(entry.entry))) << entry.entry;
    }
    // Entries that only the other file has, and that hold only zeros, are left out.
    EXPECT_EQ(entries, (std::vector<int>{Changed, GoneInOther, UnnamedByte, NewAnimated}));
    // Names come from the table's tile names, in entry order: Changed, then GoneInOther.
    EXPECT_EQ(patch.entries[0].name, "brazier");
    EXPECT_EQ(patch.entries[1].name, "lantern");
    EXPECT_EQ(readBytes(otherPath), otherBytes);
    EXPECT_EQ(readBytes(animDataPath), fileBefore);
}

// The other file's differences as the README's walk-through brings them
// over: a new client's table, and beside it the shard's file, which animates
// a flame, a lantern and a wheel its own way.
constexpr int Flame = 0x0A0F;
constexpr int Lantern = 0x0B1A;
constexpr int Wheel = 0x1A8C;
// The client's lantern holds zeros, so all three entries differ from the shard's file.
const std::map<int, AnimEntry> ClientEntries = {
    {Flame, animEntry(3, 2, {0, 1, 2})}, {Lantern, animEntry(0, 0)}, {Wheel, animEntry(4, 1, {0, 1, 2, 3})}};
const std::map<int, AnimEntry> ShardEntries = {{Flame, animEntry(5, 3, {0, 1, 2, 1, 0})},
                                               {Lantern, animEntry(2, 10, {0, 1})},
                                               {Wheel, animEntry(4, 4, {3, 2, 1, 0})}};

// Declared first because BroughtOver takes Bringing as its parameter type.
struct Bringing;

// The using declarations make the fixture's protected members public, so the lambdas in the
// instantiation below can call them.
class BroughtOver : public CompareTest, public ::testing::WithParamInterface<Bringing> {
public:
    using CompareTest::compareButton;
    using WindowTest::button;
    using WindowTest::click;
    using WindowTest::dialogs;

    // Keys go to the active window, so the main window is activated and the wait must succeed
    // before the key is sent to its item list.
    void pressInMainWindow(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window.get(); }));
        items()->setFocus();
        QTest::keyClick(items(), key, modifiers);
    }
    void copyTheLanternAndTheWheel()
    {
        // Under this filter all three entries are listed, and two of them are chosen.
        show("Only animated in the other file");
        selectRows({Lantern, Wheel});
        click(compareButton("Copy to table"));
    }
};

struct Bringing {
    const char* what;
    std::function<void(BroughtOver&)> afterComparing;
};

void PrintTo(const Bringing& bringing, std::ostream* out)
{
    *out << bringing.what;
}

// Step by step as the README says, then Save differences as patch: the
// patch holds what the shard's file brings over, copied or not.
TEST_P(BroughtOver, SaveDifferencesHoldsEveryEntryThatDiffersOrThatACopyBroughtIntoTheTable)
{
    const Bytes names = tileDataBytes({{Flame, "flame"}, {Lantern, "lantern"}, {Wheel, "wheel"}});
    loadFiles(animDataBytes(ClientEntries), &names);
    const std::string shardFile = dir.file("a shard's custom files/animdata.mul");
    std::filesystem::create_directories(std::filesystem::path(shardFile).parent_path());
    writeBytes(shardFile, animDataBytes(ShardEntries));
    openCompareOn(shardFile);
    ASSERT_NE(compareWindow(), nullptr);
    // Each case does its own copying, or none, before the patch is saved.
    GetParam().afterComparing(*this);

    const AnimPatch patch = savedDifferences(dir.file("changes.json"));
    // ShardEntries is ordered by entry, as the patch is expected to be, so the two are walked side
    // by side. Each case gives the same three entries with the shard's values, even where a copy
    // made the table hold them already.
    ASSERT_EQ(patch.entries.size(), 3u);
    auto shard = ShardEntries.begin();
    for (const PatchEntry& entry : patch.entries) {
        EXPECT_EQ(entry.entry, shard->first);
        EXPECT_THAT(entry.values, SameBytesAs(shard->second)) << entry.entry;
        ++shard;
    }
    // Index 1 is Lantern, the second entry in order.
    EXPECT_EQ(patch.entries[1].name, "lantern");
    EXPECT_EQ(dialogs.notices.back(), "3 entries saved to changes.json.");
}

// NameFromWhat names each instance after its what text.
INSTANTIATE_TEST_SUITE_P(WalkThrough, BroughtOver,
                         ::testing::Values(Bringing{"the walk-through: two entries copied, then the main window's Save",
                                                    [](BroughtOver& test) {
                                                        test.copyTheLanternAndTheWheel();
                                                        test.click(test.button("Save"));
                                                    }},
                                           Bringing{"two entries copied",
                                                    [](BroughtOver& test) { test.copyTheLanternAndTheWheel(); }},
                                           Bringing{"every differing entry copied",
                                                    [](BroughtOver& test) {
                                                        test.dialogs.answerNext(true);
                                                        test.click(test.compareButton("Copy all differing"));
                                                    }},
                                           Bringing{"two entries copied, then undone in the main window",
                                                    [](BroughtOver& test) {
                                                        test.copyTheLanternAndTheWheel();
                                                        test.pressInMainWindow(Qt::Key_Z, Qt::ControlModifier);
                                                    }},
                                           Bringing{"nothing copied", [](BroughtOver&) {}}),
                         test::NameFromWhat{});

TEST_F(CompareTest, TheFocusOpensOnTheRowsWithTheFirstRowChosen)
{
    compare();
    // The window opens with the rows focused and the first row, Changed, chosen under "Only
    // differing".
    EXPECT_EQ(QApplication::focusWidget(), rows());
    EXPECT_EQ(chosenRowEntries(), std::vector<int>{Changed});
}

TEST_F(CompareTest, TabReachesTheRowsWithARowChosen)
{
    compare();
    auto* box = compareWindow()->findChild<QComboBox*>(QStringLiteral("Show"));
    box->setFocus();
    show("All entries");
    // Changing the filter rebuilds the rows with none chosen.
    ASSERT_TRUE(chosenRowEntries().empty()) << "the rows made anew have none chosen";
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), rows());
    // Tab into the rows chooses the first row, entry 0 under "All entries".
    EXPECT_EQ(chosenRowEntries(), std::vector<int>{0});
}

TEST_F(CompareTest, EscapeAndCtrlWCloseTheWindow)
{
    // The first pass loads and compares; the second opens the window again on the same table. Each
    // key is sent to whatever widget has focus.
    for (const QKeyCombination key : {QKeyCombination(Qt::Key_Escape), Qt::CTRL | Qt::Key_W}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        if (compareWindow() == nullptr)
            compare();
        else
            openCompare();
        ASSERT_TRUE(compareWindowActive());
        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
        EXPECT_FALSE(compareWindow()->isVisible());
    }
}

TEST_F(CompareTest, CtrlCPutsTheChosenRowsEntriesOfTheOtherFileOnTheClipboardAsAPatch)
{
    compare();
    const Bytes before = tableImage(table);
    selectRows({Changed, GoneInOther, UnnamedByte});
    // The table is not changed; only the clipboard gets the entries.
    QTest::keyClick(rows(), Qt::Key_C, Qt::ControlModifier);
    const AnimPatch copied = readAnimPatch(QGuiApplication::clipboard()->text().toStdString());
    ASSERT_EQ(copied.entries.size(), 3u);
    const int entries[] = {Changed, GoneInOther, UnnamedByte};
    // UnnamedByte has no tile name, so its name is empty.
    const char* const names[] = {"brazier", "lantern", ""};
    for (std::size_t n = 0; n < copied.entries.size(); ++n) {
        EXPECT_EQ(copied.entries[n].entry, entries[n]);
        EXPECT_THAT(copied.entries[n].values, SameBytesAs(otherEntry(entries[n])));
        EXPECT_EQ(copied.entries[n].name, names[n]);
    }
    EXPECT_EQ(tableImage(table), before);
}

TEST_F(CompareTest, TheRowsMenuCopiesToTheTableAndShowsTheEntryInTheMainWindow)
{
    compare();
    selectRows({Changed});
    EXPECT_EQ(rowsMenu(), (QStringList{"Copy Ctrl+C", "Copy to table", "Show in main window"}));
    rowsMenu(QStringLiteral("Show in main window"));
    // Shows Changed in the main window, with the table's count of 1 before the copy.
    EXPECT_EQ(selectedEntryLine(), Changed);
    EXPECT_EQ(field("FrameCount")->text(), "1");
    rowsMenu(QStringLiteral("Copy to table"));
    EXPECT_THAT(table.entry(Changed), SameBytesAs(ChangedAfter));
    // Copying changes the main window's field to the other file's count of 3.
    EXPECT_EQ(field("FrameCount")->text(), "3");
    // The main window lists no entry past the end of its table.
    selectRows({NewAnimated});
    EXPECT_EQ(rowsMenu(), (QStringList{"Copy Ctrl+C", "Copy to table", "Show in main window (disabled)"}));
    EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(CompareTest, ADoubleClickOnARowChoosesItsEntryInTheMainWindow)
{
    compare();
    // The entries run in this order on purpose: when NewAnimated, past the end, is double-clicked,
    // the main window keeps UnnamedByte from the pass before.
    for (const int entry : {GoneInOther, UnnamedByte, NewAnimated}) {
        SCOPED_TRACE(entry);
        const QModelIndex index = cellOf(entry, 0);
        rows()->scrollTo(index);
        // As a mouse sends it: a click, then a second press that is a double click.
        const QPoint place = rows()->visualRect(index).center();
        QTest::mouseClick(rows()->viewport(), Qt::LeftButton, {}, place);
        QTest::mouseDClick(rows()->viewport(), Qt::LeftButton, {}, place);
        QTest::mouseRelease(rows()->viewport(), Qt::LeftButton, {}, place);
        // Past the end of the table, the main window keeps its entry.
        const int shown = entry == NewAnimated ? UnnamedByte : entry;
        EXPECT_EQ(selectedEntryLine(), shown);
        EXPECT_EQ(field("FrameInterval")->text(), QString::number(table.entry(shown).FrameInterval));
    }
    EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(CompareTest, CopyIsDisabledWithNoRowOfTheOtherFileChosen)
{
    // The other file ends at the classic table's size, so it holds nothing at 0x4003, which only
    // the table has.
    loadTable(AnimLayout::ClassicBlocks + 1);
    writeOther(AnimLayout::ClassicBlocks);
    openCompare();
    ASSERT_NE(compareWindow(), nullptr);
    show("All entries");
    const QStringList disabled{"Copy Ctrl+C (disabled)", "Copy to table (disabled)", "Show in main window (disabled)"};
    // Ctrl+click on the one chosen row leaves none.
    selectRows({Changed});
    // Under "All entries" rows start at entry 0, so entry Changed lies in row Changed.
    const QModelIndex changed = rows()->model()->index(Changed, 0);
    QTest::mouseClick(rows()->viewport(), Qt::LeftButton, Qt::ControlModifier, rows()->visualRect(changed).center());
    ASSERT_TRUE(chosenRowEntries().empty());
    EXPECT_FALSE(compareButton("Copy to table")->isEnabled());
    EXPECT_EQ(rowsMenu(), disabled);
    // A row of an entry that only the table has holds nothing to copy.
    selectRows({0x4003});
    // A row that only the table holds leaves Copy to table disabled.
    EXPECT_FALSE(compareButton("Copy to table")->isEnabled());
    selectRows({Changed});
    EXPECT_TRUE(compareButton("Copy to table")->isEnabled());
}

TEST_F(CompareTest, RowsFollowAChangeInTheMainWindowAtOnce)
{
    compare();
    // Setting Same's count to 9 makes it differ, so it joins the "Only differing" rows at once,
    // first in order.
    selectEntry(Same);
    type(field("FrameCount"), QStringLiteral("9"));
    click(button("Button1"));
    EXPECT_EQ(shownEntries(), (std::vector<int>{Same, Changed, GoneInOther, UnnamedByte, NewAnimated}));
}

TEST_F(CompareTest, AFileThatCannotBeReadOpensNoWindow)
{
    // No other file is written, so the one opened cannot be read.
    loadTable();
    openCompare();
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_TRUE(dialogs.errors[0].startsWith("Cannot open file ")) << dialogs.errors[0].toStdString();
    EXPECT_TRUE(compareWindow() == nullptr || !compareWindow()->isVisible());
}

TEST_F(CompareTest, ClosingTheMainWindowClosesTheCompareWindow)
{
    compare();
    // Closing the main window hides its compare window too.
    window->close();
    EXPECT_FALSE(compareWindow()->isVisible());
}

} // namespace
} // namespace cadrelle::test
