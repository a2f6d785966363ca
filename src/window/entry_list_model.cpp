#include "window/entry_list_model.h"

#include "platform/ansi_text.h"
#include "platform/int_text.h"

namespace cadrelle {

QString entryNumberText(int entry)
{
    return QString::fromStdString(hex4(entry));
}

// The game's names are in its code page; converting them by its table
// spares loading a general converter.
QString shownName(const ItemNameTable& names, int entry)
{
    return entry < names.slotCount() ? QString::fromStdString(ansiToUtf8(names.name(entry))) : QString();
}

EntryListModel::EntryListModel(QObject* parent) : QAbstractListModel(parent) {}

int EntryListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : shownCount_;
}

QVariant EntryListModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= shownCount_)
        return {};
    return line(index.row());
}

void EntryListModel::show(int count, const ItemNameTable& names)
{
    beginResetModel();
    shownCount_ = count;
    shown_.ensureSlots(shownCount_);
    for (int entry = 0; entry < shownCount_; ++entry)
        shown_.slot(entry) = entry < names.slotCount() ? names.slot(entry) : NameSlot{};
    endResetModel();
}

QString EntryListModel::line(int entry) const
{
    return entryNumberText(entry) + QStringLiteral(" - ") + shownName(shown_, entry);
}

} // namespace cadrelle
