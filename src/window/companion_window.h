#pragma once

#include <initializer_list>
#include <span>

#include <QPoint>
#include <QRect>
#include <QSize>

class QTableView;
class QWidget;

namespace cadrelle {

// A window that goes with the main window: it does not keep the program
// running, and it closes when the main window closes.
void makeCompanion(QWidget* window, QWidget* mainWindow);

// A companion's list: read-only rows of one fixed height, chosen whole, that
// Tab leaves, with columns as wide as their samples' text and the last one
// stretched, so that nothing is measured row by row, however many rows.
void setUpRowTable(QTableView* list, std::initializer_list<const char*> columnSamples);

// The place moved as little as it takes for a window of this size to lie in
// the room, or the room's top-left corner when the window is larger.
QPoint keptInside(const QRect& room, QPoint place, QSize size);

// The sides of the main window where a companion window may go.
enum class Side { Right, Below, Left, Above };
// The preview's order, and the one of wide windows, which the preview leaves free.
inline constexpr Side RightFirst[] = {Side::Right, Side::Below, Side::Left, Side::Above};
inline constexpr Side BelowFirst[] = {Side::Below, Side::Right, Side::Left, Side::Above};

// Where a companion window's frame goes, its top-left corner, given the room
// of the screen, the main window's frame and its controls: beside the main
// window, on the first of the sides where the room holds the whole window;
// where none does, the place in the room that covers the fewest controls,
// and of those the least of the main window.
QPoint companionPlace(const QRect& room, const QRect& mainWindow, std::span<const QRect> controls, QSize window,
                      std::span<const Side> sides);

// Moves the companion, not shown yet and at its size now, to that place on
// the main window's screen. It has no frame yet: it will get one as large as
// the main window's.
void placeBesideMainWindow(QWidget* companion, const QWidget* mainWindow, std::span<const Side> sides);

} // namespace cadrelle
