#include "window/compare_window.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>

#include <QAbstractTableModel>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>

#include "data/anim_data_file.h"
#include "data/anim_transfer.h"
#include "data/edit_history.h"
#include "window/anim_document.h"
#include "window/companion_window.h"
#include "window/entry_list_model.h"
#include "window/file_types.h"
#include "window/handler_guard.h"
#include "window/list_context_menu.h"
#include "window/window_command.h"

namespace cadrelle {

enum class ShownEntries { All, Differing, AnimatedInOther };

namespace {

// Each side's columns, the table's first, then the other file's.
enum class Field { Count, Interval, Byte64, Byte67, Frames };
constexpr int FieldsPerSide = 5;
enum Column { EntryColumn, NameColumn, BytesColumn, FirstSideColumn };
constexpr int Columns = FirstSideColumn + 2 * FieldsPerSide;

bool isOtherSide(int column)
{
    return column >= FirstSideColumn + FieldsPerSide;
}

Field fieldOf(int column)
{
    return static_cast<Field>((column - FirstSideColumn) % FieldsPerSide);
}

// "Entry 4001 lies past the end of the table, whose last entry is 3FFF: it
// was not copied."
QString pastEndNotice(const std::vector<int>& entries, int entryCount)
{
    QString text = QString::fromStdString(pastEndText(entries, entryCount));
    text[0] = text[0].toUpper();
    return text +
           (entries.size() == 1 ? QStringLiteral(": it was not copied.") : QStringLiteral(": they were not copied."));
}

// The frame values as a patch carries them: from frame 0, trailing zeros left out.
QString framesText(const AnimEntry& entry)
{
    const int end = framesInUse(entry);
    QString text;
    for (int slot = 0; slot < end; ++slot) {
        if (slot > 0)
            text += u' ';
        text += QString::number(entry.FrameOffsets[slot]);
    }
    return text;
}

int byteOf(const AnimEntry& entry, Field field)
{
    switch (field) {
    case Field::Count: return entry.FrameCount;
    case Field::Interval: return entry.FrameInterval;
    case Field::Byte64: return entry.Byte64;
    case Field::Byte67: return entry.Byte67;
    case Field::Frames: break;
    }
    return 0;
}

QString fieldText(const AnimEntry& entry, Field field)
{
    return field == Field::Frames ? framesText(entry) : QString::number(byteOf(entry, field));
}

bool fieldDiffers(const AnimEntry& a, const AnimEntry& b, Field field)
{
    if (field == Field::Frames)
        return !std::ranges::equal(a.FrameOffsets, b.FrameOffsets);
    return byteOf(a, field) != byteOf(b, field);
}

QString fieldWord(Field field)
{
    switch (field) {
    case Field::Count: return QStringLiteral("count");
    case Field::Interval: return QStringLiteral("interval");
    case Field::Byte64: return QStringLiteral("byte 64");
    case Field::Byte67: return QStringLiteral("byte 67");
    case Field::Frames: return QStringLiteral("frames");
    }
    return {};
}

QFont boldFont()
{
    QFont font;
    font.setBold(true);
    return font;
}

bool sameNames(const QStringList& a, const QStringList& b)
{
    return std::ranges::equal(
        a, b, [](const QString& x, const QString& y) { return x.compare(y, Qt::CaseInsensitive) == 0; });
}

// The folders of a file's path, from its own folder upwards.
QStringList foldersUpwards(const std::filesystem::path& file)
{
    QStringList folders;
    for (const std::filesystem::path& folder : file.parent_path().relative_path())
        folders.prepend(pathText(folder));
    return folders;
}

// The other file's name; where both files have that name, with as few of
// its folders as tell the two apart: "animdata.mul (shard/)".
QString otherFileName(const std::filesystem::path& tableFile, const std::filesystem::path& file)
{
    const QString name = pathText(file.filename());
    if (name.compare(pathText(tableFile.filename()), Qt::CaseInsensitive) != 0)
        return name;
    const QStringList other = foldersUpwards(file);
    const QStringList table = foldersUpwards(tableFile);
    qsizetype shown = std::min<qsizetype>(1, other.size());
    while (shown < other.size() && sameNames(other.first(shown), table.first(std::min(shown, table.size()))))
        ++shown;
    QString folders;
    for (qsizetype folder = shown; folder-- > 0;)
        folders += other[folder] + QDir::separator();
    return name + QStringLiteral(" (") + (folders.isEmpty() ? pathText(file.root_path()) : folders) + u')';
}

// Shows a cell's whole text in a tooltip where its column cuts it off.
class WholeTextTip : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        if (event->type() != QEvent::ToolTip)
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        const QStyle* style = view->style();
        const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, view);
        // The style keeps a margin on each side of the text.
        const int margins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
        if (cell.fontMetrics.horizontalAdvance(cell.text) + margins > room.width())
            QToolTip::showText(event->globalPos(), cell.text, view->viewport(), option.rect);
        else
            QToolTip::hideText();
        return true;
    }
};

