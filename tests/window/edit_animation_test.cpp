// The Edit animation dialog: how it opens, what its live line says, and
// what OK, Apply and Cancel leave in the table and its history.
#include <functional>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include "support/param_name.h"
#include "table_image.h"
#include "window/edit_animation_dialog.h"
#include "window/preview/preview_window.h"
#include "window_fixture.h"

namespace cadrelle::test {
namespace {

constexpr int Brazier = 0x0E31;
constexpr int Candle = 0x2379;

AnimEntry brazierValues()
{
    AnimEntry values = animEntry(6, 4, {0, 1, 2, 3, 2, 1});
    values.Byte64 = 0x40;
    values.Byte67 = 2;
    return values;
}

// A slot past the count that holds a value, as files from other tools do.
AnimEntry withHiddenValue(AnimEntry values, int slot, std::int8_t value)
{
    values.FrameOffsets[slot] = value;
    values.Byte64 = 0x55;
    return values;
}

class EditAnimation : public WindowTest {
public:
    // Open to the table of ways to open the dialog.
    using WindowTest::chooseListCommand;
    using WindowTest::frames;
    using WindowTest::window;

protected:
    void SetUp() override
    {
        const Bytes names = tileDataBytes({{Brazier, "brazier"}, {Candle, "candle"}});
        loadFiles(animDataBytes({{Brazier, brazierValues()},
                                 {Candle, animEntry(1, 1, {0})},
                                 {0x0100, withHiddenValue(animEntry(2, 3, {0, 1}), 5, 9)}}),
                  &names);
    }

    // Ctrl+E in the entry list, with the entry chosen.
    EditAnimationDialog* openOn(int entry)
    {
        selectEntry(entry);
        items()->setFocus();
        QTest::keyClick(items(), Qt::Key_E, Qt::ControlModifier);
        return shown();
    }
    EditAnimationDialog* shown() const
    {
        for (auto* dialog : window->findChildren<EditAnimationDialog*>())
            if (dialog->isVisible())
                return dialog;
        return nullptr;
    }
    template <typename Control>
    Control* in(EditAnimationDialog* dialog, const char* name) const
    {
        return controlIn<Control>(*dialog, name);
    }
    QLineEdit* framesLine(EditAnimationDialog* dialog) const { return in<QLineEdit>(dialog, "FramesLine"); }
    QString meaning(EditAnimationDialog* dialog) const { return in<QLabel>(dialog, "Meaning")->text(); }
    void clickIn(EditAnimationDialog* dialog, const char* buttonName) { click(in<QPushButton>(dialog, buttonName)); }
    bool undoEnabled() const { return undoAction()->isEnabled(); }
    QString undoText() const { return undoAction()->text(); }
    PreviewWindow* openPreview()
    {
        QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
        return window->findChild<PreviewWindow*>(QStringLiteral("Preview"));
    }
};

struct Opener {
    std::string what;
    std::function<void(EditAnimation&)> open;
};

class EditAnimationOpens : public EditAnimation, public ::testing::WithParamInterface<Opener> {};

TEST_P(EditAnimationOpens, OnTheChosenEntryShowingItsFramesWrittenShort)
{
    selectEntry(Brazier);
    GetParam().open(*this);
    EditAnimationDialog* dialog = shown();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Edit animation - 0E31 brazier");
    EXPECT_EQ(framesLine(dialog)->text(), "0-3 2 1");
    EXPECT_EQ(in<QLineEdit>(dialog, "Interval")->text(), "4");
    EXPECT_EQ(in<QLineEdit>(dialog, "StartDelay")->text(), "2");
    EXPECT_EQ(meaning(dialog), "6 frames, items 0E31 to 0E34, 1200 ms a cycle");
    EXPECT_TRUE(dialog->isModal());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == framesLine(dialog); }));
    EXPECT_EQ(framesLine(dialog)->selectedText(), "0-3 2 1") << "typing replaces the line";
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, EditAnimationOpens,
    ::testing::Values(
        Opener{"CtrlE",
               [](EditAnimation& fixture) { QTest::keyClick(fixture.window.get(), Qt::Key_E, Qt::ControlModifier); }},
        Opener{"EntryListMenu",
               [](EditAnimation& fixture) { fixture.chooseListCommand(QStringLiteral("Edit animation")); }},
        Opener{"FrameListMenu",
               [](EditAnimation& fixture) {
                   fixture.chooseListCommand(fixture.frames(), QStringLiteral("Edit animation"));
               }}),
    NameFromWhat{});

