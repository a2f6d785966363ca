#include <QLabel>
#include <QTableView>
#include <QTest>

#include "data/art/writer/art_picture_writer.h"
#include "data/art/writer/mul_art_writer.h"
#include "window/check_window.h"
#include "window_fixture.h"

namespace cadrelle::test {
namespace {

constexpr int Brazier = 0x0E31; // frames 0 to 3; item 0E34 has no picture
constexpr int Lantern = 0x0E40; // one frame, its own item, which has a picture

Bytes picture()
{
    return encodeArtPicture({2, 2, std::vector<std::uint32_t>(4, 0xFFFF0000)});
}

class CheckTest : public WindowTest {
protected:
    void load(bool withArt)
    {
        if (withArt)
            writeMulArt(dir.path(),
                        {{0x0E31, picture()}, {0x0E32, picture()}, {0x0E33, picture()}, {Lantern, picture()}});
        const Bytes names = tileDataBytes({{Brazier, "brazier"}, {Lantern, "lantern"}});
        loadFiles(animDataBytes({{Brazier, animEntry(4, 1, {0, 1, 2, 3})}, {Lantern, animEntry(1, 1, {0})}}), &names);
    }
    CheckWindow* open()
    {
        chooseListCommand(QStringLiteral("Check animations"));
        return window->findChild<CheckWindow*>(QStringLiteral("Check"));
    }
    QStringList rows(CheckWindow* check) const
    {
        const QAbstractItemModel* model = check->findChild<QTableView*>(QStringLiteral("Findings"))->model();
        QStringList lines;
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model->columnCount(); ++column)
                cells.append(model->index(row, column).data().toString());
            lines.append(cells.join(u'|'));
        }
        return lines;
    }
    static QString counts(CheckWindow* check) { return check->findChild<QLabel*>(QStringLiteral("Counts"))->text(); }
};

const QString NoFlag = QStringLiteral(
    "warning|its item has no Animation flag in tiledata.mul: clients that go by the flag show the item still");

TEST_F(CheckTest, ListsEachFindingByEntryAndCountsThem)
{
    load(true);
    CheckWindow* check = open();
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(check->isVisible());
    EXPECT_EQ(check->windowTitle(), "Check - animdata.mul");
    EXPECT_EQ(rows(check), (QStringList{"0E31|brazier|" + NoFlag,
                                        "0E31|brazier|problem|frame 3 shows item 0E34, which has no picture",
                                        "0E40|lantern|" + NoFlag}));
    EXPECT_EQ(counts(check), "1 problem, 2 warnings in 2 animated entries");
}

TEST_F(CheckTest, FollowsAnEditAndItsUndo)
{
    load(true);
    CheckWindow* check = open();
    ASSERT_NE(check, nullptr);
    selectEntry(Brazier);
    type(field("FrameCount"), QStringLiteral("3"));
    click(button("Button1"));
    EXPECT_EQ(rows(check), (QStringList{"0E31|brazier|" + NoFlag, "0E40|lantern|" + NoFlag}));
    EXPECT_EQ(counts(check), "0 problems, 2 warnings in 2 animated entries");
    items()->setFocus();
    QTest::keyClick(items(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(rows(check).size(), 3);
}

TEST_F(CheckTest, ADoubleClickOnARowShowsItsEntryInTheMainWindow)
{
    load(true);
    CheckWindow* check = open();
    ASSERT_NE(check, nullptr);
    auto* findings = check->findChild<QTableView*>(QStringLiteral("Findings"));
    const QModelIndex lantern = findings->model()->index(2, 0);
    // A double click begins with a press, as the window system sends it.
    const QPoint at = findings->visualRect(lantern).center();
    QTest::mousePress(findings->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(findings->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(findings->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(selectedEntryLine(), Lantern);
    EXPECT_EQ(field("FrameCount")->text(), "1");
    EXPECT_EQ(frameLines(), QStringList{"0"});
}

TEST_F(CheckTest, WithoutArtSaysWhatIsNotLookedFor)
{
    load(false);
    CheckWindow* check = open();
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(rows(check), (QStringList{"0E31|brazier|" + NoFlag, "0E40|lantern|" + NoFlag}));
    EXPECT_EQ(counts(check), "0 problems, 2 warnings in 2 animated entries\n"
                             "Without art, frames whose item has no picture are not looked for.");
}

} // namespace
} // namespace cadrelle::test
