// Finding an entry by its item's name: the Find box, F3 and Shift+F3.
#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "table_image.h"
#include "window/find_box.h"
#include "window/preview/preview_window.h"
#include "window_fixture.h"

namespace cadrelle::test {
namespace {

constexpr int NotFound = -1;
constexpr int NoneSelected = -1;

// One named entry of the fixture; its interval marks it in the fields.
struct Named {
    int entry;
    std::string name; // raw bytes of the game's code page
    std::uint8_t frameCount;
    std::uint8_t interval;
};

// Windows-1252 bytes: 0xC9 É, 0xE9 é, 0x9F Ÿ (whose lower case is 0xFF ÿ), 0x80 €.
const Named Classic[] = {
    {0x0010, "lantern", 0, 1},       {0x0020, "hanging lantern", 3, 2},
    {0x0030, "Lantern Post", 0, 3},  {0x0040, "brazier", 1, 4},
    {0x0050, "\xC9p\xE9\x65", 0, 5}, {0x0060, "\x9Fvel", 0, 6},
    {0x0070, "\x80 coin", 0, 7},     {0x1000, "", 2, 8},
    {0x3FF0, "LANTERN", 0, 9},
};

// A search as the Find box is set for it.
struct Search {
    QString text;
    bool matchCase = false;
    bool animatedOnly = false;
    bool down = true;
};

class Find : public WindowTest {
protected:
    void loadNamed(const Named* named, std::size_t count, std::size_t blocks = AnimLayout::ClassicBlocks,
                   const TileLayout& tiles = ClassicTiles, std::size_t tileBlocks = 512)
    {
        std::map<int, AnimEntry> entries;
        std::map<int, std::string> names;
        for (std::size_t n = 0; n < count; ++n) {
            entries[named[n].entry] = animEntry(named[n].frameCount, named[n].interval, {7, 8, 9});
            names[named[n].entry] = named[n].name;
        }
        const Bytes tileData = tileDataBytes(names, tiles, tileBlocks);
        loadFiles(animDataBytes(entries, blocks), &tileData);
    }
    void loadClassic() { loadNamed(Classic, std::size(Classic)); }

    // Load again: the list is refilled and no line is selected.
    void startAt(int line)
    {
        click(button("Load"));
        if (line != NoneSelected)
            selectEntry(line);
    }

    FindBox* box() const { return window->findChild<FindBox*>(); }
    template <typename Control>
    Control* inBox(const char* name) const
    {
        return controlIn<Control>(*box(), name);
    }

    void keyInMainWindow(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == window.get(); }));
        QTest::keyClick(window.get(), key, modifiers);
    }
    void ctrlF() { keyInMainWindow(Qt::Key_F, Qt::ControlModifier); }

    void setChecked(QAbstractButton* option, bool checked)
    {
        if (option->isChecked() != checked)
            click(option);
    }
    // Ctrl+F, the box set as the search asks, and Find Next.
    void findNext(const Search& search)
    {
        ctrlF();
        ASSERT_NE(box(), nullptr);
        // Keys can type only ASCII; the other letters come in pasted.
        const bool ascii =
            std::all_of(search.text.begin(), search.text.end(), [](QChar c) { return c.unicode() < 0x7F; });
        if (ascii)
            type(inBox<QLineEdit>("FindWhat"), search.text);
        else
            paste(inBox<QLineEdit>("FindWhat"), search.text);
        setChecked(inBox<QCheckBox>("MatchCase"), search.matchCase);
        setChecked(inBox<QCheckBox>("AnimatedOnly"), search.animatedOnly);
        click(inBox<QRadioButton>(search.down ? "Down" : "Up"));
        click(inBox<QPushButton>("FindNext"));
    }
    void closeBox() { QTest::keyClick(inBox<QLineEdit>("FindWhat"), Qt::Key_Escape); }

    // Activation comes later than the box's showing, as the window system answers.
    bool typingInBox() const
    {
        return QTest::qWaitFor([this] { return QApplication::focusWidget() == inBox<QLineEdit>("FindWhat"); });
    }

    bool isInView(int line) const
    {
        const QRect shown = items()->visualRect(items()->model()->index(line, 0));
        return items()->viewport()->rect().contains(shown);
    }
};

