#include "window/compare_window.h"

#include <algorithm>
#include <utility>

#include <QAbstractTableModel>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "data/anim_data_file.h"
#include "data/anim_transfer.h"
#include "data/edit_history.h"
#include "window/anim_document.h"
#include "window/companion_window.h"
#include "window/entry_list_model.h"
#include "window/file_types.h"
#include "window/handler_guard.h"

namespace cadrelle {

enum class ShownEntries { All, Differing, AnimatedInOther };

namespace {

enum Column { EntryColumn, NameColumn, BytesColumn, Count, Interval, Frames, OtherCount, OtherInterval, OtherFrames };
constexpr int Columns = OtherFrames + 1;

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
    // The rows anew from both tables. Rows of the same entries as before stay,
    // with their selection: only their texts are asked for again.
    void rebuild();
    int entryAt(int row) const { return entries_[static_cast<std::size_t>(row)]; }

private:
    QString text(int entry, int column) const;
    QString bytesText(int entry) const;

    const AnimTable& table_;
    const AnimTable& other_;
    ShownEntries shown_ = ShownEntries::Differing;
    std::vector<int> entries_;

    std::vector<int> shownEntries() const;
};

void CompareRows::rebuild()
{
    std::vector<int> entries = shownEntries();
    if (entries == entries_) {
        if (!entries_.empty())
            emit dataChanged(index(0, 0), index(rowCount() - 1, Columns - 1), {Qt::DisplayRole});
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
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    return text(entryAt(index.row()), index.column());
}

QString CompareRows::text(int entry, int column) const
{
    // Either table may have become shorter since the rows were made.
    const bool inTable = entry < table_.entryCount();
    const bool inOther = entry < other_.entryCount();
    switch (column) {
    case EntryColumn: return entryNumberText(entry);
    case NameColumn: return shownName(table_.names(), entry);
    case BytesColumn: return bytesText(entry);
    case Count: return inTable ? QString::number(table_.entry(entry).FrameCount) : QString();
    case Interval: return inTable ? QString::number(table_.entry(entry).FrameInterval) : QString();
    case Frames: return inTable ? framesText(table_.entry(entry)) : QString();
    case OtherCount: return inOther ? QString::number(other_.entry(entry).FrameCount) : QString();
    case OtherInterval: return inOther ? QString::number(other_.entry(entry).FrameInterval) : QString();
    case OtherFrames: return inOther ? framesText(other_.entry(entry)) : QString();
    default: return {};
    }
}

QString CompareRows::bytesText(int entry) const
{
    const bool inTable = entry < table_.entryCount();
    const bool inOther = entry < other_.entryCount();
    if (inTable && inOther)
        return sameBytes(table_.entry(entry), other_.entry(entry)) ? QStringLiteral("same") : QStringLiteral("differ");
    return inTable ? QStringLiteral("table only") : QStringLiteral("file only");
}

QVariant CompareRows::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    static const char* const Titles[Columns] = {"Entry",  "Name",        "Bytes",          "Count",       "Interval",
                                                "Frames", "Other count", "Other interval", "Other frames"};
    return section >= 0 && section < Columns ? QString::fromLatin1(Titles[section]) : QVariant();
}

CompareWindow::CompareWindow(AnimDocument& document, UserDialogs& dialogs, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window), document_(document),
      dialogs_(dialogs), patchFile_{patchTypes(), {}, {}, QStringLiteral("Save differences as patch")},
      rows_(new CompareRows(document.table(), other_, this))
{
    makeCompanion(this, mainWindow);
    setObjectName(QStringLiteral("Compare"));
    // The main window's font, which is loaded already: a window inherits none.
    setFont(mainWindow->font());
    makeControls();
    layOut();
    connectControls();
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
    setUpRowTable(list_, {"Entry", "WWWWWWWWWWWWWWW", "table only", "Count", "Interval", "0 0 0 0 0 0 0 0 0 0 0 0",
                          "Other count", "Other interval", "0 0 0 0 0 0 0 0 0 0 0 0"});
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);

