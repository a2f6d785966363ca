#pragma once

#include <QStyledItemDelegate>

namespace cadrelle {

// Draws list lines at a fixed height, whatever the font would ask for.
class FixedRowHeightDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    FixedRowHeightDelegate(int rowHeight, QObject* parent);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int rowHeight_;
};

} // namespace cadrelle
