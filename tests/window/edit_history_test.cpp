#include <functional>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>

#include "data/anim_patch.h"
#include "table_image.h"
#include "window/compare_window.h"
#include "window/preview/preview_window.h"
#include "window_fixture.h"

namespace cadrelle::test {
namespace {

constexpr int Torch = 0x0A12;
constexpr int Brazier = 0x0E31;
constexpr int Lantern = 0x0E32;

const AnimEntry TorchValues = animEntry(4, 1, {0, 1, 2, 3});
const AnimEntry BrazierValues = animEntry(3, 4, {5, -6, 7});
const AnimEntry LanternValues = animEntry(2, 9, {1, 2});

const QString SaveQuestion = QStringLiteral("Do you want to save the changes to animdata.mul?");

void putOnClipboard(const std::vector<PatchEntry>& entries)
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(writeAnimPatch(AnimPatch{entries})));
}

// Open to the table of commands below, which drives it.
class EditHistoryTest : public WindowTest {
public:
    using WindowTest::button;
    using WindowTest::chooseListCommand;
    using WindowTest::click;
    using WindowTest::dialogs;
    using WindowTest::dir;
    using WindowTest::field;
    using WindowTest::selectEntry;
    using WindowTest::selectFrame;
    using WindowTest::type;

    void SetUp() override
    {
        loadFiles(animDataBytes({{Torch, TorchValues}, {Brazier, BrazierValues}, {Lantern, LanternValues}}));
        saved = readBytes(animDataPath);
    }

    void changeCount(int entry, const char* count)
    {
        selectEntry(entry);
        type(field("FrameCount"), QString::fromLatin1(count));
        click(button("Button1"));
    }
    void pressInItems(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        items()->setFocus();
        QTest::keyClick(items(), static_cast<Qt::Key>(key), modifiers);
    }
    void undo() { pressInItems(Qt::Key_Z); }
    void redo() { pressInItems(Qt::Key_Y); }
    // The texts of the first two lines of the entry list's menu, as shown.
    QStringList undoLines()
    {
        items()->setFocus();
        QTest::keyClick(items(), Qt::Key_Menu);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr)
            return {};
        QStringList lines;
        for (QAction* action : menu->actions().mid(0, 2))
            lines.append(action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (disabled)")));
        menu->close();
        return lines;
    }
    void compareWith(const std::map<int, AnimEntry>& entries)
    {
        const std::string otherPath = dir.file("other.mul");
        writeBytes(otherPath, animDataBytes(entries));
        dialogs.chooseNext(QString::fromStdString(otherPath));
        chooseListCommand(QStringLiteral("Compare with another animdata.mul"));
    }
    CompareWindow* compareWindow() const { return window->findChild<CompareWindow*>(QStringLiteral("Compare")); }
    void clickCompareButton(const char* name)
    {
        click(compareWindow()->findChild<QPushButton*>(QString::fromLatin1(name)));
    }

    Bytes saved;
};

// Every command that changes the table, and the step it leaves.
struct Command {
    const char* what;
    std::function<void(EditHistoryTest&)> run;
    const char* step;
};

class EveryCommand : public EditHistoryTest, public ::testing::WithParamInterface<Command> {};

