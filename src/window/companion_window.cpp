/*
 * Works out where a companion window should first appear next to the main window, and ties its
 * life to that window. placeBesideMainWindow collects the main window's frame, screen area and
 * visible child controls, then passes them to companionPlace. companionPlace tries one place on
 * each given side plus a grid of places aligned to the screen's and the controls' edges. It pulls
 * each place inside the screen with keptInside and scores it with coverAt, keeping the lowest
 * score. makeCompanion and setUpRowTable set up the window and its row list.
 */
#include "window/companion_window.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <QEvent>
#include <QHeaderView>
#include <QScreen>
#include <QTableView>
#include <QWidget>

namespace cadrelle {
namespace {

constexpr int GapBesideMainWindow = 8;
constexpr int RowHeight = 16;

// Closes the companion when the main window closes. A close that the main
// window accepted hides it; one that it refused, after a question, leaves it
// as it was. Minimising hides it too, but as the window system's doing.
class ClosesWith : public QObject {
public:
    // Parented to the companion, so the filter is destroyed with it; it watches the main window's
    // events.
    ClosesWith(QWidget* companion, QWidget* mainWindow) : QObject(companion), companion_(companion)
    {
        mainWindow->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*mainWindow*/, QEvent* event) override
    {
        // Only a Hide the program itself caused, such as an accepted close, counts; a spontaneous
        // one from minimising is ignored here.
        if (event->type() == QEvent::Hide && !event->spontaneous())
            companion_->close();
        // Never consumes the event, so the main window still handles its own Hide.
        return false;
    }

private:
    QWidget* companion_;
};

// The defaulted comparison is lexicographic: fewer covered controls always wins, and the overlap
// with the main window only breaks ties.
struct Cover {
    int controls;
    qint64 mainWindowArea;
    auto operator<=>(const Cover&) const = default;
};

Cover coverAt(const QRect& window, const QRect& mainWindow, std::span<const QRect> controls)
{
    const auto covered = std::count_if(controls.begin(), controls.end(),
                                       [&](const QRect& control) { return control.intersects(window); });
    const QRect shared = window & mainWindow;
    // Widened before multiplying so a large overlap cannot overflow int.
    return {static_cast<int>(covered), static_cast<qint64>(shared.width()) * shared.height()};
}

QPoint besideMainWindow(const QRect& mainWindow, QSize window, Side side)
{
    switch (side) {
    // Main window at left 100, width 800 gives x = 100 + 800 + 8 = 908, top aligned.
    case Side::Right: return {mainWindow.left() + mainWindow.width() + GapBesideMainWindow, mainWindow.top()};
    case Side::Below: return {mainWindow.left(), mainWindow.top() + mainWindow.height() + GapBesideMainWindow};
    case Side::Left: return {mainWindow.left() - GapBesideMainWindow - window.width(), mainWindow.top()};
    case Side::Above: return {mainWindow.left(), mainWindow.top() - GapBesideMainWindow - window.height()};
    }
    // Reached only for a value outside the four enumerators.
    return mainWindow.topLeft();
}

} // namespace

void makeCompanion(QWidget* window, QWidget* mainWindow)
{
    // Closing this window alone never ends the application.
    window->setAttribute(Qt::WA_QuitOnClose, false);
    new ClosesWith(window, mainWindow);
}

void setUpRowTable(QTableView* list, std::initializer_list<const char*> columnSamples)
{
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setWordWrap(false);
    list->setShowGrid(false);
    list->setTabKeyNavigation(false);
    list->verticalHeader()->hide();
    list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list->verticalHeader()->setMinimumSectionSize(RowHeight);
    list->verticalHeader()->setDefaultSectionSize(RowHeight);
    const QFontMetrics metrics = list->fontMetrics();
    list->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    int column = 0;
    for (const char* sample : columnSamples)
        list->horizontalHeader()->resizeSection(column++, metrics.horizontalAdvance(QString::fromLatin1(sample)) + 12);
    list->horizontalHeader()->setStretchLastSection(true);
}

QPoint keptInside(const QRect& room, QPoint place, QSize size)
{
    // Room 0..1919 wide, x 1800, width 300: min(1800, 1620) gives 1620. A window wider than the
    // room ends at room.left().
    const int x = std::max(room.left(), std::min(place.x(), room.right() + 1 - size.width()));
    const int y = std::max(room.top(), std::min(place.y(), room.bottom() + 1 - size.height()));
    return {x, y};
}

QPoint companionPlace(const QRect& room, const QRect& mainWindow, std::span<const QRect> controls, QSize window,
                      std::span<const Side> sides)
{
    std::vector<QPoint> places;
    for (const Side side : sides)
        places.push_back(besideMainWindow(mainWindow, window, side));
    // A place that covers as few controls as can be has, or can be given,
    // each of its edges on an edge of the room or of a control.
    std::vector<int> lefts{room.left(), room.right() + 1 - window.width()};
    std::vector<int> tops{room.top(), room.bottom() + 1 - window.height()};
    // Each control adds a left just past its right edge and one ending at its left edge, likewise
    // for tops; every left is paired with every top.
    for (const QRect& control : controls) {
        lefts.insert(lefts.end(), {control.right() + 1, control.left() - window.width()});
        tops.insert(tops.end(), {control.bottom() + 1, control.top() - window.height()});
    }
    for (const int left : lefts)
        for (const int top : tops)
            places.emplace_back(left, top);

    QPoint best;
    std::optional<Cover> least;
    for (const QPoint& wanted : places) {
        const QPoint place = keptInside(room, wanted, window);
        const Cover cover = coverAt(QRect(place, window), mainWindow, controls);
        // Strict less-than keeps the earliest of equal scores, so side places, listed first, win
        // ties in the order of sides.
        if (!least || cover < *least) {
            least = cover;
            best = place;
        }
    }
    return best;
}

void placeBesideMainWindow(QWidget* companion, const QWidget* mainWindow, std::span<const Side> sides)
{
    const QScreen* screen = mainWindow->screen();
    if (screen == nullptr)
        return;
    const QRect frame = mainWindow->frameGeometry();
    // The frame's extra size over the client area, added to the companion's size as its expected
    // frame.
    const QSize margins = frame.size() - mainWindow->size();
    std::vector<QRect> controls;
    // Only visible, non-window direct children, mapped to global coordinates to match the frame.
    for (const QWidget* control : mainWindow->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!control->isWindow() && control->isVisible())
            controls.emplace_back(control->mapToGlobal(QPoint(0, 0)), control->size());
    companion->move(companionPlace(screen->availableGeometry(), frame, controls, companion->size() + margins, sides));
}

} // namespace cadrelle