// Focus that comes to the rows by the keyboard finds one chosen, as a list
// box's does; a click chooses its own.
class ChoosesARowOnFocus : public QObject {
public:
    ChoosesARowOnFocus(QTableView* rows, std::function<void()> choose) : QObject(rows), choose_(std::move(choose))
    {
        rows->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*rows*/, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason)
            choose_();
        return false;
    }

private:
    std::function<void()> choose_;
};

} // namespace

// The rows of the compare window, one per shown entry, made when a view asks
// for them: a full table's rows cost an entry number each.
class CompareRows : public QAbstractTableModel {
public:
    CompareRows(const AnimTable& table, const AnimTable& other, QObject* parent)
        : QAbstractTableModel(parent), table_(table), other_(other)
    {
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(entries_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : Columns; }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void setShown(ShownEntries shown)
    {
        shown_ = shown;
        rebuild();
    }
    // The names that the header gives the two sides.
    void setSideNames(const QString& table, const QString& other)
    {
        tableName_ = table;
        otherName_ = other;
        emit headerDataChanged(Qt::Horizontal, FirstSideColumn, Columns - 1);
    }
    // The rows anew from both tables. Rows of the same entries as before stay,
    // with their selection: only their texts are asked for again.
    void rebuild();
    int entryAt(int row) const { return entries_[static_cast<std::size_t>(row)]; }

private:
    QString text(int entry, int column) const;
    QString bytesText(int entry) const;
    bool marked(int entry, int column) const;
    bool rowDiffers(int entry) const;
    QString sideName(int column) const { return isOtherSide(column) ? otherName_ : tableName_; }

    const AnimTable& table_;
    const AnimTable& other_;
    ShownEntries shown_ = ShownEntries::Differing;
    std::vector<int> entries_;
    QString tableName_;
    QString otherName_;

    std::vector<int> shownEntries() const;
};

void CompareRows::rebuild()
{
    std::vector<int> entries = shownEntries();
    if (entries == entries_) {
        if (!entries_.empty())
            emit dataChanged(index(0, 0), index(rowCount() - 1, Columns - 1), {Qt::DisplayRole, Qt::FontRole});
        return;
    }
    beginResetModel();
    entries_ = std::move(entries);
    endResetModel();
}

std::vector<int> CompareRows::shownEntries() const
{
    std::vector<int> entries;
    switch (shown_) {
    case ShownEntries::All:
        entries.resize(static_cast<std::size_t>(std::max(table_.entryCount(), other_.entryCount())));
        for (std::size_t n = 0; n < entries.size(); ++n)
            entries[n] = static_cast<int>(n);
        break;
    case ShownEntries::Differing:
        for (const EntryDifference& difference : differingEntries(table_, other_))
            entries.push_back(difference.entry);
        break;
    case ShownEntries::AnimatedInOther:
        for (int n = 0; n < other_.entryCount(); ++n)
            if (isAnimated(other_.entry(n)))
                entries.push_back(n);
        break;
    }
    return entries;
}

QVariant CompareRows::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int entry = entryAt(index.row());
    switch (role) {
    case Qt::DisplayRole: return text(entry, index.column());
    case Qt::FontRole: return marked(entry, index.column()) ? QVariant(boldFont()) : QVariant();
    default: return {};
    }
}

