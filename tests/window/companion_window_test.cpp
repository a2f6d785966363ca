#include <algorithm>
#include <span>
#include <vector>

#include <QScreen>
#include <QTest>

#include "stepped_ticker.h"
#include "window/companion_window.h"
#include "window/compare_window.h"
#include "window/preview/preview_window.h"
#include "window_fixture.h"

namespace cadrelle::test {
namespace {

// A main window of 400 x 300 with four controls: a list down its left side,
// a frame list beside it and two buttons at the right, top and bottom.
constexpr QSize MainWindow{400, 300};
const QRect Controls[] = {{10, 10, 180, 280}, {200, 10, 90, 280}, {300, 10, 90, 20}, {300, 270, 90, 20}};
constexpr QSize Preview{500, 400};
constexpr QSize Wide{800, 400};

struct Placing {
    const char* what;
    QRect room;
    QPoint mainWindow;
    QSize window;
    QPoint place;
    std::span<const Side> sides = RightFirst;
};

void PrintTo(const Placing& placing, std::ostream* out)
{
    *out << placing.what;
}

class CompanionPlace : public ::testing::TestWithParam<Placing> {};

TEST_P(CompanionPlace, IsBesideTheMainWindowWhereThereIsRoomElseCoversTheFewestControls)
{
    const Placing& placing = GetParam();
    std::vector<QRect> controls;
    for (const QRect& control : Controls)
        controls.push_back(control.translated(placing.mainWindow));
    EXPECT_EQ(
        companionPlace(placing.room, QRect(placing.mainWindow, MainWindow), controls, placing.window, placing.sides),
        placing.place);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CompanionPlace,
    ::testing::Values(
        Placing{"right, where below would fit too", {0, 0, 1920, 1080}, {300, 200}, Preview, {708, 200}},
        Placing{"right, moved up to stay on the screen", {0, 0, 1920, 768}, {300, 400}, Preview, {708, 368}},
        Placing{"right, on a screen that starts at 1920", {1920, 0, 1920, 1080}, {2000, 200}, Preview, {2408, 200}},
        Placing{"below", {0, 0, 1024, 950}, {300, 200}, Preview, {300, 508}},
        Placing{"left", {0, 0, 1200, 700}, {600, 200}, Preview, {92, 200}},
        Placing{"above, below a task bar", {0, 30, 1024, 738}, {300, 450}, Preview, {300, 42}},
        // Every place on the screen covers one control at least; two cover
        // just the list, and the lower of them less of the main window.
        Placing{"no room: over the list alone", {0, 0, 1024, 768}, {300, 200}, Preview, {0, 368}},
        Placing{"larger than the screen", {0, 0, 640, 480}, {100, 100}, {900, 700}, {0, 0}},
        Placing{"below first, where right would fit too", {0, 0, 1920, 1080}, {300, 200}, Wide, {300, 508}, BelowFirst},
        Placing{"right when below has no room", {0, 0, 1920, 768}, {300, 200}, Wide, {708, 200}, BelowFirst},
        // Every place covers three controls at least, the top-right one the
        // least of the main window.
        Placing{"no room on any side: over the fewest", {0, 0, 1024, 768}, {100, 300}, Wide, {224, 0}, BelowFirst}));

// The companions on a screen of 1024 x 768, which the run of these tests
// gives the offscreen platform: there the main window at its stored place
// leaves no room beside or below it for the preview or the compare window.
class CompanionsOnSmallScreen : public WindowTest {
protected:
    CompanionsOnSmallScreen() : WindowTest(steppedTickers(std::make_shared<SteppedTicks>())) {}

    void SetUp() override
    {
        screen = window->screen()->availableGeometry();
        if (screen.size() != QSize(1024, 768))
            GTEST_SKIP() << "runs on a 1024 x 768 screen of its own (ctest CompanionsOnSmallScreen), not on this "
                         << screen.width() << " x " << screen.height();
    }

