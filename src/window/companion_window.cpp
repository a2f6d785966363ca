#include "window/companion_window.h"

#include <algorithm>

#include <QEvent>
#include <QHeaderView>
#include <QScreen>
#include <QTableView>
#include <QWidget>

namespace cadrelle {
namespace {

constexpr int GapBelowMainWindow = 8;
constexpr int RowHeight = 16;

// Closes the companion when the main window closes. A close that the main
// window accepted hides it; one that it refused, after a question, leaves it
// as it was. Minimising hides it too, but as the window system's doing.
class ClosesWith : public QObject {
public:
    ClosesWith(QWidget* companion, QWidget* mainWindow) : QObject(companion), companion_(companion)
    {
        mainWindow->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*mainWindow*/, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && !event->spontaneous())
            companion_->close();
        return false;
    }

private:
    QWidget* companion_;
};

} // namespace

void makeCompanion(QWidget* window, QWidget* mainWindow)
{
    window->setAttribute(Qt::WA_QuitOnClose, false);
    new ClosesWith(window, mainWindow);
}

void placeBelowMainWindow(QWidget* window)
{
    const QWidget* mainWindow = window->parentWidget();
    QPoint place = mainWindow->frameGeometry().bottomLeft() + QPoint(0, GapBelowMainWindow);
    if (const QScreen* screen = mainWindow->screen())
        place = keptInside(screen->availableGeometry(), place, window->frameGeometry().size());
    window->move(place);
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
    const int x = std::max(room.left(), std::min(place.x(), room.right() + 1 - size.width()));
    const int y = std::max(room.top(), std::min(place.y(), room.bottom() + 1 - size.height()));
    return {x, y};
}

} // namespace cadrelle