struct FindCase {
    const char* what;
    Search search;
    int from;     // the selected line before, or NoneSelected
    int expected; // the line selected after, or NotFound
};

const FindCase ClassicCases[] = {
    {"the first match, with no line selected", {"lantern"}, NoneSelected, 0x0010},
    {"the next match after the selected line", {"lantern"}, 0x0010, 0x0020},
    {"a match inside the name", {"ging lan"}, 0x0040, 0x0020},
    {"going up, the match before the selected line", {"lantern", false, false, false}, 0x0030, 0x0020},
    {"going up with no line selected starts at the end", {"lantern", false, false, false}, NoneSelected, 0x3FF0},
    {"past the end on to the start", {"lantern"}, 0x3FF0, 0x0010},
    {"going up, past the start on to the end", {"lantern", false, false, false}, 0x0010, 0x3FF0},
    {"case ignored", {"lANTERN pOST"}, 0x0010, 0x0030},
    {"match case", {"LANTERN", true}, 0x0010, 0x3FF0},
    {"match case, other case found nowhere", {"LANTERN POST", true}, 0x0010, NotFound},
    {"animated only", {"lantern", false, true}, NoneSelected, 0x0020},
    {"animated only, the selected entry found again as the only match", {"lantern", false, true}, 0x0020, 0x0020},
    {"animated only and no text: the next animated entry", {"", false, true}, 0x0020, 0x0040},
    {"animated only and no text: an animated entry without a name", {"", false, true}, 0x0040, 0x1000},
    {"animated only and no text, going up past the start", {"", false, true, false}, 0x0020, 0x1000},
    {"animated only and a name of no animated entry", {"post", false, true}, 0x0010, NotFound},
    {"8-bit name, case ignored", {QStringLiteral("\u00E9P\u00C9E")}, NoneSelected, 0x0050},
    {"8-bit name, match case", {QStringLiteral("\u00C9p\u00E9e"), true}, NoneSelected, 0x0050},
    {"8-bit name, match case, other case", {QStringLiteral("\u00E9p\u00E9e"), true}, NoneSelected, NotFound},
    {"8-bit name of the high range, case ignored", {QStringLiteral("\u00FFVEL")}, NoneSelected, 0x0060},
    {"the euro sign", {QStringLiteral("\u20AC c")}, NoneSelected, 0x0070},
    {"no match", {"candle"}, 0x0040, NotFound},
    {"a text longer than any name", {"hanging lantern of the north"}, 0x0040, NotFound},
};

class FindCases : public Find, public ::testing::WithParamInterface<FindCase> {};