QString CompareRows::text(int entry, int column) const
{
    switch (column) {
    case EntryColumn: return entryNumberText(entry);
    case NameColumn: return shownName(table_.names(), entry);
    case BytesColumn: return bytesText(entry);
    default: break;
    }
    // Either table may have become shorter since the rows were made.
    const AnimTable& side = isOtherSide(column) ? other_ : table_;
    return entry < side.entryCount() ? fieldText(side.entry(entry), fieldOf(column)) : QString();
}

QString CompareRows::bytesText(int entry) const
{
    const bool inTable = entry < table_.entryCount();
    const bool inOther = entry < other_.entryCount();
    if (inTable && inOther)
        return sameBytes(table_.entry(entry), other_.entry(entry)) ? QStringLiteral("same") : QStringLiteral("differ");
    return inTable ? QStringLiteral("table only") : QStringLiteral("file only");
}

// A row that differs shows its number, name and bytes in bold; of both
// sides, so do the values that differ.
bool CompareRows::marked(int entry, int column) const
{
    if (column < FirstSideColumn)
        return rowDiffers(entry);
    if (entry >= table_.entryCount() || entry >= other_.entryCount())
        return false;
    return fieldDiffers(table_.entry(entry), other_.entry(entry), fieldOf(column));
}

// An entry that one side lacks is as an entry of zeros there: not animated.
bool CompareRows::rowDiffers(int entry) const
{
    const bool inTable = entry < table_.entryCount();
    const bool inOther = entry < other_.entryCount();
    if (inTable && inOther)
        return !sameBytes(table_.entry(entry), other_.entry(entry));
    return !allZero(inTable ? table_.entry(entry) : other_.entry(entry));
}

// Each side's first column names its file, "animdata.mul: count"; the
// tooltip names it for every column.
QVariant CompareRows::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= Columns)
        return {};
    if (section < FirstSideColumn) {
        static const char* const Titles[FirstSideColumn] = {"Entry", "Name", "Bytes"};
        return role == Qt::DisplayRole ? QVariant(QString::fromLatin1(Titles[section])) : QVariant();
    }
    const QString named = sideName(section) + QStringLiteral(": ") + fieldWord(fieldOf(section));
    switch (role) {
    case Qt::DisplayRole: return fieldOf(section) == Field::Count ? named : fieldWord(fieldOf(section));
    case Qt::ToolTipRole: return named;
    default: return {};
    }
}

CompareWindow::CompareWindow(AnimDocument& document, UserDialogs& dialogs, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window), document_(document), dialogs_(dialogs),
      patchFile_{patchTypes(), {}, {}, QStringLiteral("Save differences as patch"), DialogPurpose::Save},
      rows_(new CompareRows(document.table(), other_, this))
{
    makeCompanion(this, mainWindow);
    setObjectName(QStringLiteral("Compare"));
    // The main window's font, which is loaded already: a window inherits none.
    setFont(mainWindow->font());
    makeControls();
    layOut();
    setUpCommands();
    connectControls();
    updateActions();
}

CompareWindow::~CompareWindow() = default;