    std::vector<QRect> mainWindowControls() const
    {
        std::vector<QRect> controls;
        for (const QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!control->isWindow())
                controls.emplace_back(control->mapToGlobal(QPoint(0, 0)), control->size());
        return controls;
    }
    // The companion lies on the screen where no side of the main window has room for it.
    void expectPlacedWhereNoSideHasRoom(const QRect& placed) const
    {
        ASSERT_TRUE(screen.contains(placed))
            << placed.x() << ',' << placed.y() << ' ' << placed.width() << 'x' << placed.height();
        const QRect mainWindow = window->frameGeometry();
        ASSERT_GT(placed.width() + 8, screen.right() - mainWindow.right()) << "there is room to the right";
        ASSERT_GT(placed.height() + 8, screen.bottom() - mainWindow.bottom()) << "there is room below";
        ASSERT_GT(placed.width() + 8, mainWindow.left() - screen.left()) << "there is room to the left";
        ASSERT_GT(placed.height() + 8, mainWindow.top() - screen.top()) << "there is room above";
    }

    QRect screen;
};

int coveredBy(const QRect& window, const std::vector<QRect>& controls)
{
    return static_cast<int>(std::count_if(controls.begin(), controls.end(),
                                          [&](const QRect& control) { return control.intersects(window); }));
}

// Every place on the screen, pixel by pixel.
int fewestCovered(const QRect& screen, QSize window, const std::vector<QRect>& controls)
{
    int fewest = static_cast<int>(controls.size());
    for (int y = screen.top(); y + window.height() <= screen.bottom() + 1; ++y)
        for (int x = screen.left(); x + window.width() <= screen.right() + 1; ++x)
            fewest = std::min(fewest, coveredBy(QRect(QPoint(x, y), window), controls));
    return fewest;
}

TEST_F(CompanionsOnSmallScreen, ThePreviewCoversAsFewOfTheMainWindowsControlsAsAnyPlaceOnTheScreen)
{
    loadFiles(animDataBytes({{0x20, animEntry(2, 1, {0, 1})}}));
    selectEntry(0x20);
    QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
    auto* preview = window->findChild<PreviewWindow*>(QStringLiteral("Preview"));
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(preview));
    const QRect placed = preview->frameGeometry();
    expectPlacedWhereNoSideHasRoom(placed);
    const std::vector<QRect> controls = mainWindowControls();
    EXPECT_EQ(coveredBy(placed, controls), fewestCovered(screen, placed.size(), controls));
    EXPECT_FALSE(placed.intersects(
        QRect(control<QWidget>("Frames")->mapToGlobal(QPoint(0, 0)), control<QWidget>("Frames")->size())));
}

// At the stored place and lower down, where below, moved up to stay on the
// screen, would cover the whole main window.
TEST_F(CompanionsOnSmallScreen, TheCompareWindowCoversAsFewOfTheMainWindowsControlsAsAnyPlaceOnTheScreen)
{
    loadFiles(animDataBytes({{0x20, animEntry(2, 1, {0, 1})}}));
    const std::string otherPath = dir.file("other.mul");
    writeBytes(otherPath, animDataBytes({{0x20, animEntry(3, 1, {0, 1, 2})}}));
    for (const QPoint mainWindowAt : {window->pos(), QPoint(window->x(), 400)}) {
        SCOPED_TRACE(mainWindowAt.y());
        window->move(mainWindowAt);
        dialogs.chooseNext(QString::fromStdString(otherPath));
        chooseListCommand(QStringLiteral("Compare with another animdata.mul"));
        auto* compare = window->findChild<CompareWindow*>(QStringLiteral("Compare"));
        ASSERT_NE(compare, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(compare));
        const QRect placed = compare->frameGeometry();
        expectPlacedWhereNoSideHasRoom(placed);
        const std::vector<QRect> controls = mainWindowControls();
        EXPECT_EQ(coveredBy(placed, controls), fewestCovered(screen, placed.size(), controls));
        compare->close();
    }
}

} // namespace
} // namespace cadrelle::test