TEST_P(FindCases, SelectsTheMatchAsAClickWouldOrSaysSo)
{
    const FindCase& c = GetParam();
    loadClassic();
    startAt(c.from);
    type(field("FrameCount"), "not applied");
    findNext(c.search);

    if (c.expected == NotFound) {
        EXPECT_EQ(dialogs.notices, std::vector<QString>{"Cannot find \"" + c.search.text + "\""});
        EXPECT_EQ(selectedEntryLine(), c.from);
        EXPECT_EQ(field("FrameCount")->text(), "not applied");
    } else {
        EXPECT_TRUE(dialogs.notices.empty());
        EXPECT_EQ(selectedEntryLine(), c.expected);
        const AnimEntry& found = table.entry(c.expected);
        EXPECT_EQ(field("FrameCount")->text(), QString::number(found.FrameCount));
        EXPECT_EQ(field("FrameInterval")->text(), QString::number(found.FrameInterval));
        EXPECT_TRUE(isInView(c.expected));
    }
    EXPECT_TRUE(box()->isVisible()) << "the box stays open for the next search";
    EXPECT_TRUE(dialogs.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Classic, FindCases, ::testing::ValuesIn(ClassicCases),
                         [](const ::testing::TestParamInfo<FindCase>& tested) {
                             std::string name;
                             for (const char* c = tested.param.what; *c != '\0'; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

TEST_F(Find, NamesOfANewerClientPastTheClassicEntries)
{
    const Named newer[] = {
        {0x0123, "lantern", 0, 1}, {0x3FFF, "classic last", 0, 2}, {0x4000, "first newer", 1, 3},
        {0x9ABC, "lantern", 0, 4}, {0xFFFF, "very last", 5, 5},
    };
    const FindCase cases[] = {
        {"a name past 3FFF", {"first newer"}, 0x0123, 0x4000},
        {"the last entry", {"very last"}, NoneSelected, 0xFFFF},
        {"from a classic entry on past 3FFF", {"lantern"}, 0x0123, 0x9ABC},
        {"from the last entry on to the start", {"lantern"}, 0xFFFF, 0x0123},
        {"up from the start on to the newer entries", {"lantern", false, false, false}, 0x0123, 0x9ABC},
        {"animated only, up past the start to the last entry", {"", false, true, false}, 0x0123, 0xFFFF},
    };
    loadNamed(newer, std::size(newer), 8192, NewerTiles, 2048);
    ASSERT_EQ(items()->model()->rowCount(), 65536);
    for (const FindCase& c : cases) {
        SCOPED_TRACE(c.what);
        startAt(c.from);
        findNext(c.search);
        EXPECT_EQ(selectedEntryLine(), c.expected);
        EXPECT_EQ(field("FrameInterval")->text(), QString::number(table.entry(c.expected).FrameInterval));
        EXPECT_TRUE(isInView(c.expected));
    }
    EXPECT_TRUE(dialogs.notices.empty());
}

// Once a search was made, F3 repeats it in the box's direction and
// Shift+F3 against it, with the box closed.
TEST_F(Find, F3AndShiftF3RepeatTheLastSearchWithTheBoxClosed)
{
    struct Step {
        Qt::KeyboardModifiers modifiers;
        int selected;
    };
    const struct {
        const char* what;
        Search search;
        int firstFound;
        std::vector<Step> steps;
    } sequences[] = {
        {"down",
         {"lantern"},
         0x0010,
         {{Qt::NoModifier, 0x0020},
          {Qt::NoModifier, 0x0030},
          {Qt::NoModifier, 0x3FF0},
          {Qt::NoModifier, 0x0010},
          {Qt::ShiftModifier, 0x3FF0},
          {Qt::ShiftModifier, 0x0030}}},
        {"up", {"LANTERN", false, false, false}, 0x3FF0, {{Qt::NoModifier, 0x0030}, {Qt::ShiftModifier, 0x3FF0}}},
        {"animated only", {"", false, true}, 0x0020, {{Qt::NoModifier, 0x0040}, {Qt::ShiftModifier, 0x0020}}},
    };
    loadClassic();
    for (const auto& sequence : sequences) {
        SCOPED_TRACE(sequence.what);
        startAt(NoneSelected);
        findNext(sequence.search);
        EXPECT_EQ(selectedEntryLine(), sequence.firstFound);
        closeBox();
        ASSERT_FALSE(box()->isVisible());
        for (const Step& step : sequence.steps) {
            keyInMainWindow(Qt::Key_F3, step.modifiers);
            EXPECT_EQ(selectedEntryLine(), step.selected);
            EXPECT_EQ(field("FrameInterval")->text(), QString::number(table.entry(step.selected).FrameInterval));
        }
        EXPECT_FALSE(box()->isVisible());
    }
    EXPECT_TRUE(dialogs.notices.empty());
}

TEST_F(Find, F3WithNothingToFindSaysSoAndKeepsTheSelection)
{
    loadClassic();
    findNext({"post"});
    ASSERT_EQ(selectedEntryLine(), 0x0030);
    closeBox();
    // Other entries' names change at the next Load: only the one found goes.
    writeBytes(tileDataPath, tileDataBytes({{0x0010, "lantern"}}));
    click(button("Load"));
    selectEntry(0x0010);
    for (const Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ShiftModifier}) {
        dialogs.notices.clear();
        keyInMainWindow(Qt::Key_F3, modifiers);
        EXPECT_EQ(dialogs.notices, std::vector<QString>{"Cannot find \"post\""});
        EXPECT_EQ(selectedEntryLine(), 0x0010);
    }
}

// Animated only asks the table as it is now, Changes included.
TEST_F(Find, AnimatedOnlyFollowsTheChangedFrameCounts)
{
    loadClassic();
    selectEntry(0x0040);
    type(field("FrameCount"), "0");
    click(button("Button1"));
    selectEntry(0x0030);
    type(field("FrameCount"), "2");
    click(button("Button1"));
    selectEntry(0x0010);
    findNext({"", false, true});
    EXPECT_EQ(selectedEntryLine(), 0x0020);
    closeBox();
    keyInMainWindow(Qt::Key_F3);
    EXPECT_EQ(selectedEntryLine(), 0x0030);
    keyInMainWindow(Qt::Key_F3);
    EXPECT_EQ(selectedEntryLine(), 0x1000) << "0040 has no animation any more";
}

// A Load that fails after reading new names leaves the list as it was, and
// Find looks through the names that the list shows.
TEST_F(Find, LooksThroughTheNamesAsTheListShowsThem)
{
    loadClassic();
    writeBytes(tileDataPath, tileDataBytes({{0x0010, "torch"}}));
    writeBytes(animDataPath, Bytes(AnimLayout::LongestSize + 1, 0));
    click(button("Load"));
    ASSERT_EQ(dialogs.errors.size(), 1U);
    ASSERT_EQ(entryLine(0x0010), "0010 - lantern");

    findNext({"torch"});
    EXPECT_EQ(dialogs.notices, std::vector<QString>{"Cannot find \"torch\""});
    findNext({"lantern"});
    EXPECT_EQ(selectedEntryLine(), 0x0010);
}

TEST_F(Find, F3OrShiftF3BeforeAnySearchOpensTheBox)
{
    for (const Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ShiftModifier}) {
        SCOPED_TRACE(modifiers == Qt::NoModifier ? "F3" : "Shift+F3");
        window = std::make_unique<TForm1>(table, dialogs, [] { return std::string(); });
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        loadClassic();
        selectEntry(0x0040);
        keyInMainWindow(Qt::Key_F3, modifiers);
        ASSERT_NE(box(), nullptr);
        EXPECT_TRUE(box()->isVisible());
        EXPECT_TRUE(typingInBox());
        EXPECT_EQ(selectedEntryLine(), 0x0040);
        EXPECT_TRUE(dialogs.notices.empty());
    }
}

TEST_F(Find, WithNothingLoadedTheKeysAndTheMenuDoNothing)
{
    const auto tryEveryWay = [this] {
        ctrlF();
        keyInMainWindow(Qt::Key_F3);
        keyInMainWindow(Qt::Key_F3, Qt::ShiftModifier);
        EXPECT_EQ(box(), nullptr);
        items()->setFocus();
        QTest::keyClick(items(), Qt::Key_Menu);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->actions().last()->text(), QStringLiteral("Find\u2026"));
        EXPECT_FALSE(menu->actions().last()->isEnabled());
        menu->close();
        EXPECT_TRUE(dialogs.notices.empty());
    };
    {
        SCOPED_TRACE("at start");
        tryEveryWay();
    }
    {
        SCOPED_TRACE("after a first Load that failed");
        chooseAnimData(dir.file("missing.mul"));
        click(button("Load"));
        ASSERT_EQ(dialogs.errors.size(), 1U);
        ASSERT_EQ(items()->model()->rowCount(), 0);
        tryEveryWay();
    }
}

TEST_F(Find, TheBoxIsMadeAtTheFirstCtrlFAndKeepsItsText)
{
    loadClassic();
    ASSERT_EQ(box(), nullptr) << "no box before it is asked for";
    ctrlF();
    FindBox* first = box();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->windowTitle(), "Find");
    EXPECT_FALSE(first->isModal());
    EXPECT_TRUE(typingInBox());
    EXPECT_FALSE(inBox<QCheckBox>("MatchCase")->isChecked());
    EXPECT_EQ(inBox<QCheckBox>("MatchCase")->text(), "Match case");
    EXPECT_FALSE(inBox<QCheckBox>("AnimatedOnly")->isChecked());
    EXPECT_EQ(inBox<QCheckBox>("AnimatedOnly")->text(), "Animated only");
    EXPECT_TRUE(inBox<QRadioButton>("Down")->isChecked());
    EXPECT_EQ(inBox<QRadioButton>("Up")->text(), "Up");
    EXPECT_EQ(inBox<QRadioButton>("Down")->text(), "Down");
    EXPECT_EQ(inBox<QPushButton>("FindNext")->text(), "Find Next");
    EXPECT_TRUE(inBox<QPushButton>("FindNext")->isDefault());
    EXPECT_EQ(inBox<QPushButton>("Cancel")->text(), "Cancel");
    EXPECT_FALSE(inBox<QPushButton>("FindNext")->isEnabled()) << "nothing to find yet";

    // Enter in the text field is Find Next.
    type(inBox<QLineEdit>("FindWhat"), "brazier");
    QTest::keyClick(inBox<QLineEdit>("FindWhat"), Qt::Key_Return);
    EXPECT_EQ(selectedEntryLine(), 0x0040);
    EXPECT_TRUE(window->isEnabled()) << "the main window stays usable beside the box";

    closeBox();
    EXPECT_FALSE(first->isVisible());
    ctrlF();
    EXPECT_EQ(box(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(inBox<QLineEdit>("FindWhat")->selectedText(), "brazier");
    EXPECT_TRUE(typingInBox());

    click(inBox<QPushButton>("Cancel"));
    EXPECT_FALSE(first->isVisible());
}

// Below the main window at its stored place, and above it lower down, where
// Qt would centre it on the entry list.
TEST_F(Find, TheBoxOpensBesideTheMainWindow)
{
    loadClassic();
    const QRect screen = window->screen()->availableGeometry();
    for (const QPoint mainWindowAt : {window->pos(), QPoint(window->x(), screen.bottom() - window->height() - 40)}) {
        SCOPED_TRACE(mainWindowAt.y());
        window->move(mainWindowAt);
        ctrlF();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box()));
        const QRect placed = box()->frameGeometry();
        EXPECT_TRUE(screen.contains(placed));
        EXPECT_FALSE(placed.intersects(window->frameGeometry()));
        closeBox();
    }
}

