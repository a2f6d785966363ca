#pragma once

#include <QAbstractListModel>
#include <QStringDecoder>

#include "data/item_name_table.h"

namespace cadrelle {

// The lines of the entry list, "0000 - name", made only when a view asks for
// them, from a copy of the names taken as a Load stored each entry. The copy
// keeps the list as it was when a later Load fails, although new names were
// read by then. Both name buffers live as long as the model.
class EntryListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit EntryListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // A Load's lines: discardStaged, stage each stored entry, publishStaged.
    void discardStaged();
    void stage(int entry, const NameSlot& name);
    // Replaces all lines by the staged ones; no line is selected afterwards.
    void publishStaged();

private:
    QString line(int entry) const;

    ItemNameTable shown_;
    ItemNameTable staged_;
    int shownCount_ = 0;
    int stagedCount_ = 0;
    // The game's names are in its code page.
    mutable QStringDecoder windows1252_;
};

} // namespace cadrelle
