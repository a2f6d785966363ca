#pragma once

#include <QAbstractListModel>

#include "data/item_name_table.h"

namespace cadrelle {

// An entry's number as the list shows it: four upper-case hexadecimal digits.
QString entryNumberText(int entry);

// The lines of the entry list, "0000 - name", made only when a view asks for
// them, from a copy of the names taken once a Load has stored its entries. The
// copy keeps the list as it was when a later Load fails, although new names
// were read by then. The copy lives as long as the model.
class EntryListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit EntryListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // A Load's lines: discardStaged, stage each stored entry, publishStaged.
    void discardStaged();
    void stage(int entry);
    // Replaces all lines by those of the staged entries, named as in names;
    // no line is selected afterwards.
    void publishStaged(const ItemNameTable& names);
    // The names as the lines show them, one slot per line.
    const ItemNameTable& shownNames() const { return shown_; }

private:
    QString line(int entry) const;

    ItemNameTable shown_;
    int shownCount_ = 0;
    int stagedCount_ = 0;
};

} // namespace cadrelle
