#include "window/entry_list_model.h"

#include <utility>

#include "platform/ansi_text.h"
#include "platform/int_text.h"

namespace cadrelle {

QString entryNumberText(int entry)
{
    return QString::fromStdString(intToHex4(static_cast<std::uint32_t>(entry)));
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

void EntryListModel::discardStaged()
{
    stagedCount_ = 0;
}

void EntryListModel::stage(int entry)
{
    stagedCount_ = entry + 1;
}

void EntryListModel::publishStaged(const ItemNameTable& names)
{
    beginResetModel();
    shownCount_ = std::exchange(stagedCount_, 0);
    shown_.ensureSlots(shownCount_);
    for (int entry = 0; entry < shownCount_; ++entry)
        shown_.slot(entry) = entry < names.slotCount() ? names.slot(entry) : NameSlot{};
    endResetModel();
}

QString EntryListModel::line(int entry) const
{
    // The game's names are in its code page; converting them by its table
    // spares loading a general converter.
    return entryNumberText(entry) + QStringLiteral(" - ") + QString::fromStdString(ansiToUtf8(shown_.name(entry)));
}

} // namespace cadrelle
