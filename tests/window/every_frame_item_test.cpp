// "Give every frame's item this animation", from the entry list's menu and
// from the Edit animation dialog: the question, the one step, the refusal.
#include <QAction>
#include <QTest>

#include "table_image.h"
#include "window/edit_animation_dialog.h"
#include "window_fixture.h"

namespace cadrelle::test {
namespace {

constexpr int Fire = 0x0100;
constexpr int LastEntry = 0x3FFF;

AnimEntry cycleEntry(const std::vector<std::int8_t>& frames)
{
    AnimEntry values = animEntry(static_cast<std::uint8_t>(frames.size()), 3, frames);
    values.Byte67 = 4;
    return values;
}

// What an item of the cycle gets: the frames, the entry's interval and start
// delay, and its own byte 64.
AnimEntry givenEntry(const std::vector<std::int8_t>& frames, std::uint8_t byte64 = 0)
{
    AnimEntry values = cycleEntry(frames);
    values.Byte64 = byte64;
    return values;
}

class EveryFrameItem : public WindowTest {
protected:
    void SetUp() override
    {
        AnimEntry kept = animEntry(1, 9, {0});
        kept.Byte64 = 0x77;
        const Bytes names = tileDataBytes({{Fire, "fire"}, {Fire + 1, "fire b"}, {Fire + 2, "fire c"}});
        loadFiles(
            animDataBytes(
                {{Fire, cycleEntry({0, 1, 2, 3, 4, 5})}, {Fire + 2, kept}, {LastEntry - 1, cycleEntry({0, 1, 2})}}),
            &names);
        before = tableImage(table);
    }

    Bytes before;
};

TEST_F(EveryFrameItem, AsksNamingTheFirstEntriesThenChangesThemAllInOneStep)
{
    selectEntry(Fire);
    dialogs.answerNext(true);
    chooseListCommand(QStringLiteral("Give every frame's item this animation"));
    EXPECT_EQ(dialogs.questions,
              (std::vector<QString>{"Give the animation of 0100 to every frame's item? This changes 5 entries: "
                                    "0101 fire b, 0102 fire c, 0103, 0104 and 1 more."}));
    Bytes expected = before;
    expected = withEntry(expected, Fire + 1, givenEntry({0, 1, 2, 3, 4, -1}));
    expected = withEntry(expected, Fire + 2, givenEntry({0, 1, 2, 3, -2, -1}, 0x77));
    expected = withEntry(expected, Fire + 3, givenEntry({0, 1, 2, -3, -2, -1}));
    expected = withEntry(expected, Fire + 4, givenEntry({0, 1, -4, -3, -2, -1}));
    expected = withEntry(expected, Fire + 5, givenEntry({0, -5, -4, -3, -2, -1}));
    EXPECT_EQ(firstDifference(expected, tableImage(table)), "");
    EXPECT_EQ(undoAction()->text(), "Undo Animation of 0100 to every frame's item (5 entries)");

    undo();
    EXPECT_EQ(firstDifference(before, tableImage(table)), "");
    EXPECT_FALSE(undoAction()->isEnabled());
}

TEST_F(EveryFrameItem, NoChangesNothing)
{
    selectEntry(Fire);
    dialogs.answerNext(false);
    chooseListCommand(QStringLiteral("Give every frame's item this animation"));
    EXPECT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(firstDifference(before, tableImage(table)), "");
    EXPECT_FALSE(undoAction()->isEnabled());
}

TEST_F(EveryFrameItem, ARefusalShowsItsMessageAsksNothingAndChangesNothing)
{
    selectEntry(LastEntry - 1);
    chooseListCommand(QStringLiteral("Give every frame's item this animation"));
    EXPECT_EQ(dialogs.errors, (std::vector<QString>{"frame 2 shows item 4000, which lies past the table's last entry, "
                                                    "3FFF."}));
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_EQ(firstDifference(before, tableImage(table)), "");
    EXPECT_FALSE(undoAction()->isEnabled());
}

// The dialog gives the animation as typed: the entry's own change is part
// of the one step, and nothing changes before the answer.
TEST_F(EveryFrameItem, FromTheDialogGivesTheTypedAnimationWithTheEntrysOwnChange)
{
    selectEntry(Fire);
    items()->setFocus();
    QTest::keyClick(items(), Qt::Key_E, Qt::ControlModifier);
    auto* dialog = window->findChild<EditAnimationDialog*>();
    ASSERT_NE(dialog, nullptr);
    type(dialog->findChild<QLineEdit*>(QStringLiteral("FramesLine")), QStringLiteral("0 2"));
    auto* everyFrameItem = dialog->findChild<QPushButton*>(QStringLiteral("EveryFrameItem"));

    dialogs.answerNext(false);
    click(everyFrameItem);
    EXPECT_EQ(dialogs.questions.back(), "Give the animation of 0100 to every frame's item? This changes 2 entries: "
                                        "0100 fire and 0102 fire c.");
    EXPECT_EQ(firstDifference(before, tableImage(table)), "");

    dialogs.answerNext(true);
    click(everyFrameItem);
    EXPECT_TRUE(dialog->isVisible());
    Bytes expected = withEntry(before, Fire, cycleEntry({0, 2}));
    expected = withEntry(expected, Fire + 2, givenEntry({0, -2}, 0x77));
    EXPECT_EQ(firstDifference(expected, tableImage(table)), "");
    EXPECT_EQ(undoAction()->text(), "Undo Animation of 0100 to every frame's item (2 entries)");
    dialog->close();
    undo();
    EXPECT_EQ(firstDifference(before, tableImage(table)), "");
    EXPECT_FALSE(undoAction()->isEnabled());
}

} // namespace
} // namespace cadrelle::test
