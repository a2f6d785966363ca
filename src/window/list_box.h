#pragma once

#include <QListWidget>
#include <QTableView>

namespace cadrelle {

// A Qt item view worked as a Windows single-column list box: Left and Right
// move like Up and Down, Home and End go to the first and the last line,
// PgDn and PgUp move by one line fewer than the viewport shows whole, each
// typed character goes on to the next line starting with it, and only the
// left and the right button act on the lines.
template <typename View>
class ListBox : public View {
public:
    using View::View;

    void keyboardSearch(const QString& typed) override;

protected:
    using CursorAction = typename View::CursorAction;

    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QModelIndex pageFrom(const QModelIndex& current, int direction) const;
    void selectNextStartingWith(QChar typed);
};

extern template class ListBox<QTableView>;
extern template class ListBox<QListWidget>;

// The frame list.
using FrameListBox = ListBox<QListWidget>;

} // namespace cadrelle
