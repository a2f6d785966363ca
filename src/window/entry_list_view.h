#pragma once

#include "window/list_box.h"

namespace cadrelle {

// The entry list: a one-column table drawn and worked as a list box, and
// shown to assistive technology as a list of its lines. A table's lines of
// one fixed height cost nothing to lay out, where a list view lays out every
// line again after each Load, 65536 of them for a newer client.
class EntryListView : public ListBox<QTableView> {
    Q_OBJECT
public:
    explicit EntryListView(QWidget* parent = nullptr);

    void setLineHeight(int height);
    // Scrolls at once, also right after a Load refilled the list.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    // Ctrl+C is the window's Copy entry, which copies nothing while no entry
    // is chosen; Qt's views would copy the current line's text.
    void keyPressEvent(QKeyEvent* event) override;
    // A table tells assistive technology of its cells by their place among
    // header cells; the list tells of its lines by their number.
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
};

} // namespace cadrelle
