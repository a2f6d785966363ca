#include <chrono>
#include <map>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include "preview_fixture.h"

namespace cadrelle::test {
namespace {

using std::chrono::microseconds;

const std::map<int, Bytes> FourColours = {{Entry, solidArt({4, 6, Red})},
                                          {Entry + 1, solidArt({4, 6, Green})},
                                          {Entry + 2, solidArt({4, 6, Blue})},
                                          {Entry + 3, solidArt({4, 6, Yellow})}};

enum class Way { RightButtonOnItems, RightButtonOnFrames, MenuKeyOnItems, ShiftF10OnFrames, CtrlP };

std::string wayName(const ::testing::TestParamInfo<Way>& info)
{
    const char* const names[] = {"RightButtonOnItems", "RightButtonOnFrames", "MenuKeyOnItems", "ShiftF10OnFrames",
                                 "CtrlP"};
    return names[static_cast<int>(info.param)];
}

class PreviewOpening : public Preview, public ::testing::WithParamInterface<Way> {};

TEST_P(PreviewOpening, OpensOnTheSelectedEntryAndSelectsNothing)
{
    loadWithArt(FourColours, animEntry(3, 2, {0, 2, 1}), animEntry(2, 9, {1, 1}));
    selectEntry(Entry);
    selectFrame(2);
    switch (GetParam()) {
    case Way::RightButtonOnItems:
        rightClickLine(items(), Entry + 1);
        chooseFirstMenuLine();
        break;
    case Way::RightButtonOnFrames:
        rightClickLine(frames(), 0);
        chooseFirstMenuLine();
        break;
    case Way::MenuKeyOnItems:
        items()->setFocus();
        QTest::keyClick(items(), Qt::Key_Menu);
        chooseFirstMenuLine();
        break;
    case Way::ShiftF10OnFrames:
        frames()->setFocus();
        QTest::keyClick(frames(), Qt::Key_F10, Qt::ShiftModifier);
        chooseFirstMenuLine();
        break;
    case Way::CtrlP: openByCtrlP(); break;
    }
    ASSERT_NE(preview(), nullptr);
    EXPECT_TRUE(preview()->isVisible());
    EXPECT_EQ(shownMenu(), nullptr);
    EXPECT_EQ(preview()->windowTitle(), QStringLiteral("Preview - 0020 brazier"));
    EXPECT_EQ(preview()->entry().number, Entry);
    // The lines chosen before stay chosen, and the fields show their values.
    EXPECT_EQ(selectedEntryLine(), Entry);
    EXPECT_EQ(frames()->currentRow(), 2);
    EXPECT_EQ(field("FrameCount")->text(), QStringLiteral("3"));
    EXPECT_EQ(field("FrameOffset")->text(), QStringLiteral("1"));
    EXPECT_EQ(find(canvas(), Red).pixels, 4 * 6 * 2 * 2);
}

INSTANTIATE_TEST_SUITE_P(Ways, PreviewOpening,
                         ::testing::Values(Way::RightButtonOnItems, Way::RightButtonOnFrames, Way::MenuKeyOnItems,
                                           Way::ShiftF10OnFrames, Way::CtrlP),
                         wayName);

TEST_F(Preview, WithNoEntryChosenARightClickSelectsNothingAndTheCommandDoesNothing)
{
    loadWithArt(FourColours, animEntry(3, 2, {0, 2, 1}));
    rightClickLine(items(), Entry);
    QMenu* menu = shownMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->actions().first()->isEnabled());
    menu->close();
    openByCtrlP();
    EXPECT_EQ(selectedEntryLine(), -1);
    EXPECT_TRUE(field("FrameCount")->text().isEmpty());
    EXPECT_EQ(preview(), nullptr);
    EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(Preview, PlaysTheFramesInOrderInALoop)
{
    loadWithArt(FourColours, animEntry(4, 2, {0, 2, 1, 3}));
    selectEntry(Entry);
    openByCtrlP();
    const struct {
        int frame;
        std::uint32_t colour;
        const char* text;
    } shown[] = {{0, Red, "frame 0 of 4: item 0020"},
                 {1, Blue, "frame 1 of 4: item 0022"},
                 {2, Green, "frame 2 of 4: item 0021"},
                 {3, Yellow, "frame 3 of 4: item 0023"},
                 {0, Red, "frame 0 of 4: item 0020"}};
    for (const auto& expected : shown) {
        SCOPED_TRACE(expected.text);
        EXPECT_EQ(preview()->currentFrame(), expected.frame);
        EXPECT_EQ(frameText(), QString::fromLatin1(expected.text));
        EXPECT_EQ(find(canvas(), expected.colour).pixels, 4 * 6 * 2 * 2);
        tick();
    }
}

TEST_F(Preview, AFrameLastsFiftyMillisecondsAnIntervalAtTheChosenSpeed)
{
    const struct {
        int interval;
        const char* speed;
        microseconds period;
    } cases[] = {{2, "1x", microseconds(100000)},
                 {0, "1x", microseconds(50000)},
                 {1, "4x", microseconds(12500)},
                 {3, "0.25x", microseconds(600000)},
                 {255, "2x", microseconds(6375000)}};
    loadWithArt(FourColours, animEntry(2, 1, {0, 1}));
    selectEntry(Entry);
    openByCtrlP();
    auto* speed = inPreview<QComboBox>("Speed");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.interval);
        type(field("FrameInterval"), QString::number(c.interval));
        click(button("Button1"));
        speed->setCurrentIndex(speed->findText(QString::fromLatin1(c.speed)));
        EXPECT_TRUE(ticks->running);
        EXPECT_EQ(ticks->period, c.period);
        const QString rate = inPreview<QLabel>("Rate")->text();
        const double perSecond = 1e6 / static_cast<double>(c.period.count());
        EXPECT_TRUE(rate.startsWith(QString::number(perSecond, 'g', 3) + " frames a second")) << rate.toStdString();
    }
}

