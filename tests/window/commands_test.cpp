#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QStyleOptionMenuItem>
#include <QTest>

#include "data/anim_patch.h"
#include "window_fixture.h"

namespace cadrelle::test {
namespace {

// What a menu line shows: its text without the letter marks, and its key.
struct MenuLine {
    QString text;
    QString key;
    bool enabled;

    bool operator==(const MenuLine&) const = default;
};

void PrintTo(const MenuLine& line, std::ostream* out)
{
    *out << '"' << line.text.toStdString() << "\" " << line.key.toStdString() << (line.enabled ? "" : " (disabled)");
}

// The text that the menu draws on an action's line: its own, and after a
// tab the key, where the menu shows one.
QString drawnText(const QMenu* menu, const QAction* action)
{
    struct Drawing : QMenu {
        using QMenu::initStyleOption;
    };
    QStyleOptionMenuItem option;
    (menu->*&Drawing::initStyleOption)(&option, action);
    return option.text;
}

class Commands : public WindowTest {
protected:
    // Opens the list's menu by the Menu key and reads it as it is drawn; closes it again.
    std::vector<MenuLine> menuOf(QAbstractItemView* list, QList<QAction*>* actions = nullptr)
    {
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Menu);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            ADD_FAILURE() << "no context menu";
            return {};
        }
        std::vector<MenuLine> lines;
        for (QAction* action : menu->actions()) {
            const QStringList drawn = drawnText(menu, action).remove(u'&').split(u'\t');
            lines.push_back({drawn.value(0), drawn.value(1), action->isEnabled()});
        }
        if (actions != nullptr)
            *actions = menu->actions();
        menu->close();
        return lines;
    }
    void load() { loadFiles(animDataBytes({{0x0E31, animEntry(2, 3, {0, 1})}})); }
};

// Which of the frame list's commands can run on the chosen frame.
struct FrameCommands {
    bool insert;
    bool remove;
    bool up;
    bool down;
};

// Ctrl+C, Ctrl+V and Ctrl+P show in the menu as Ctrl+F does: each command is
// one action, with its key, in every menu that has it.
TEST_F(Commands, EachShowsWithItsKeyInEveryMenuThatOffersItAndIsEnabledWhenItCanRun)
{
    const auto menu = [](bool entryChosen, bool loaded) {
        return std::vector<MenuLine>{{"Undo", "Ctrl+Z", false},
                                     {"Redo", "Ctrl+Y", false},
                                     {"", "", true}, // the separator
                                     {"Preview animation", "Ctrl+P", entryChosen},
                                     {"Copy entry", "Ctrl+C", entryChosen},
                                     {"Paste entry", "Ctrl+V", entryChosen},
                                     {"Compare with another animdata.mul\u2026", "", loaded},
                                     {"Import patch\u2026", "", loaded},
                                     {"Export animated entries\u2026", "", loaded},
                                     {"", "", true},
                                     {"Edit animation\u2026", "Ctrl+E", entryChosen}};
    };
    const auto itemsMenu = [&](bool entryChosen, bool loaded, bool listed) {
        std::vector<MenuLine> lines = menu(entryChosen, loaded);
        lines.push_back({"Give every frame's item this animation", "", entryChosen});
        lines.push_back({"", "", true});
        lines.push_back({"Export as GIF\u2026", "", entryChosen});
        lines.push_back({"Export as PNG strip\u2026", "", entryChosen});
        lines.push_back({"Check animations\u2026", "", loaded});
        lines.push_back({"Find\u2026", "Ctrl+F", listed});
        return lines;
    };
    const auto framesMenu = [&](bool entryChosen, bool loaded, FrameCommands can) {
        std::vector<MenuLine> lines = menu(entryChosen, loaded);
        lines.insert(lines.end(), {{"", "", true},
                                   {"Insert frame", "Ins", can.insert},
                                   {"Delete frame", "Del", can.remove},
                                   {"Move up", "Ctrl+Up", can.up},
                                   {"Move down", "Ctrl+Down", can.down}});
        return lines;
    };
    const FrameCommands none{false, false, false, false};

    EXPECT_EQ(menuOf(items()), itemsMenu(false, false, false));
    EXPECT_EQ(menuOf(frames()), framesMenu(false, false, none));
    load();
    EXPECT_EQ(menuOf(items()), itemsMenu(false, true, true));
    selectEntry(0x0E31);
    QList<QAction*> inItems;
    QList<QAction*> inFrames;
    EXPECT_EQ(menuOf(items(), &inItems), itemsMenu(true, true, true));
    EXPECT_EQ(menuOf(frames(), &inFrames), framesMenu(true, true, none)) << "no frame chosen";
    selectFrame(0);
    EXPECT_EQ(menuOf(frames()), framesMenu(true, true, {true, true, false, true})) << "the first frame";
    selectFrame(1);
    EXPECT_EQ(menuOf(frames()), framesMenu(true, true, {true, true, true, false})) << "the last frame";
    const auto commands = [](QList<QAction*> actions) {
        actions.removeIf([](const QAction* action) { return action->isSeparator(); });
        return actions;
    };
    const qsizetype shared = static_cast<qsizetype>(menu(true, true).size()) - 2; // without the separators
    EXPECT_EQ(commands(inItems).mid(0, shared), commands(inFrames).mid(0, shared)) << "the same actions in both menus";
}

TEST_F(Commands, AKeyOfADisabledCommandDoesNothing)
{
    load();
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    items()->setFocus();
    QTest::keyClick(items(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before") << "no entry is chosen to copy";
    // A patch of several entries, which would ask, with no entry chosen to paste onto.
    const AnimEntry values = animEntry(1, 1, {7});
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(writeAnimPatch({{{0x0010, values, {}}, {0x0020, values, {}}}})));
    QTest::keyClick(items(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(dialogs.questions.empty()) << "no entry is chosen to paste onto";
    EXPECT_TRUE(dialogs.errors.empty());
    EXPECT_TRUE(dialogs.notices.empty());
}

} // namespace
} // namespace cadrelle::test
