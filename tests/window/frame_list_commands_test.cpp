// The frame list's commands by their keys while it has the focus: what the
// list shows after each, the frame left chosen, and the step that Undo takes
// back byte for byte.
#include <QAction>
#include <QTest>

#include "support/param_name.h"
#include "table_image.h"
#include "window/preview/preview_window.h"
#include "window_fixture.h"

namespace cadrelle::test {
namespace {

// The entry that every case edits; undo texts and notices name it in four hex digits, as 0E31.
constexpr int Brazier = 0x0E31;

// Gives 0 up to count - 1, so counting(3) is {0, 1, 2}; at 64 every value still fits an int8_t.
std::vector<std::int8_t> counting(int count)
{
    std::vector<std::int8_t> values;
    for (int value = 0; value < count; ++value)
        values.push_back(static_cast<std::int8_t>(value));
    return values;
}

// The lines the frame list shows for these values, each one in decimal.
QStringList linesOf(const std::vector<std::int8_t>& values)
{
    QStringList lines;
    for (const std::int8_t value : values)
        lines.append(QString::number(value));
    return lines;
}

// A key and its modifiers, pressed on the frame list by press().
struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

const Key Insert{Qt::Key_Insert, Qt::NoModifier};
const Key Delete{Qt::Key_Delete, Qt::NoModifier};
// Ctrl+Up and Ctrl+Down move the chosen frame.
const Key MoveUp{Qt::Key_Up, Qt::ControlModifier};
const Key MoveDown{Qt::Key_Down, Qt::ControlModifier};

class FrameListCommands : public WindowTest {
protected:
    // The entry after Brazier holds two frames of its own, and the image comparisons cover it too.
    void loadBrazier(const AnimEntry& values)
    {
        loadFiles(animDataBytes({{Brazier, values}, {Brazier + 1, animEntry(2, 1, {0, 1})}}));
        selectEntry(Brazier);
    }
    void press(const Key& key)
    {
        // The focus comes first, because the keys act as the list's commands only while the list
        // has it.
        frames()->setFocus();
        QTest::keyClick(frames(), key.key, key.modifiers);
    }
    int chosenFrameLine() const
    {
        const QList<QListWidgetItem*> chosen = frames()->selectedItems();
        // Gives -1 when no line is chosen or when several are.
        return chosen.size() == 1 ? frames()->row(chosen.front()) : -1;
    }
};

struct CommandCase {
    std::string what;
    std::vector<std::int8_t> frames; // the entry's, FrameCount of them
    // The frame line chosen before the key is pressed.
    int line;
    Key key;
    QStringList shown;
    // The line expected to be chosen after the key.
    int chosenLine;
    // The text after "Undo " on the undo action.
    QString step;
};

class FrameListCommand : public FrameListCommands, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(FrameListCommand, IsOneStepThatLeavesItsFrameChosen)
{
    const CommandCase& tested = GetParam();
    loadBrazier(animEntry(static_cast<std::uint8_t>(tested.frames.size()), 3, tested.frames));
    selectFrame(tested.line);
    // Taken after the frame is chosen, so Undo is held to the state just before the key.
    const Bytes before = tableImage(table);
    const QStringList linesBefore = frameLines();

    press(tested.key);
    EXPECT_EQ(frameLines(), tested.shown);
    EXPECT_EQ(chosenFrameLine(), tested.chosenLine);
    // Deleting the only frame leaves one line, "no animation", in the list.
    const bool animated = tested.shown != QStringList{"no animation"};
    // As a click on the line shows it: "no animation" shows slot 0, now 0.
    EXPECT_EQ(field("FrameOffset")->text(), animated ? tested.shown[tested.chosenLine] : QStringLiteral("0"));
    // The count shown is the number of frame lines, or 0 when the list shows "no animation".
    EXPECT_EQ(field("FrameCount")->text(), QString::number(animated ? tested.shown.size() : 0));
    EXPECT_EQ(undoAction()->text(), QStringLiteral("Undo ") + tested.step);