void CompareWindow::makeControls()
{
    shown_ = new QComboBox(this);
    shown_->setObjectName(QStringLiteral("Show"));
    shown_->addItem(QStringLiteral("All entries"), static_cast<int>(ShownEntries::All));
    shown_->addItem(QStringLiteral("Only differing"), static_cast<int>(ShownEntries::Differing));
    shown_->addItem(QStringLiteral("Only animated in the other file"), static_cast<int>(ShownEntries::AnimatedInOther));
    shown_->setCurrentIndex(1);

    list_ = new QTableView(this);
    list_->setObjectName(QStringLiteral("Rows"));
    list_->setModel(rows_);
    // The columns' widths come with the sides' names, from fitColumns().
    setUpRowTable(list_, {});
    list_->setItemDelegate(new WholeTextTip(list_));
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);

    copySelected_ = new QPushButton(QStringLiteral("Copy to table"), this);
    copySelected_->setObjectName(QStringLiteral("Copy to table"));
    copyDiffering_ = new QPushButton(QStringLiteral("Copy all differing"), this);
    copyDiffering_->setObjectName(QStringLiteral("Copy all differing"));
    saveDifferences_ = new QPushButton(QStringLiteral("Save differences as patch…"), this);
    saveDifferences_->setObjectName(QStringLiteral("Save differences as patch"));
    saveDifferences_->setToolTip(QStringLiteral(
        "Writes the other file's values of the entries that differ from the table now, and of every entry that "
        "Copy to table or Copy all differing brought into the table since this file was compared"));
    for (QPushButton* button : {copySelected_, copyDiffering_, saveDifferences_})
        button->setAutoDefault(true);
}

void CompareWindow::layOut()
{
    auto* choice = new QHBoxLayout;
    auto* caption = new QLabel(QStringLiteral("&Show:"), this);
    caption->setBuddy(shown_);
    choice->addWidget(caption);
    choice->addWidget(shown_);
    choice->addStretch();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copySelected_);
    buttons->addWidget(copyDiffering_);
    buttons->addStretch();
    buttons->addWidget(saveDifferences_);

    auto* whole = new QVBoxLayout(this);
    whole->addLayout(choice);
    whole->addWidget(list_);
    whole->addLayout(buttons);
    resize(800, 400);
}

// Each column as wide as its header or a usual value, whichever is wider;
// longer frame lists show whole in a tooltip. Gives the columns' width.
int CompareWindow::fitColumns()
{
    static const char* const Samples[FirstSideColumn + FieldsPerSide] = {
        "0000", "WWWWWWWWWW", "table only", "255", "255", "255", "255", "0 0 0 0 0 0 0 0 0 0"};
    const QFontMetrics metrics = list_->fontMetrics();
    QHeaderView* header = list_->horizontalHeader();
    int total = 0;
    for (int column = 0; column < Columns; ++column) {
        const char* sample =
            Samples[column < FirstSideColumn ? column : FirstSideColumn + static_cast<int>(fieldOf(column))];
        const int width =
            std::max(header->sectionSizeHint(column), metrics.horizontalAdvance(QString::fromLatin1(sample)) + 12);
        header->resizeSection(column, width);
        total += width;
    }
    return total;
}

// As wide as its columns, where the screen has room, so that both sides show.
void CompareWindow::fitWidthTo(int columns)
{
    const QMargins margins = layout()->contentsMargins();
    const int wanted = columns + list_->verticalScrollBar()->sizeHint().width() + 2 * list_->frameWidth() +
                       margins.left() + margins.right();
    const QWidget* mainWindow = parentWidget();
    const int frame = mainWindow->frameGeometry().width() - mainWindow->width();
    const int room =
        mainWindow->screen() == nullptr ? wanted : mainWindow->screen()->availableGeometry().width() - frame;
    resize(std::max(width(), std::min(wanted, room)), height());
}

