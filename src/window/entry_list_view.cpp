#include "window/entry_list_view.h"

#include <utility>

#include <QAccessibleWidget>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPointer>

namespace cadrelle {
namespace {

// One line of the entry list as assistive technology sees it. It keeps only
// its number and asks the list for the rest, so it stays true after a Load.
class EntryLineAccessible : public QAccessibleInterface {
public:
    EntryLineAccessible(EntryListView* list, int line) : list_(list), line_(line) {}

    const EntryListView* list() const { return list_; }
    int line() const { return line_; }

    bool isValid() const override { return list_ && list_->model() && line_ < list_->model()->rowCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return list_ ? list_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(list_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name && isValid() ? index().data().toString() : QString();
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect inViewport = list_->visualRect(index());
        return {list_->viewport()->mapToGlobal(inViewport.topLeft()), inViewport.size()};
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.selectable = true;
        state.focusable = true;
        state.selected = list_->selectionModel()->isSelected(index());
        state.focused = list_->hasFocus() && list_->currentIndex() == index();
        if (!list_->viewport()->rect().intersects(list_->visualRect(index())))
            state.offscreen = true;
        return state;
    }

private:
    QModelIndex index() const { return list_->model()->index(line_, 0); }

    QPointer<EntryListView> list_;
    int line_;
};

// The entry list as a list, with its selection told as a list's: as the
// table interface of a list of one column, which is how Qt's own lists tell
// it. Its lines are made only as they are asked for: a newer client's list
// has 65536.
class EntryListAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit EntryListAccessible(EntryListView* list) : QAccessibleWidget(list, QAccessible::List) {}
    ~EntryListAccessible() override { forgetLines(); }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return rowCount(); }
    QAccessibleInterface* child(int index) const override { return cellAt(index, 0); }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto* line = dynamic_cast<const EntryLineAccessible*>(child);
        return line != nullptr && line->list() == list() && line->isValid() ? line->line() : -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint inViewport = list()->viewport()->mapFromGlobal(QPoint(x, y));
        if (!list()->viewport()->rect().contains(inViewport))
            return nullptr;
        const QModelIndex index = list()->indexAt(inViewport);
        return index.isValid() ? child(index.row()) : nullptr;
    }

    QAccessibleInterface* focusChild() const override
    {
        const QModelIndex current = list()->currentIndex();
        return list()->hasFocus() && current.isValid() ? child(current.row()) : nullptr;
    }

    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (column != 0 || row < 0 || row >= rowCount())
            return nullptr;
        if (const auto made = lines_.constFind(row); made != lines_.cend())
            return QAccessible::accessibleInterface(*made);
        auto* line = new EntryLineAccessible(list(), row);
        lines_.insert(row, QAccessible::registerAccessibleInterface(line));
        return line;
    }

    int rowCount() const override { return list()->model() ? list()->model()->rowCount() : 0; }
    int columnCount() const override { return 1; }
    int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
    int selectedCellCount() const override { return selectedRowCount(); }

    QList<int> selectedRows() const override
    {
        QList<int> rows;
        for (const QModelIndex& index : list()->selectionModel()->selectedRows())
            rows.append(index.row());
        return rows;
    }

    QList<QAccessibleInterface*> selectedCells() const override
    {
        QList<QAccessibleInterface*> cells;
        for (const int row : selectedRows())
            cells.append(cellAt(row, 0));
        return cells;
    }

    bool isRowSelected(int row) const override
    {
        return row >= 0 && row < rowCount() && list()->selectionModel()->isRowSelected(row);
    }

    // Chosen as the user chooses a line, so the line's handler runs.
    bool selectRow(int row) override
    {
        if (row < 0 || row >= rowCount())
            return false;
        const QModelIndex index = list()->model()->index(row, 0);
        list()->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        list()->scrollTo(index);
        return true;
    }

    // A list box keeps its line once one is chosen.
    bool unselectRow(int) override { return false; }

    // Lines are renumbered or gone: the ones made so far are made again.
    void modelChange(QAccessibleTableModelChangeEvent*) override { forgetLines(); }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectColumn(int) override { return false; }

private:
    EntryListView* list() const { return static_cast<EntryListView*>(widget()); }

    void forgetLines()
    {
        for (const QAccessible::Id id : std::as_const(lines_))
            QAccessible::deleteAccessibleInterface(id);
        lines_.clear();
    }

    mutable QHash<int, QAccessible::Id> lines_;
};

QAccessibleInterface* entryListAccessible(const QString& className, QObject* object)
{
    if (className != QLatin1String(EntryListView::staticMetaObject.className()))
        return nullptr;
    auto* list = qobject_cast<EntryListView*>(object);
    return list != nullptr ? new EntryListAccessible(list) : nullptr;
}

// Before any window is made: an interface once asked for is kept for the
// widget's life.
[[maybe_unused]] const bool entryListAccessibleInstalled = [] {
    QAccessible::installFactory(entryListAccessible);
    return true;
}();

void tellAssistiveTechnology(EntryListView* list, QAccessible::Event kind, const QModelIndex& line)
{
    if (!QAccessible::isActive() || !line.isValid())
        return;
    QAccessibleEvent event(list, kind);
    event.setChild(line.row());
    QAccessible::updateAccessibility(&event);
}

} // namespace

EntryListView::EntryListView(QWidget* parent) : ListBox(parent)
{
    horizontalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setShowGrid(false);
    setWordWrap(false);
    setSelectionBehavior(SelectRows);
    // Tab leaves the list for the next control, as it leaves a list box.
    setTabKeyNavigation(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void EntryListView::setLineHeight(int height)
{
    verticalHeader()->setMinimumSectionSize(height);
    verticalHeader()->setDefaultSectionSize(height);
}

void EntryListView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    // A table learns its new length only when its delayed layout runs; until
    // then it cannot scroll past the lines it had.
    executeDelayedItemsLayout();
    QTableView::scrollTo(index, hint);
}

void EntryListView::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        event->ignore();
        return;
    }
    ListBox<QTableView>::keyPressEvent(event);
}

// QTableView's own would number the lines as table cells.
void EntryListView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    tellAssistiveTechnology(this, QAccessible::SelectionAdd, selected.indexes().value(0));
    tellAssistiveTechnology(this, QAccessible::SelectionRemove, deselected.indexes().value(0));
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): skipping QTableView's is the point
    QAbstractItemView::selectionChanged(selected, deselected);
}

void EntryListView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (hasFocus())
        tellAssistiveTechnology(this, QAccessible::Focus, current);
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): as above
    QAbstractItemView::currentChanged(current, previous);
}

} // namespace cadrelle