    // A single Undo must restore every byte and then leave nothing to undo, which shows the
    // command was one step.
    undo();
    EXPECT_EQ(firstDifference(before, tableImage(table)), "");
    EXPECT_EQ(frameLines(), linesBefore);
    EXPECT_FALSE(undoAction()->isEnabled());
    EXPECT_TRUE(dialogs.notices.empty());
}

// Needs at least two values.
std::vector<std::int8_t> withLastTwoSwapped(std::vector<std::int8_t> values)
{
    std::swap(values[values.size() - 1], values[values.size() - 2]);
    return values;
}

INSTANTIATE_TEST_SUITE_P(
    Commands, FrameListCommand,
    ::testing::Values(
        CommandCase{"insert at the first frame", {5, 6, 7}, 0, Insert, {"5", "5", "6", "7"}, 0, "Insert frame in 0E31"},
        CommandCase{"insert at the last frame", {5, 6, 7}, 2, Insert, {"5", "6", "7", "7"}, 2, "Insert frame in 0E31"},
        CommandCase{"insert into no animation", {}, 0, Insert, {"0"}, 0, "Insert frame in 0E31"},
        CommandCase{"delete the first frame", {5, 6, 7}, 0, Delete, {"6", "7"}, 0, "Delete frame in 0E31"},
        CommandCase{"delete the last frame", {5, 6, 7}, 2, Delete, {"5", "6"}, 1, "Delete frame in 0E31"},
        CommandCase{"delete the only frame", {5}, 0, Delete, {"no animation"}, 0, "Delete frame in 0E31"},
        CommandCase{"move up the last frame", {5, 6, 7}, 2, MoveUp, {"5", "7", "6"}, 1, "Move frame up in 0E31"},
        CommandCase{"move down the first frame", {5, 6, 7}, 0, MoveDown, {"6", "5", "7"}, 1, "Move frame down in 0E31"},
        CommandCase{"move down to the last of 64 frames", counting(64), 62, MoveDown,
                    linesOf(withLastTwoSwapped(counting(64))), 63, "Move frame down in 0E31"},
        CommandCase{"delete the last of 64 frames", counting(64), 63, Delete, linesOf(counting(63)), 62,
                    "Delete frame in 0E31"}),
    NameFromWhat{});

struct EdgeCase {
    std::string what;
    std::vector<std::int8_t> frames;
    int line;
    Key key;
};

class FrameListEdge : public FrameListCommands, public ::testing::WithParamInterface<EdgeCase> {};

// A command with nowhere to go leaves the bytes, the lines and the choice as they were, and adds
// no step to undo.
TEST_P(FrameListEdge, ChangesNothing)
{
    const EdgeCase& tested = GetParam();
    loadBrazier(animEntry(static_cast<std::uint8_t>(tested.frames.size()), 3, tested.frames));
    selectFrame(tested.line);
    const Bytes before = tableImage(table);
    const QStringList linesBefore = frameLines();

    press(tested.key);
    EXPECT_EQ(firstDifference(before, tableImage(table)), "");
    EXPECT_EQ(frameLines(), linesBefore);
    EXPECT_EQ(chosenFrameLine(), tested.line);
    EXPECT_FALSE(undoAction()->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Edges, FrameListEdge,
                         ::testing::Values(EdgeCase{"move up the first frame", {5, 6, 7}, 0, MoveUp},
                                           EdgeCase{"move down the last frame", {5, 6, 7}, 2, MoveDown},
                                           EdgeCase{"move down the last of 64 frames", counting(64), 63, MoveDown},
                                           EdgeCase{"delete in no animation", {}, 0, Delete},
                                           EdgeCase{"move up in no animation", {}, 0, MoveUp}),
                         NameFromWhat{});

// 64 frames fill the entry, so one more is refused with a notice instead of a step.
TEST_F(FrameListCommands, InsertAt64FramesIsRefusedWithANotice)
{
    loadBrazier(animEntry(64, 3, counting(64)));
    selectFrame(10);
    const Bytes before = tableImage(table);
    press(Insert);
    EXPECT_EQ(dialogs.notices, (std::vector<QString>{"0E31 has 64 frames already, all that an entry holds."}));
    EXPECT_EQ(firstDifference(before, tableImage(table)), "");
    EXPECT_FALSE(undoAction()->isEnabled());
}

TEST_F(FrameListCommands, TheMenuRunsThemAndThePreviewFollows)
{
    loadBrazier(animEntry(3, 3, {5, 6, 7}));
    // Ctrl+P opens the preview window, which is then found by its object name.
    QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
    auto* preview = window->findChild<PreviewWindow*>(QStringLiteral("Preview"));
    ASSERT_NE(preview, nullptr);
    selectFrame(1);
    chooseListCommand(frames(), QStringLiteral("Move down"));
    EXPECT_EQ(frameLines(), (QStringList{"5", "7", "6"}));
    EXPECT_EQ(chosenFrameLine(), 2);
    chooseListCommand(frames(), QStringLiteral("Insert frame"));
    EXPECT_EQ(frameLines(), (QStringList{"5", "7", "6", "6"}));
    ASSERT_EQ(preview->entry().frames.size(), 4u);
    // A preview frame's item is the entry's number plus the frame's offset: after the moves the
    // frames are 5, 7, 6, 6, so frame 1 is 0x0E31 + 7.
    EXPECT_EQ(preview->entry().frames[1].item, Brazier + 7);
}

} // namespace
} // namespace cadrelle::test
