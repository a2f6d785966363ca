#pragma once

#include <QAbstractListModel>

#include "data/item_name_table.h"

namespace cadrelle {

// An entry's number as the list shows it: four upper-case hexadecimal digits.
QString entryNumberText(int entry);
// The name of entry n as the windows show it; empty for a slot the names lack.
QString shownName(const ItemNameTable& names, int entry);

// The lines of the entry list, "0000 - name", made only when a view asks for
// them, from a copy of the names taken once a Load has read the table. The
// copy keeps the list as it was when a later Load fails, although new names
// were read by then. The copy lives as long as the model.
class EntryListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit EntryListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Replaces all lines by those of the entries 0 to count - 1, named as in
    // names; no line is selected afterwards.
    void show(int count, const ItemNameTable& names);
    // The names as the lines show them, one slot per line.
    const ItemNameTable& shownNames() const { return shown_; }

private:
    QString line(int entry) const;

    ItemNameTable shown_;
    int shownCount_ = 0;
};

} // namespace cadrelle
