#include <algorithm>
#include <vector>

#include <QScreen>
#include <QTest>

#include "stepped_ticker.h"
#include "window/preview/entry_preview.h"
#include "window/preview/preview_window.h"
#include "window_fixture.h"

namespace cadrelle::test {
namespace {

// A main window of 400 x 300 with four controls: a list down its left side,
// a frame list beside it and two buttons at the right, top and bottom.
constexpr QSize MainWindow{400, 300};
const QRect Controls[] = {{10, 10, 180, 280}, {200, 10, 90, 280}, {300, 10, 90, 20}, {300, 270, 90, 20}};
constexpr QSize Preview{500, 400};

struct Placing {
    const char* what;
    QRect room;
    QPoint mainWindow;
    QSize preview;
    QPoint place;
};

void PrintTo(const Placing& placing, std::ostream* out)
{
    *out << placing.what;
}

class PreviewPlace : public ::testing::TestWithParam<Placing> {};

TEST_P(PreviewPlace, IsBesideTheMainWindowWhereThereIsRoomElseCoversTheFewestControls)
{
    const Placing& placing = GetParam();
    std::vector<QRect> controls;
    for (const QRect& control : Controls)
        controls.push_back(control.translated(placing.mainWindow));
    EXPECT_EQ(previewPlace(placing.room, QRect(placing.mainWindow, MainWindow), controls, placing.preview),
              placing.place);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PreviewPlace,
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
        Placing{"larger than the screen", {0, 0, 640, 480}, {100, 100}, {900, 700}, {0, 0}}));

// The preview on a screen of 1024 x 768, which the run of this test gives
// the offscreen platform: there the main window at its stored place leaves
// no room beside or below it for the preview.
class PreviewOnSmallScreen : public WindowTest {
protected:
    PreviewOnSmallScreen() : WindowTest(steppedTickers(std::make_shared<SteppedTicks>())) {}

    std::vector<QRect> mainWindowControls() const
    {
        std::vector<QRect> controls;
        for (const QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!control->isWindow())
                controls.emplace_back(control->mapToGlobal(QPoint(0, 0)), control->size());
        return controls;
    }
};

int coveredBy(const QRect& preview, const std::vector<QRect>& controls)
{
    return static_cast<int>(std::count_if(controls.begin(), controls.end(),
                                          [&](const QRect& control) { return control.intersects(preview); }));
}

// Every place on the screen, pixel by pixel.
int fewestCovered(const QRect& screen, QSize preview, const std::vector<QRect>& controls)
{
    int fewest = static_cast<int>(controls.size());
    for (int y = screen.top(); y + preview.height() <= screen.bottom() + 1; ++y)
        for (int x = screen.left(); x + preview.width() <= screen.right() + 1; ++x)
            fewest = std::min(fewest, coveredBy(QRect(QPoint(x, y), preview), controls));
    return fewest;
}

TEST_F(PreviewOnSmallScreen, CoversAsFewOfTheMainWindowsControlsAsAnyPlaceOnTheScreen)
{
    const QRect screen = window->screen()->availableGeometry();
    if (screen.size() != QSize(1024, 768))
        GTEST_SKIP() << "runs on a 1024 x 768 screen of its own (ctest PreviewOnSmallScreen), not on this "
                     << screen.width() << " x " << screen.height();
    loadFiles(animDataBytes({{0x20, animEntry(2, 1, {0, 1})}}));
    selectEntry(0x20);
    QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
    auto* preview = window->findChild<PreviewWindow*>(QStringLiteral("Preview"));
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(preview));
    const QRect placed = preview->frameGeometry();
    ASSERT_TRUE(screen.contains(placed)) << placed.x() << ',' << placed.y() << ' ' << placed.width() << 'x'
                                         << placed.height();
    const QRect mainWindow = window->frameGeometry();
    ASSERT_GT(placed.width() + 8, screen.right() - mainWindow.right()) << "there is room to the right";
    ASSERT_GT(placed.height() + 8, screen.bottom() - mainWindow.bottom()) << "there is room below";
    const std::vector<QRect> controls = mainWindowControls();
    EXPECT_EQ(coveredBy(placed, controls), fewestCovered(screen, placed.size(), controls));
    EXPECT_FALSE(placed.intersects(
        QRect(control<QWidget>("Frames")->mapToGlobal(QPoint(0, 0)), control<QWidget>("Frames")->size())));
}

} // namespace
} // namespace cadrelle::test
