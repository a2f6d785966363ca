#pragma once

#include <initializer_list>

#include <QPoint>
#include <QRect>
#include <QSize>

class QTableView;
class QWidget;

namespace cadrelle {

// A window that goes with the main window: it does not keep the program
// running, and it closes when the main window closes.
void makeCompanion(QWidget* window, QWidget* mainWindow);

// Below the main window, moved up and left as far as it takes to stay on the
// screen.
void placeBelowMainWindow(QWidget* window);

// A companion's list: read-only rows of one fixed height, chosen whole, that
// Tab leaves, with columns as wide as their samples' text and the last one
// stretched, so that nothing is measured row by row, however many rows.
void setUpRowTable(QTableView* list, std::initializer_list<const char*> columnSamples);

// The place moved as little as it takes for a window of this size to lie in
// the room, or the room's top-left corner when the window is larger.
QPoint keptInside(const QRect& room, QPoint place, QSize size);

} // namespace cadrelle