TEST_F(Preview, EveryChangeShowsAtOnce)
{
    loadWithArt(FourColours, animEntry(2, 2, {0, 1}));
    selectEntry(Entry);
    openByCtrlP();

    selectFrame(1);
    type(field("FrameOffset"), QStringLiteral("3"));
    click(button("Button2"));
    tick();
    EXPECT_EQ(frameText(), QStringLiteral("frame 1 of 2: item 0023"));
    EXPECT_EQ(find(canvas(), Yellow).pixels, 4 * 6 * 2 * 2);

    type(field("FrameCount"), QStringLiteral("3"));
    type(field("FrameInterval"), QStringLiteral("4"));
    click(button("Button1"));
    EXPECT_EQ(preview()->entry().frames.size(), 3U);
    EXPECT_EQ(ticks->period, microseconds(200000));
    EXPECT_EQ(preview()->currentFrame(), 1);

    // An entry without animation shows its own item, still.
    type(field("FrameCount"), QStringLiteral("0"));
    click(button("Button1"));
    EXPECT_FALSE(ticks->running);
    EXPECT_EQ(frameText(), QStringLiteral("no animation: item 0020"));
    EXPECT_EQ(find(canvas(), Red).pixels, 4 * 6 * 2 * 2);

    // Another entry chosen in the list.
    selectEntry(Entry + 1);
    EXPECT_EQ(preview()->windowTitle(), QStringLiteral("Preview - 0021 lantern"));
    EXPECT_EQ(find(canvas(), Green).pixels, 4 * 6 * 2 * 2);
}

TEST_F(Preview, FramesOfEverySizeStandOnTheSameBottomCentre)
{
    const std::map<int, Bytes> sizes = {
        {Entry, solidArt({10, 4, Red})}, {Entry + 1, solidArt({2, 12, Green})}, {Entry + 2, solidArt({6, 6, Blue})}};
    loadWithArt(sizes, animEntry(3, 1, {0, 1, 2}));
    selectEntry(Entry);
    openByCtrlP();
    std::optional<QPoint> anchor;
    for (const std::uint32_t colour : {Red, Green, Blue}) {
        const Found found = find(canvas(), colour);
        ASSERT_GT(found.pixels, 0);
        // Zoomed 2x, so the bounds' centre lies between whole pixels.
        const QPoint bottomCentre(found.bounds.left() + found.bounds.right(), found.bounds.bottom());
        if (anchor) {
            EXPECT_EQ(bottomCentre, *anchor);
        }
        anchor = bottomCentre;
        tick();
    }
}

TEST_F(Preview, FramesWithoutAPictureAreMarked)
{
    const std::map<int, Bytes> art = {
        {Entry, solidArt({4, 6, Red})}, {Entry + 2, Bytes{1, 2, 3}}, {Entry + 3, solidArt({4, 6, Green})}};
    loadWithArt(art, animEntry(3, 1, {1, 2, -0x21}));
    selectEntry(Entry);
    openByCtrlP();
    const char* texts[] = {"frame 0 of 3: item 0021, no picture", "frame 1 of 3: item 0022, unreadable",
                           "frame 2 of 3: item -0001, no picture"};
    for (const char* text : texts) {
        EXPECT_EQ(frameText(), QString::fromLatin1(text));
        EXPECT_EQ(find(canvas(), Red).pixels, 0);
        tick();
    }
}

TEST_F(Preview, AnotherEntryStartsAtItsFirstFrame)
{
    loadWithArt(FourColours, animEntry(4, 2, {0, 2, 1, 3}), animEntry(3, 2, {2, 1, 0}));
    selectEntry(Entry);
    openByCtrlP();
    tick();
    tick();
    ASSERT_EQ(preview()->currentFrame(), 2);
    // The other entry has that frame too, so only the change of entry resets it.
    selectEntry(Entry + 1);
    EXPECT_EQ(preview()->currentFrame(), 0);
    EXPECT_EQ(frameText(), QStringLiteral("frame 0 of 3: item 0023"));
    EXPECT_EQ(find(canvas(), Yellow).pixels, 4 * 6 * 2 * 2);
}

TEST_F(Preview, ClosingEitherWindowOrHidingThePreviewStopsTheTimer)
{
    enum class End { ClosePreview, HidePreview, CloseMain };
    loadWithArt(FourColours, animEntry(2, 2, {0, 1}));
    selectEntry(Entry);
    for (const End end : {End::ClosePreview, End::HidePreview, End::CloseMain}) {
        SCOPED_TRACE(static_cast<int>(end));
        openByCtrlP();
        ASSERT_TRUE(preview()->isVisible());
        ASSERT_TRUE(ticks->running);
        switch (end) {
        case End::ClosePreview: preview()->close(); break;
        case End::HidePreview: preview()->hide(); break;
        case End::CloseMain: window->close(); break;
        }
        EXPECT_FALSE(preview()->isVisible());
        EXPECT_FALSE(ticks->running);
    }
}

} // namespace
} // namespace cadrelle::test
