#include "window/entry_list_model.h"

#include <utility>

#include "platform/int_text.h"

namespace cadrelle {

EntryListModel::EntryListModel(QObject* parent)
    : QAbstractListModel(parent), windows1252_("windows-1252")
{
}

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

void EntryListModel::stage(int entry, const NameSlot& name)
{
    staged_.slot(entry) = name;
    stagedCount_ = entry + 1;
}

void EntryListModel::publishStaged()
{
    beginResetModel();
    std::swap(shown_, staged_);
    shownCount_ = std::exchange(stagedCount_, 0);
    endResetModel();
}

QString EntryListModel::line(int entry) const
{
    const std::string_view name = shown_.name(entry);
    return QString::fromStdString(intToHex4(static_cast<std::uint32_t>(entry))) + QStringLiteral(" - ") +
           windows1252_.decode(QByteArrayView(name.data(), static_cast<qsizetype>(name.size())));
}

} // namespace cadrelle