// Ctrl+C acts in the rows only, as in the main window's entry list; the
// rows' menu acts on the rows chosen before it opened.
void CompareWindow::setUpCommands()
{
    const auto command = [this](const QString& text, const QKeySequence& key, Qt::ShortcutContext context,
                                void (CompareWindow::*handler)()) {
        return addWindowCommand(this, text, key, context, guardedHandler(dialogs_, this, handler));
    };
    commands_.copy =
        command(QStringLiteral("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C), Qt::WidgetShortcut, &CompareWindow::copy);
    commands_.copyToTable =
        command(QStringLiteral("Copy to &table"), {}, Qt::WindowShortcut, &CompareWindow::copyToTable);
    commands_.showInMainWindow =
        command(QStringLiteral("&Show in main window"), {}, Qt::WindowShortcut, &CompareWindow::showInMainWindow);
    QAction* close = addWindowCommand(this, QStringLiteral("Close"), {}, Qt::WindowShortcut, [this] { this->close(); });
    close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    list_->addAction(commands_.copy);

    auto* menu = new QMenu(this);
    menu->addActions({commands_.copy, commands_.copyToTable, commands_.showInMainWindow});
    offerContextMenu(list_, menu);
}

void CompareWindow::connectControls()
{
    connect(shown_, &QComboBox::currentIndexChanged, this,
            [this] { rows_->setShown(static_cast<ShownEntries>(shown_->currentData().toInt())); });
    connect(copySelected_, &QPushButton::clicked, commands_.copyToTable, &QAction::trigger);
    connect(copyDiffering_, &QPushButton::clicked, this,
            guardedHandler(dialogs_, this, &CompareWindow::copyAllDiffering));
    connect(saveDifferences_, &QPushButton::clicked, this,
            guardedHandler(dialogs_, this, &CompareWindow::saveDifferences));
    // A double click chooses its row first, as any click does.
    connect(list_, &QTableView::doubleClicked, commands_.showInMainWindow, &QAction::trigger);
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &CompareWindow::updateActions);
    connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this, &CompareWindow::updateActions);
    connect(rows_, &QAbstractItemModel::modelReset, this, &CompareWindow::updateActions);
    new ChoosesARowOnFocus(list_, [this] {
        if (!list_->selectionModel()->hasSelection())
            chooseRow(list_->currentIndex().isValid() ? list_->currentIndex() : rows_->index(0, 0));
    });
    connect(&document_, &AnimDocument::entriesChanged, this, &CompareWindow::refresh);
    connect(&document_, &AnimDocument::reloaded, this, &CompareWindow::refresh);
}

void CompareWindow::updateActions()
{
    const bool copyable = !chosenEntries().empty();
    commands_.copy->setEnabled(copyable);
    commands_.copyToTable->setEnabled(copyable);
    copySelected_->setEnabled(copyable);
    commands_.showInMainWindow->setEnabled(entryToShowNow().has_value());
}

void CompareWindow::compareWith(const std::filesystem::path& tableFile, const std::filesystem::path& file)
{
    // Read into a table of its own first, so that a failing read leaves the
    // window on the file it had. The reader is a local one: its buffers go
    // with it, and the window keeps only the table.
    AnimTable read;
    AnimDataFile().read(file, read);
    other_ = std::move(read);
    brought_.clear();
    showSides(tableFile, file);
    const int columns = fitColumns();
    refresh();
    chooseRow(rows_->index(0, 0));
    list_->setFocus();
    if (!isVisible()) {
        fitWidthTo(columns);
        placeBesideMainWindow(this, parentWidget(), BelowFirst);
    }
    show();
    raise();
    activateWindow();
}

// The title names the other file, and the header both; where their names
// are the same, the other's folder tells them apart.
void CompareWindow::showSides(const std::filesystem::path& tableFile, const std::filesystem::path& file)
{
    const QString tableName = pathText(tableFile.filename());
    const QString otherName = otherFileName(tableFile, file);
    setWindowTitle(QStringLiteral("Compare - ") + otherName);
    rows_->setSideNames(tableName, otherName);
}