    copySelected_ = new QPushButton(QStringLiteral("Copy to table"), this);
    copySelected_->setObjectName(QStringLiteral("Copy to table"));
    copyDiffering_ = new QPushButton(QStringLiteral("Copy all differing"), this);
    copyDiffering_->setObjectName(QStringLiteral("Copy all differing"));
    saveDifferences_ = new QPushButton(QStringLiteral("Save differences as patch…"), this);
    saveDifferences_->setObjectName(QStringLiteral("Save differences as patch"));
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

void CompareWindow::connectControls()
{
    connect(shown_, &QComboBox::currentIndexChanged, this,
            [this] { rows_->setShown(static_cast<ShownEntries>(shown_->currentData().toInt())); });
    connect(copySelected_, &QPushButton::clicked, this, guardedHandler(dialogs_, this, &CompareWindow::copyToTable));
    connect(copyDiffering_, &QPushButton::clicked, this,
            guardedHandler(dialogs_, this, &CompareWindow::copyAllDiffering));
    connect(saveDifferences_, &QPushButton::clicked, this,
            guardedHandler(dialogs_, this, &CompareWindow::saveDifferences));
    connect(&document_, &AnimDocument::entriesChanged, this, &CompareWindow::refresh);
    connect(&document_, &AnimDocument::reloaded, this, &CompareWindow::refresh);
}

void CompareWindow::compareWith(const std::filesystem::path& file)
{
    // Read into a table of its own first, so that a failing read leaves the
    // window on the file it had. The reader is a local one: its buffers go
    // with it, and the window keeps only the table.
    AnimTable read;
    AnimDataFile().read(file, read);
    other_ = std::move(read);
    setWindowTitle(QStringLiteral("Compare - ") + pathText(file.filename()));
    refresh();
    if (!isVisible())
        placeBelowMainWindow(this);
    show();
    raise();
    activateWindow();
}

void CompareWindow::refresh()
{
    if (document_.table().hasEntries() && other_.hasEntries())
        rows_->rebuild();
}

// Entries that only the table has have nothing to copy; those past the end
// of the table are refused, and named, while the others are copied.
void CompareWindow::copyToTable()
{
    std::vector<int> entries;
    for (const QModelIndex& row : list_->selectionModel()->selectedRows())
        if (const int entry = rows_->entryAt(row.row()); entry < other_.entryCount())
            entries.push_back(entry);
    std::ranges::sort(entries);
    entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
    const TableFit fit = splitByTable(entries, document_.table());
    copy(QStringLiteral("Copy to table"), copyStep({}, other_, fit.fitting, document_.table()), fit.pastEnd,
         AskFirst::No);
}

// Every entry that differs: of those that only the other file has, the ones
// that hold nothing but zero bytes have nothing to copy.
void CompareWindow::copyAllDiffering()
{
    const AnimTable& table = document_.table();
    copy(QStringLiteral("Copy all differing"), copyAllStep({}, other_, table), animatedPastEnd(other_, table),
         AskFirst::Yes);
}

// The copy is one step, "Copy all differing (40 entries)". A copy of more
// than the user chose asks first, as a paste of several entries does.
void CompareWindow::copy(const QString& command, EditStep step, const std::vector<int>& pastEnd, AskFirst ask)
{
    const QString changed = QString::fromStdString(entriesText(step.entries.size()));
    if (ask == AskFirst::Yes && !step.empty() &&
        !dialogs_.ask(QStringLiteral("%1 changes %2 of the table. Apply it?").arg(command, changed)))
        return;
    step.name = (command + QStringLiteral(" (") + changed + u')').toStdString();
    document_.apply(std::move(step));
    if (!pastEnd.empty())
        dialogs_.showNotice(pastEndNotice(pastEnd, document_.table().entryCount()));
}

void CompareWindow::saveDifferences()
{
    if (!dialogs_.execute(patchFile_))
        return;
    const AnimTable& table = document_.table();
    AnimPatch patch = differencePatch(other_, differingEntries(table, other_));
    // The other file comes without names; the table's label its entries.
    for (PatchEntry& entry : patch.entries)
        entry.name = shownName(table.names(), entry.entry).toStdString();
    writePatchFile(pathOf(patchFile_.fileName), patch);
}

} // namespace cadrelle