struct Typed {
    std::string what;
    QString frames;
    QString interval;
    QString startDelay;
    QString meaning;
    bool valid;
};

class EditAnimationLiveLine : public EditAnimation, public ::testing::WithParamInterface<Typed> {};

TEST_P(EditAnimationLiveLine, SaysWhatTheTextPlaysOrWhatIsWrongWithIt)
{
    EditAnimationDialog* dialog = openOn(Candle);
    ASSERT_NE(dialog, nullptr);
    type(framesLine(dialog), GetParam().frames);
    type(in<QLineEdit>(dialog, "Interval"), GetParam().interval);
    type(in<QLineEdit>(dialog, "StartDelay"), GetParam().startDelay);
    EXPECT_EQ(meaning(dialog), GetParam().meaning);
    EXPECT_EQ(in<QPushButton>(dialog, "OK")->isEnabled(), GetParam().valid);
    EXPECT_EQ(in<QPushButton>(dialog, "Apply")->isEnabled(), GetParam().valid);

    const Bytes before = tableImage(table);
    QTest::keyClick(framesLine(dialog), Qt::Key_Return);
    EXPECT_EQ(dialog->isVisible(), !GetParam().valid) << "Enter presses OK";
    EXPECT_EQ(tableImage(table) != before, GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, EditAnimationLiveLine,
    ::testing::Values(
        Typed{"fifteen frames", "0-14", "1", "0", "15 frames, items 2379 to 2387, 750 ms a cycle", true},
        Typed{"a cycle back and forth", "0-3, 2-1", "2", "3", "6 frames, items 2379 to 237C, 600 ms a cycle", true},
        Typed{"no frames", "", "1", "0", "no animation", true},
        Typed{"a value out of range", "0 200", "1", "0", "value 200 is outside -128 to 127", false},
        Typed{"too many frames", "0-64", "1", "0", "65 frames: an entry holds 64", false},
        Typed{"an interval out of range", "0-3", "300", "0", "interval 300 is outside 0 to 255", false},
        Typed{"an interval that is no number", "0-3", "abc", "0", "interval \"abc\" is not a number", false},
        Typed{"a start delay out of range", "0-3", "1", "-1", "start delay -1 is outside 0 to 255", false}),
    NameFromWhat{});

TEST_F(EditAnimation, OkGivesTheEntryTheFramesAsOneStepAndCloses)
{
    const Bytes before = tableImage(table);
    EditAnimationDialog* dialog = openOn(Candle);
    ASSERT_NE(dialog, nullptr);
    type(framesLine(dialog), QStringLiteral("0-3 2 1"));
    type(in<QLineEdit>(dialog, "Interval"), QStringLiteral("5"));
    type(in<QLineEdit>(dialog, "StartDelay"), QStringLiteral("7"));
    clickIn(dialog, "OK");

    EXPECT_EQ(shown(), nullptr);
    AnimEntry expected = animEntry(6, 5, {0, 1, 2, 3, 2, 1});
    expected.Byte67 = 7;
    EXPECT_EQ(firstDifference(withEntry(before, Candle, expected), tableImage(table)), "");
    EXPECT_EQ(frameLines(), (QStringList{"0", "1", "2", "3", "2", "1"}));
    EXPECT_EQ(field("FrameCount")->text(), "6");
    EXPECT_EQ(undoText(), "Undo Edit animation of 2379");
    undo();
    EXPECT_EQ(firstDifference(before, tableImage(table)), "");
    EXPECT_FALSE(undoEnabled());
}

TEST_F(EditAnimation, EachApplyIsAStepThatTheOpenPreviewFollows)
{
    selectEntry(Brazier);
    PreviewWindow* preview = openPreview();
    ASSERT_NE(preview, nullptr);
    const Bytes before = tableImage(table);
    EditAnimationDialog* dialog = openOn(Brazier);
    ASSERT_NE(dialog, nullptr);

    type(framesLine(dialog), QStringLiteral("0-9"));
    clickIn(dialog, "Apply");
    EXPECT_EQ(shown(), dialog) << "Apply keeps the dialog open";
    EXPECT_EQ(preview->entry().frames.size(), 10u);
    EXPECT_EQ(frameLines().size(), 10);
    const Bytes afterFirst = tableImage(table);
    type(framesLine(dialog), QStringLiteral("0 1"));
    clickIn(dialog, "Apply");
    EXPECT_EQ(preview->entry().frames.size(), 2u);
    clickIn(dialog, "Cancel");
    EXPECT_EQ(shown(), nullptr);
    EXPECT_EQ(table.entry(Brazier).FrameCount, 2) << "Cancel takes back no Apply";

    undo();
    EXPECT_EQ(firstDifference(afterFirst, tableImage(table)), "");
    EXPECT_EQ(preview->entry().frames.size(), 10u);
    undo();
    EXPECT_EQ(firstDifference(before, tableImage(table)), "");
    EXPECT_FALSE(undoEnabled());
}

TEST_F(EditAnimation, CancelAndEscapeChangeNothingAndAnApplyOfNoChangeIsNoStep)
{
    const Bytes before = tableImage(table);
    for (const bool byEscape : {false, true}) {
        EditAnimationDialog* dialog = openOn(Brazier);
        ASSERT_NE(dialog, nullptr);
        type(framesLine(dialog), QStringLiteral("0-14"));
        if (byEscape)
            QTest::keyClick(framesLine(dialog), Qt::Key_Escape);
        else
            clickIn(dialog, "Cancel");
        EXPECT_EQ(shown(), nullptr);
    }
    EditAnimationDialog* dialog = openOn(Brazier);
    ASSERT_NE(dialog, nullptr);
    clickIn(dialog, "Apply");
    clickIn(dialog, "OK");
    EXPECT_EQ(firstDifference(before, tableImage(table)), "");
    EXPECT_FALSE(undoEnabled());
}

TEST_F(EditAnimation, SaysWhenValuesPastTheOldCountAreDropped)
{
    const Bytes before = tableImage(table);
    EditAnimationDialog* brazier = openOn(Brazier);
    ASSERT_NE(brazier, nullptr);
    EXPECT_TRUE(in<QLabel>(brazier, "DroppedNote")->isHidden());
    clickIn(brazier, "Cancel");

    EditAnimationDialog* dialog = openOn(0x0100);
    ASSERT_NE(dialog, nullptr);
    auto* note = in<QLabel>(dialog, "DroppedNote");
    EXPECT_FALSE(note->isHidden()) << "the same frames still clear slot 5";
    EXPECT_EQ(note->text(), "0100 holds values other than 0 past its FrameCount of 2: they become 0.");
    type(framesLine(dialog), QStringLiteral("0-5"));
    EXPECT_FALSE(note->isHidden()) << "slot 5 is written over";
    type(framesLine(dialog), QStringLiteral("0-3"));
    clickIn(dialog, "Apply");
    EXPECT_TRUE(note->isHidden()) << "nothing is left past the count";
    EXPECT_EQ(table.entry(0x0100).FrameOffsets[5], 0);
    EXPECT_EQ(table.entry(0x0100).Byte64, 0x55) << "byte 64 as it was";
    clickIn(dialog, "OK");
    undo();
    EXPECT_EQ(firstDifference(before, tableImage(table)), "");
}

TEST_F(EditAnimation, CtrlZInAFieldUndoesItsTypingAndNotTheTable)
{
    selectEntry(Candle);
    type(field("FrameInterval"), QStringLiteral("9"));
    click(button("Button1"));
    const Bytes changed = tableImage(table);
    EditAnimationDialog* dialog = openOn(Candle);
    ASSERT_NE(dialog, nullptr);
    QLineEdit* line = framesLine(dialog);
    QTest::keyClick(line, Qt::Key_End);
    QTest::keyClicks(line, QStringLiteral(" 5"));
    ASSERT_EQ(line->text(), "0 5");
    QTest::keyClick(line, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(line->text(), "0");
    EXPECT_EQ(firstDifference(changed, tableImage(table)), "");
    EXPECT_EQ(undoText(), "Undo Change of 2379");
}

} // namespace
} // namespace cadrelle::test