void CompareWindow::chooseRow(const QModelIndex& row)
{
    if (row.isValid())
        list_->selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void CompareWindow::refresh()
{
    if (document_.table().hasEntries() && other_.hasEntries())
        rows_->rebuild();
    updateActions();
}

std::vector<int> CompareWindow::chosenEntries() const
{
    std::vector<int> entries;
    for (const QModelIndex& row : list_->selectionModel()->selectedRows())
        if (const int entry = rows_->entryAt(row.row()); entry < other_.entryCount())
            entries.push_back(entry);
    std::ranges::sort(entries);
    entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
    return entries;
}

std::optional<int> CompareWindow::entryToShowNow() const
{
    const QModelIndex current = list_->currentIndex();
    if (!current.isValid() || !list_->selectionModel()->isRowSelected(current.row()))
        return std::nullopt;
    const int entry = rows_->entryAt(current.row());
    if (entry >= document_.table().entryCount())
        return std::nullopt;
    return entry;
}

AnimPatch CompareWindow::named(AnimPatch patch) const
{
    for (PatchEntry& entry : patch.entries)
        entry.name = shownName(document_.table().names(), entry.entry).toStdString();
    return patch;
}

// As Ctrl+C in the main window's entry list: the entries as a patch, named.
void CompareWindow::copy()
{
    const std::vector<int> entries = chosenEntries();
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(writeAnimPatch(named(patchOfEntries(other_, entries)))));
}

// Entries that only the table has have nothing to copy; those past the end
// of the table are refused, and named, while the others are copied.
void CompareWindow::copyToTable()
{
    const std::vector<int> entries = chosenEntries();
    const TableFit fit = splitByTable(entries, document_.table());
    copyIntoTable(QStringLiteral("Copy to table"), copyStep({}, other_, fit.fitting, document_.table()), fit.pastEnd,
                  AskFirst::No);
}

// Every entry that differs: of those that only the other file has, the ones
// that hold nothing but zero bytes have nothing to copy.
void CompareWindow::copyAllDiffering()
{
    const AnimTable& table = document_.table();
    copyIntoTable(QStringLiteral("Copy all differing"), copyAllStep({}, other_, table), animatedPastEnd(other_, table),
                  AskFirst::Yes);
}

// The copy is one step, "Copy all differing (40 entries)". A copy of more
// than the user chose asks first, as a paste of several entries does.
void CompareWindow::copyIntoTable(const QString& command, EditStep step, const std::vector<int>& pastEnd, AskFirst ask)
{
    const QString changed = QString::fromStdString(entriesText(step.entries.size()));
    if (ask == AskFirst::Yes && !step.empty() &&
        !dialogs_.ask(QStringLiteral("%1 changes %2 of the table. Apply it?").arg(command, changed)))
        return;
    step.name = (command + QStringLiteral(" (") + changed + u')').toStdString();
    const std::vector<int> entries = step.entryNumbers();
    document_.apply(std::move(step));
    brought_.insert(entries.begin(), entries.end());
    if (!pastEnd.empty())
        dialogs_.showNotice(pastEndNotice(pastEnd, document_.table().entryCount()));
}

// What the other file brings over: its entries that differ from the table
// now, and those that a copy brought into the table, which no longer
// differ. An undone copy leaves its entries differing, so they stay too.
void CompareWindow::saveDifferences()
{
    if (!dialogs_.execute(patchFile_))
        return;
    std::vector<EntryDifference> differences;
    for (const int entry : brought_)
        differences.push_back({entry, EntrySides::Both});
    std::ranges::copy(differingEntries(document_.table(), other_), std::back_inserter(differences));
    // A brought entry is kept as brought, whatever the table's length now.
    std::ranges::stable_sort(differences, {}, &EntryDifference::entry);
    const auto sameEntry = [](const EntryDifference& a, const EntryDifference& b) { return a.entry == b.entry; };
    differences.erase(std::unique(differences.begin(), differences.end(), sameEntry), differences.end());
    const AnimPatch patch = named(differencePatch(other_, differences));
    writePatchFile(pathOf(patchFile_.fileName), patch);
    dialogs_.showNotice(QString::fromStdString(entriesText(patch.entries.size())) + QStringLiteral(" saved to ") +
                        QFileInfo(patchFile_.fileName).fileName() + u'.');
}

void CompareWindow::showInMainWindow()
{
    if (const std::optional<int> entry = entryToShowNow())
        emit entryToShow(*entry);
}

} // namespace cadrelle
