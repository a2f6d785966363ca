// Both lists answer keys, mouse buttons and assistive technology as a
// Windows single-column list box does.
#include <cctype>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include <QAccessible>
#include <QRect>
#include <QScrollBar>
#include <QTest>

#include "window_fixture.h"

namespace cadrelle::test {
namespace {

enum class List { Items, Frames };

// A newer client's file, so that the entry list holds 65536 lines and some
// of them start with a letter.
constexpr std::size_t Blocks = 8192;
constexpr int Lines = 65536;
// The entry whose frames the frame list shows, and one without frames.
constexpr int Animated = 1;
constexpr int Unanimated = 2;

// Frame lines "10", "25", "31", then "63" up to "123": slots 40 and on
// start with "1", as slot 0 does.
std::vector<std::int8_t> frameValues()
{
    std::vector<std::int8_t> values{10, 25, 31};
    for (int slot = 3; slot < 64; ++slot)
        values.push_back(static_cast<std::int8_t>(60 + slot));
    return values;
}

// Every entry shows its interval, its number's low byte, so the fields tell
// which entry the handler showed.
std::map<int, AnimEntry> entries()
{
    std::map<int, AnimEntry> all;
    for (int entry = 0; entry < Lines; ++entry)
        all[entry] = animEntry(0, static_cast<std::uint8_t>(entry));
    all[Animated] = animEntry(64, 1, frameValues());
    return all;
}

// The lines that the viewport shows whole, counted from its top.
int wholeLinesShown(const QAbstractItemView* list)
{
    const int top = list->indexAt(QPoint(1, 1)).row();
    int whole = 0;
    while (list->viewport()->rect().contains(list->visualRect(list->model()->index(top + whole, 0))))
        ++whole;
    return whole;
}

int topLine(const QAbstractItemView* list)
{
    return list->indexAt(QPoint(1, 1)).row();
}

void press(QAbstractItemView* list, Qt::Key key)
{
    QTest::keyClick(list, key);
}

void typeInto(QAbstractItemView* list, const char* text)
{
    for (const char* c = text; *c != '\0'; ++c)
        QTest::keyClick(list, *c);
}

void clickWith(QAbstractItemView* list, Qt::MouseButton button, int line)
{
    const QPoint at = list->visualRect(list->model()->index(line, 0)).center();
    QTest::mouseClick(list->viewport(), button, {}, at);
}

struct Case {
    const char* what;
    List list;
    // The line chosen by a click first, -1 for none.
    int from;
    std::function<void(QAbstractItemView*)> act;
    // The line selected afterwards, from the list as it was before the act.
    std::function<int(const QAbstractItemView*)> selected;
    // The line at the top afterwards, where it matters.
    std::optional<int> top = std::nullopt;
    // The entry whose frames the frame list shows.
    int entry = Animated;
};

std::function<int(const QAbstractItemView*)> line(int n)
{
    return [n](const QAbstractItemView*) { return n; };
}

std::function<void(QAbstractItemView*)> keys(Qt::Key key)
{
    return [key](QAbstractItemView* list) { press(list, key); };
}

std::function<void(QAbstractItemView*)> typed(const char* text)
{
    return [text](QAbstractItemView* list) { typeInto(list, text); };
}

std::function<void(QAbstractItemView*)> clicked(Qt::MouseButton button, int line)
{
    return [button, line](QAbstractItemView* list) { clickWith(list, button, line); };
}

std::function<void(QAbstractItemView*)> doubleClicked(Qt::MouseButton button, int line)
{
    return [button, line](QAbstractItemView* list) {
        const QPoint at = list->visualRect(list->model()->index(line, 0)).center();
        QTest::mouseDClick(list->viewport(), button, {}, at);
    };
}

const Case Cases[] = {
    {"Left moves up", List::Items, 5, keys(Qt::Key_Left), line(4)},
    {"Right moves down", List::Items, 5, keys(Qt::Key_Right), line(6)},
    {"Left on the first line stays there", List::Items, 0, keys(Qt::Key_Left), line(0)},
    {"Left moves up", List::Frames, 5, keys(Qt::Key_Left), line(4)},
    {"Right moves down", List::Frames, 5, keys(Qt::Key_Right), line(6)},
    {"Right on the last line stays there", List::Frames, 63, keys(Qt::Key_Right), line(63)},

    {"PgDn from the top lands on the last whole line", List::Items, 0, keys(Qt::Key_PageDown),
     [](const QAbstractItemView* list) { return wholeLinesShown(list) - 1; }, 0},
    {"PgUp moves by one fewer than the whole lines", List::Items, 40, keys(Qt::Key_PageUp),
     [](const QAbstractItemView* list) { return 40 - (wholeLinesShown(list) - 1); }},
    {"PgDn from the top lands on the last whole line", List::Frames, 0, keys(Qt::Key_PageDown),
     [](const QAbstractItemView* list) { return wholeLinesShown(list) - 1; }, 0},
    {"PgUp moves by one fewer than the whole lines", List::Frames, 40, keys(Qt::Key_PageUp),
     [](const QAbstractItemView* list) { return 40 - (wholeLinesShown(list) - 1); }},

    {"2 then 3 goes to the next line starting with 3", List::Items, 0, typed("23"), line(0x3000)},
    {"a character goes on from the line after the chosen one, wrapping", List::Items, 0xF000, typed("1"), line(0x1000)},
    {"a lower-case letter finds the upper-case one", List::Items, 0, typed("b"), line(0xB000)},
    {"a character that starts no line changes nothing", List::Items, 5, typed("x"), line(5)},
    {"2 then 3 goes to the next line starting with 3", List::Frames, 0, typed("23"), line(2)},
    {"the same character twice goes to the next line with it", List::Frames, 0, typed("11"), line(41)},
    {"a character goes on from the line after the chosen one, wrapping", List::Frames, 50, typed("2"), line(1)},
    {"an upper-case letter finds the lower-case one", List::Frames, -1, typed("N"), line(0), std::nullopt, Unanimated},

    {"the middle button selects nothing", List::Items, 5, clicked(Qt::MiddleButton, 7), line(5)},
    {"the back button selects nothing", List::Items, 5, clicked(Qt::BackButton, 7), line(5)},
    {"a middle double click selects nothing", List::Items, 5, doubleClicked(Qt::MiddleButton, 7), line(5)},
    {"the middle button selects nothing", List::Frames, 5, clicked(Qt::MiddleButton, 7), line(5)},
    {"the forward button selects nothing", List::Frames, 5, clicked(Qt::ForwardButton, 7), line(5)},
    {"the left button still selects", List::Frames, 5, clicked(Qt::LeftButton, 7), line(7)},
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << (c.list == List::Items ? "Items: " : "Frames: ") << c.what;
}

std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    std::string name = info.param.list == List::Items ? "Items_" : "Frames_";
    for (const char* c = info.param.what; *c != '\0'; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

class ListBoxBehaviour : public WindowTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override { loadFiles(animDataBytes(entries(), Blocks)); }

    int selectedFrameLine() const
    {
        const QModelIndexList selected = frames()->selectionModel()->selectedIndexes();
        return selected.isEmpty() ? -1 : selected.first().row();
    }
};

constexpr const char* Untouched = "untouched";

// The handler runs when the line changes, and only then: it shows the
// entry's interval, or the frame's value.
TEST_P(ListBoxBehaviour, MovesAsAWindowsListBoxAndRunsTheHandlerOnlyOnAChange)
{
    const Case& c = GetParam();
    QAbstractItemView* list = c.list == List::Items ? static_cast<QAbstractItemView*>(items()) : frames();
    QLineEdit* shown = field(c.list == List::Items ? "FrameInterval" : "FrameOffset");
    if (c.list == List::Frames || c.from >= 0)
        selectEntry(c.list == List::Items ? c.from : c.entry);
    if (c.list == List::Frames && c.from >= 0)
        selectFrame(c.from);
    list->setFocus();
    type(shown, Untouched);
    list->setFocus();
    const int expected = c.selected(list);

    c.act(list);

    const int selected = c.list == List::Items ? selectedEntryLine() : selectedFrameLine();
    EXPECT_EQ(selected, expected);
    if (expected == c.from) {
        EXPECT_EQ(shown->text(), Untouched) << "the handler ran without a change";
    } else if (c.list == List::Items) {
        EXPECT_EQ(shown->text(), QString::number(table.entry(expected).FrameInterval));
    } else {
        EXPECT_EQ(shown->text(), QString::number(table.entry(c.entry).FrameOffsets[expected]));
    }
    // Whole from top to bottom: a line longer than the list is cut at its
    // right in a list box too, as it is with the wider fonts of Windows.
    const QRect line = list->visualRect(list->model()->index(selected, 0));
    EXPECT_TRUE(line.isValid() && line.top() >= 0 && line.bottom() < list->viewport()->height())
        << "the selected line is shown whole";
    if (c.top) {
        EXPECT_EQ(topLine(list), *c.top) << "the list scrolled";
    }
    EXPECT_TRUE(dialogs.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(BothLists, ListBoxBehaviour, ::testing::ValuesIn(Cases), caseName);

struct Load {
    const char* what;
    std::size_t blocks;
    int lines;
};

void PrintTo(const Load& load, std::ostream* out)
{
    *out << load.what;
}

class EntryListAccessibility : public WindowTest, public ::testing::WithParamInterface<Load> {};

// Assistive technology sees the entry list as a list of its lines, each line
// an item named by its text, and the chosen line as the list's selection.
TEST_P(EntryListAccessibility, IsAListOfItemsNamedByTheirLines)
{
    const Load& load = GetParam();
    loadFiles(animDataBytes({}, load.blocks));
    const int chosen = 7;
    selectEntry(chosen);

    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(items());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->text(QAccessible::Name), "Entries");
    ASSERT_EQ(list->childCount(), load.lines);
    for (const int n : {0, chosen, load.lines - 1}) {
        SCOPED_TRACE(n);
        QAccessibleInterface* item = list->child(n);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->role(), QAccessible::ListItem);
        EXPECT_EQ(item->text(QAccessible::Name), entryLine(n));
        EXPECT_EQ(item->parent(), list);
        EXPECT_EQ(list->indexOfChild(item), n);
        EXPECT_TRUE(item->state().selectable);
        EXPECT_EQ(item->state().selected, n == chosen);
    }
    EXPECT_EQ(list->child(load.lines), nullptr);

    QAccessibleTableInterface* selection = list->tableInterface();
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(selection->columnCount(), 1);
    EXPECT_EQ(selection->selectedRows(), QList<int>{chosen});
    ASSERT_EQ(selection->selectedCellCount(), 1);
    EXPECT_EQ(selection->selectedCells().first()->text(QAccessible::Name), entryLine(chosen));

    const QModelIndex chosenIndex = items()->model()->index(chosen, 0);
    const QPoint centre = items()->viewport()->mapToGlobal(items()->visualRect(chosenIndex).center());
    QAccessibleInterface* hit = list->childAt(centre.x(), centre.y());
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->text(QAccessible::Name), entryLine(chosen));
}

INSTANTIATE_TEST_SUITE_P(ClassicAndNewer, EntryListAccessibility,
                         ::testing::Values(Load{"classic", AnimLayout::ClassicBlocks, 16384},
                                           Load{"newer client", Blocks, Lines}),
                         [](const ::testing::TestParamInfo<Load>& tested) {
                             return std::string(tested.param.lines == Lines ? "NewerClient" : "Classic");
                         });

} // namespace
} // namespace cadrelle::test
