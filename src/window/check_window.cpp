#include "window/check_window.h"

#include <utility>

#include <QAbstractTableModel>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

#include "window/anim_document.h"
#include "window/companion_window.h"
#include "window/entry_list_model.h"

namespace cadrelle {
namespace {

enum Column { EntryColumn, NameColumn, SeverityColumn, WordsColumn };
constexpr int Columns = WordsColumn + 1;

} // namespace

// The rows of the check window, one per finding.
class CheckRows : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(result_.findings.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : Columns; }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void show(CheckResult result)
    {
        beginResetModel();
        result_ = std::move(result);
        endResetModel();
    }
    const CheckResult& result() const { return result_; }
    int entryAt(int row) const { return result_.findings[static_cast<std::size_t>(row)].entry; }

private:
    CheckResult result_;
};

QVariant CheckRows::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    const EntryFinding& finding = result_.findings[static_cast<std::size_t>(index.row())];
    switch (index.column()) {
    case EntryColumn: return entryNumberText(finding.entry);
    case NameColumn: return QString::fromStdString(finding.name);
    case SeverityColumn: return QString::fromUtf8(severityWord(finding.severity));
    case WordsColumn: return QString::fromStdString(finding.words);
    default: return {};
    }
}

QVariant CheckRows::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    static const char* const Titles[Columns] = {"Entry", "Name", "Severity", "What is wrong"};
    return section >= 0 && section < Columns ? QString::fromLatin1(Titles[section]) : QVariant();
}

CheckWindow::CheckWindow(const AnimDocument& document, CheckSources sources, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window), document_(document), sources_(std::move(sources)), rows_(new CheckRows(this)),
      list_(new QTableView(this)), counts_(new QLabel(this))
{
    makeCompanion(this, mainWindow);
    setObjectName(QStringLiteral("Check"));
    setFont(mainWindow->font());
    list_->setObjectName(QStringLiteral("Findings"));
    list_->setModel(rows_);
    setUpRowTable(list_, {"Entry", "WWWWWWWWWWWWWWW", "Severity", "What is wrong"});
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    counts_->setObjectName(QStringLiteral("Counts"));
    counts_->setWordWrap(true);

    auto* whole = new QVBoxLayout(this);
    whole->addWidget(list_);
    whole->addWidget(counts_);
    resize(720, 360);

    // A double click, or Enter, on a row.
    connect(list_, &QTableView::activated, this,
            [this](const QModelIndex& index) { emit entryChosen(rows_->entryAt(index.row())); });
    connect(&document_, &AnimDocument::entriesChanged, this, &CheckWindow::recheck);
    connect(&document_, &AnimDocument::itemFlagsChanged, this, &CheckWindow::recheck);
    connect(&document_, &AnimDocument::reloaded, this, &CheckWindow::recheck);
}

CheckWindow::~CheckWindow() = default;

void CheckWindow::open(const QString& fileName)
{
    setWindowTitle(QStringLiteral("Check - ") + fileName);
    recheck();
    if (!isVisible())
        placeBesideMainWindow(this, parentWidget(), BelowFirst);
    show();
    raise();
    activateWindow();
    list_->setFocus();
}

// The whole table each time: a check of 65536 entries takes milliseconds,
// and an edit of one entry's frames changes what its frames' items show.
void CheckWindow::recheck()
{
    if (!document_.table().hasEntries())
        return;
    const AnimTable& table = document_.table();
    rows_->show(checkAnimations(table, sources_.namesRead() ? &table.names() : nullptr, sources_.art()));
    QString text = QString::fromStdString(rows_->result().countLine());
    for (const std::string& line : rows_->result().leftOut()) {
        QString said = QString::fromStdString(line);
        said[0] = said[0].toUpper();
        text += u'\n' + said + u'.';
    }
    counts_->setText(text);
}

} // namespace cadrelle