TEST_P(EveryCommand, UndoGivesBackEveryByteOfTheTableAndRedoEveryByteAfterIt)
{
    const Bytes before = tableImage(table);
    GetParam().run(*this);
    const Bytes after = tableImage(table);
    ASSERT_NE(after, before) << "the command changed nothing";
    EXPECT_EQ(undoLines(), (QStringList{QStringLiteral("Undo ") + QString::fromLatin1(GetParam().step),
                                        QStringLiteral("Redo (disabled)")}));

    undo();
    EXPECT_EQ(firstDifference(before, tableImage(table)), "");
    EXPECT_EQ(undoLines(), (QStringList{QStringLiteral("Undo (disabled)"),
                                        QStringLiteral("Redo ") + QString::fromLatin1(GetParam().step)}));
    redo();
    EXPECT_EQ(firstDifference(after, tableImage(table)), "");
    undo();
    pressInItems(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(firstDifference(after, tableImage(table)), "") << "Ctrl+Shift+Z redoes as well";
    EXPECT_TRUE(dialogs.errors.empty());
    EXPECT_EQ(readBytes(animDataPath), saved) << "only Save writes the file";
}

INSTANTIATE_TEST_SUITE_P(
    Commands, EveryCommand,
    ::testing::Values(
        Command{"LeftChange", [](EditHistoryTest& fixture) { fixture.changeCount(Brazier, "7"); }, "Change of 0E31"},
        Command{"RightChange",
                [](EditHistoryTest& fixture) {
                    fixture.selectEntry(Lantern);
                    fixture.selectFrame(1);
                    fixture.type(fixture.field("FrameOffset"), QStringLiteral("-9"));
                    fixture.click(fixture.button("Button2"));
                },
                "Change of 0E32"},
        Command{"PasteOneEntry",
                [](EditHistoryTest& fixture) {
                    putOnClipboard({{Torch, TorchValues, {}}});
                    fixture.selectEntry(Lantern);
                    fixture.pressInItems(Qt::Key_V);
                },
                "Paste onto 0E32"},
        Command{
            "PasteSeveralEntries",
            [](EditHistoryTest& fixture) {
                putOnClipboard({{0x0100, LanternValues, {}}, {Torch, BrazierValues, {}}, {Brazier, BrazierValues, {}}});
                fixture.selectEntry(Lantern);
                fixture.dialogs.answerNext(true);
                fixture.pressInItems(Qt::Key_V);
            },
            "Paste of 2 entries"},
        Command{"ImportPatch",
                [](EditHistoryTest& fixture) {
                    const std::string path = fixture.dir.file("changes.json");
                    const std::string text = writeAnimPatch(AnimPatch{{{Torch, LanternValues, {}}}});
                    writeBytes(path, Bytes(text.begin(), text.end()));
                    fixture.dialogs.chooseNext(QString::fromStdString(path));
                    fixture.dialogs.answerNext(true);
                    fixture.chooseListCommand(QStringLiteral("Import patch"));
                },
                "Import of 1 entry"},
        Command{"CopyToTable",
                [](EditHistoryTest& fixture) {
                    fixture.compareWith({{Torch, BrazierValues}, {Brazier, BrazierValues}, {Lantern, TorchValues}});
                    auto* rows = fixture.compareWindow()->findChild<QTableView*>(QStringLiteral("Rows"));
                    rows->selectAll();
                    fixture.clickCompareButton("Copy to table");
                },
                "Copy to table (2 entries)"},
        Command{"CopyAllDiffering",
                [](EditHistoryTest& fixture) {
                    fixture.compareWith({{Torch, BrazierValues},
                                         {Brazier, BrazierValues},
                                         {Lantern, TorchValues},
                                         {0x2000, LanternValues}});
                    fixture.dialogs.answerNext(true);
                    fixture.clickCompareButton("Copy all differing");
                },
                "Copy all differing (3 entries)"}),
    [](const ::testing::TestParamInfo<Command>& tested) { return std::string(tested.param.what); });

TEST_F(EditHistoryTest, StepsAreUndoneAndRedoneInTurnAndANewStepDropsThoseThatCouldBeRedone)
{
    const Bytes start = tableImage(table);
    changeCount(Torch, "1");
    const Bytes afterTorch = tableImage(table);
    changeCount(Brazier, "2");
    const Bytes afterBrazier = tableImage(table);
    changeCount(Lantern, "3");

    undo();
    undo();
    EXPECT_EQ(tableImage(table), afterTorch);
    undo();
    EXPECT_EQ(tableImage(table), start);
    redo();
    redo();
    EXPECT_EQ(tableImage(table), afterBrazier);

    changeCount(Lantern, "4");
    EXPECT_EQ(undoLines(), (QStringList{"Undo Change of 0E32", "Redo (disabled)"}));
    undo();
    EXPECT_EQ(tableImage(table), afterBrazier);
}

TEST_F(EditHistoryTest, AStepOfOneEntryChoosesAndShowsItAsAClickDoes)
{
    changeCount(Brazier, "7");
    selectEntry(Torch);
    type(field("FrameInterval"), QStringLiteral("99")); // typed, never applied
    undo();
    EXPECT_EQ(selectedEntryLine(), Brazier);
    EXPECT_EQ(field("FrameCount")->text(), "3");
    EXPECT_EQ(field("FrameInterval")->text(), "4");
    EXPECT_EQ(frameLines(), (QStringList{"5", "-6", "7"}));
    redo();
    EXPECT_EQ(field("FrameCount")->text(), "7");
    EXPECT_EQ(frameLines(), (QStringList{"5", "-6", "7", "0", "0", "0", "0"}));
}

TEST_F(EditHistoryTest, AStepOfSeveralEntriesKeepsTheChosenEntryAndWindowsFollow)
{
    compareWith({{Torch, BrazierValues}, {Brazier, BrazierValues}, {Lantern, TorchValues}});
    selectEntry(Lantern);
    QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
    auto* preview = window->findChild<PreviewWindow*>(QStringLiteral("Preview"));
    ASSERT_NE(preview, nullptr);
    auto* rows = compareWindow()->findChild<QTableView*>(QStringLiteral("Rows"));
    ASSERT_EQ(rows->model()->rowCount(), 2);
    dialogs.answerNext(true);
    clickCompareButton("Copy all differing");
    ASSERT_EQ(rows->model()->rowCount(), 0);

    undo();
    EXPECT_EQ(selectedEntryLine(), Lantern);
    EXPECT_EQ(frameLines(), (QStringList{"1", "2"}));
    EXPECT_EQ(preview->entry().frames.size(), 2u);
    EXPECT_EQ(rows->model()->rowCount(), 2);
    redo();
    EXPECT_EQ(frameLines(), (QStringList{"0", "1", "2", "3"}));
    EXPECT_EQ(preview->entry().frames.size(), 4u);
    EXPECT_EQ(rows->model()->rowCount(), 0);
}

TEST_F(EditHistoryTest, InATextFieldTheKeysUndoTheFieldsTypingAndNotTheTable)
{
    changeCount(Torch, "9");
    changeCount(Brazier, "7");
    undo(); // the table can undo Torch's change and redo Brazier's
    const Bytes before = tableImage(table);
    QLineEdit* count = field("FrameCount");
    count->setFocus();
    count->end(false);
    QTest::keyClicks(count, QStringLiteral("5"));
    ASSERT_EQ(count->text(), "35");
    QTest::keyClick(count, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(count->text(), "3");
    QTest::keyClick(count, Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(count, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(tableImage(table), before);
}

TEST_F(EditHistoryTest, ALoadStartsANewHistory)
{
    changeCount(Brazier, "7");
    dialogs.answerSaveNext(SaveChoice::DontSave);
    click(button("Load"));
    EXPECT_EQ(undoLines(), (QStringList{"Undo (disabled)", "Redo (disabled)"}));
}

// The question before unsaved changes are lost, on close and on Load.
struct Drop {
    const char* what;
    bool byClose;
};

class UnsavedChanges : public EditHistoryTest, public ::testing::WithParamInterface<Drop> {
protected:
    // Closes the window or presses Load; whether the window stays open.
    bool drop()
    {
        if (GetParam().byClose)
            return !window->close();
        click(button("Load"));
        return true;
    }
};

TEST_P(UnsavedChanges, CancelGoesBackWithNothingChanged)
{
    changeCount(Brazier, "7");
    const Bytes edited = tableImage(table);
    dialogs.answerSaveNext(SaveChoice::Cancel);
    EXPECT_TRUE(drop());
    EXPECT_EQ(dialogs.questions, std::vector<QString>{SaveQuestion});
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(tableImage(table), edited);
    EXPECT_EQ(readBytes(animDataPath), saved);
}

TEST_P(UnsavedChanges, DontSaveGoesOnAndWritesNothing)
{
    changeCount(Brazier, "7");
    dialogs.answerSaveNext(SaveChoice::DontSave);
    const bool stays = drop();
    EXPECT_EQ(dialogs.questions, std::vector<QString>{SaveQuestion});
    EXPECT_EQ(stays, !GetParam().byClose);
    EXPECT_EQ(readBytes(animDataPath), saved);
    if (!GetParam().byClose) {
        EXPECT_EQ(table.entry(Brazier).FrameCount, 3) << "the Load read the file again";
    }
}

TEST_P(UnsavedChanges, SaveSavesAndSaysSoThenGoesOn)
{
    changeCount(Brazier, "7");
    dialogs.answerSaveNext(SaveChoice::Save);
    const bool stays = drop();
    EXPECT_EQ(stays, !GetParam().byClose);
    EXPECT_EQ(dialogs.notices, std::vector<QString>{"file saved!"});
    EXPECT_EQ(readBytes(animDataPath), withEntry(saved, Brazier, animEntry(7, 4, {5, -6, 7})));
    EXPECT_EQ(table.entry(Brazier).FrameCount, 7);
}

TEST_P(UnsavedChanges, ASaveThatFailsKeepsTheWindowAndItsChanges)
{
    changeCount(Brazier, "7");
    const Bytes edited = tableImage(table);
    std::filesystem::remove(animDataPath);
    std::filesystem::create_directory(animDataPath); // no file can be written there now
    dialogs.answerSaveNext(SaveChoice::Save);
    EXPECT_TRUE(drop());
    EXPECT_EQ(dialogs.errors.size(), 1u);
    EXPECT_TRUE(dialogs.notices.empty());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(tableImage(table), edited);
}

TEST_P(UnsavedChanges, NothingIsAskedWithoutChangesOrOnceEveryChangeIsUndoneOrSaved)
{
    const struct {
        const char* what;
        std::function<void(EditHistoryTest&)> before;
    } cases[] = {
        {"nothing changed", [](EditHistoryTest&) {}},
        {"a change undone",
         [](EditHistoryTest& fixture) {
             fixture.changeCount(Brazier, "7");
             fixture.undo();
         }},
        {"a change that changes no byte", [](EditHistoryTest& fixture) { fixture.changeCount(Brazier, "3"); }},
        {"a change saved, another undone",
         [](EditHistoryTest& fixture) {
             fixture.changeCount(Brazier, "7");
             fixture.click(fixture.button("Save"));
             fixture.changeCount(Torch, "9");
             fixture.undo();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.questions.clear();
        c.before(*this);
        const bool stays = drop();
        EXPECT_TRUE(dialogs.questions.empty());
        EXPECT_EQ(stays, !GetParam().byClose);
        if (!stays) {
            window->show();
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window.get())) << "the window's keys need it active";
        }
    }
}

TEST_P(UnsavedChanges, UndoingPastTheSaveLeavesChangesUnsavedAndRedoingBackSavesThem)
{
    changeCount(Brazier, "7");
    click(button("Save"));
    undo();
    dialogs.answerSaveNext(SaveChoice::Cancel);
    EXPECT_TRUE(drop());
    EXPECT_EQ(dialogs.questions, std::vector<QString>{SaveQuestion});
    redo();
    dialogs.questions.clear();
    drop();
    EXPECT_TRUE(dialogs.questions.empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, UnsavedChanges, ::testing::Values(Drop{"Close", true}, Drop{"Load", false}),
                         [](const ::testing::TestParamInfo<Drop>& tested) { return std::string(tested.param.what); });

} // namespace
} // namespace cadrelle::test
