#include "window/list_box.h"

#include <algorithm>

#include <QMouseEvent>

namespace cadrelle {
namespace {

// A list box leaves the middle, back and forward buttons to the window.
bool actsOnLines(Qt::MouseButton button)
{
    return button == Qt::LeftButton || button == Qt::RightButton;
}

} // namespace

template <typename View>
QModelIndex ListBox<View>::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    switch (action) {
    case View::MoveLeft: return View::moveCursor(View::MoveUp, modifiers);
    case View::MoveRight: return View::moveCursor(View::MoveDown, modifiers);
    case View::MoveHome:
    case View::MoveEnd:
        // A table goes to the first or last column without Ctrl.
        return View::moveCursor(action, modifiers | Qt::ControlModifier);
    case View::MovePageUp:
    case View::MovePageDown:
        if (const QModelIndex current = this->currentIndex(); current.isValid())
            return pageFrom(current, action == View::MovePageDown ? 1 : -1);
        return View::moveCursor(action, modifiers);
    default: return View::moveCursor(action, modifiers);
    }
}

// A page is one line fewer than the whole lines shown, so that PgDn from the
// top lands on the last whole line without scrolling.
template <typename View>
QModelIndex ListBox<View>::pageFrom(const QModelIndex& current, int direction) const
{
    const int lineHeight = this->visualRect(current).height();
    const int wholeLines = lineHeight > 0 ? this->viewport()->height() / lineHeight : 1;
    const int step = std::max(1, wholeLines - 1);
    const int lastLine = this->model()->rowCount(this->rootIndex()) - 1;
    const int line = std::clamp(current.row() + direction * step, 0, lastLine);
    return this->model()->index(line, current.column(), this->rootIndex());
}

// Each character on its own, not a prefix joined from the characters typed
// in quick succession.
template <typename View>
void ListBox<View>::keyboardSearch(const QString& typed)
{
    for (const QChar character : typed)
        selectNextStartingWith(character);
}

template <typename View>
void ListBox<View>::selectNextStartingWith(QChar typed)
{
    const QAbstractItemModel* lines = this->model();
    if (lines == nullptr)
        return;
    const int count = lines->rowCount(this->rootIndex());
    const QModelIndex current = this->currentIndex();
    const int after = current.isValid() ? current.row() : -1;
    for (int step = 1; step <= count; ++step) {
        const QModelIndex line = lines->index((after + step) % count, 0, this->rootIndex());
        if (line.data().toString().startsWith(typed, Qt::CaseInsensitive)) {
            this->selectionModel()->setCurrentIndex(line, this->selectionCommand(line));
            this->scrollTo(line);
            return;
        }
    }
}

template <typename View>
void ListBox<View>::mousePressEvent(QMouseEvent* event)
{
    if (actsOnLines(event->button()))
        View::mousePressEvent(event);
}

template <typename View>
void ListBox<View>::mouseReleaseEvent(QMouseEvent* event)
{
    if (actsOnLines(event->button()))
        View::mouseReleaseEvent(event);
}

template <typename View>
void ListBox<View>::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (actsOnLines(event->button()))
        View::mouseDoubleClickEvent(event);
}

template class ListBox<QTableView>;
template class ListBox<QListWidget>;

} // namespace cadrelle