// A found entry is shown as a click on its line: ItemsClick once, and no
// other handler (no Change, no frame shown, no box), with the preview
// following.
TEST_F(Find, AFoundEntryRaisesItsClickOnceAndNothingElse)
{
    loadClassic();
    selectEntry(0x0040);
    QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
    auto* preview = window->findChild<PreviewWindow*>(QStringLiteral("Preview"));
    ASSERT_NE(preview, nullptr);
    selectFrame(0);
    ASSERT_EQ(field("FrameOffset")->text(), "7");
    type(field("FrameCount"), "99");
    type(field("FrameInterval"), "98");
    const Bytes before = tableImage(table);
    QSignalSpy frameFills(frames()->model(), &QAbstractItemModel::rowsInserted);

    findNext({"hanging"});
    EXPECT_EQ(selectedEntryLine(), 0x0020);
    EXPECT_EQ(frameFills.count(), 1) << "the frame list is filled once, as one ItemsClick fills it";
    EXPECT_EQ(field("FrameCount")->text(), "3") << "the typed texts that no Change applied are lost";
    EXPECT_EQ(field("FrameInterval")->text(), "2");
    EXPECT_EQ(field("FrameOffset")->text(), "");
    EXPECT_EQ(frameLines(), (QStringList{"7", "8", "9"}));
    EXPECT_TRUE(frames()->selectedItems().isEmpty());
    EXPECT_EQ(firstDifference(before, tableImage(table)), "");
    EXPECT_EQ(preview->windowTitle(), "Preview - 0020 hanging lantern");
    EXPECT_TRUE(dialogs.notices.empty());
    EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(Find, TheEntryListsMenuListsFindWithItsShortcut)
{
    loadClassic();
    selectEntry(0x0030);
    const QPoint at = items()->viewport()->mapTo(window.get(), items()->visualRect(items()->currentIndex()).center());
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, at);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* find = menu->actions().last();
    EXPECT_EQ(find->text(), QStringLiteral("Find\u2026"));
    EXPECT_EQ(find->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
    EXPECT_TRUE(find->isEnabled());
    menu->setActiveAction(find);
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    ASSERT_NE(box(), nullptr);
    EXPECT_TRUE(box()->isVisible());
    EXPECT_EQ(selectedEntryLine(), 0x0030);

    // The frame list's menu has no Find.
    closeBox();
    frames()->setFocus();
    QTest::keyClick(frames(), Qt::Key_F10, Qt::ShiftModifier);
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (const QAction* action : menu->actions())
        EXPECT_NE(action->text(), QStringLiteral("Find\u2026"));
    menu->close();
}

} // namespace
} // namespace cadrelle::test
