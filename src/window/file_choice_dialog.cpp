#include "window/file_choice_dialog.h"

#include <filesystem>
#include <iterator>

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "platform/game_folder_record.h"
#include "window/any_case_patterns.h"
#include "window/screen_dialogs.h"
#include "window/user_dialogs.h"

namespace cadrelle {
namespace {

constexpr QSize StartSize{520, 340};

QLabel* labelFor(QWidget* buddy, const QString& text)
{
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

// Windows drops them from a typed name: a name copied with blanks after it still opens.
QString withoutTrailingSpaces(QString text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

bool holdsWildcard(const QString& text)
{
    return text.contains(u'*') || text.contains(u'?');
}

} // namespace

QString dialogStartFolder(const std::string& initialDir)
{
    const std::filesystem::path folder = localFolderOf(initialDir);
    return folder.empty() ? QDir::currentPath() : pathText(folder);
}

FileChoiceDialog::FileChoiceDialog(const std::vector<FileType>& types, DialogPurpose purpose, QWidget* parent)
    : QDialog(parent), lookIn_(new QComboBox), up_(new QToolButton), list_(new QListView), name_(new QLineEdit),
      types_(new QComboBox), fileTypes_(types), purpose_(purpose)
{
    setWindowTitle(purpose == DialogPurpose::Save ? tr("Save As") : tr("Open"));
    setSizeGripEnabled(true);
    files_.setIconProvider(&icons_);
    files_.setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot | QDir::Drives);
    // Files that the type does not match are hidden, not greyed.
    files_.setNameFilterDisables(false);
    list_->setModel(&files_);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setUniformItemSizes(true);
    for (const FileType& type : types)
        types_->addItem(type.description, anyCasePatterns(type.mask));
    showType(0);
    layOut();
    connectControls();
    resize(StartSize);
}

void FileChoiceDialog::layOut()
{
    lookIn_->setObjectName(QStringLiteral("lookIn"));
    list_->setObjectName(QStringLiteral("files"));
    name_->setObjectName(QStringLiteral("fileName"));
    types_->setObjectName(QStringLiteral("fileType"));
    up_->setObjectName(QStringLiteral("up"));
    up_->setIcon(style()->standardIcon(QStyle::SP_FileDialogToParent));
    up_->setToolTip(tr("Up One Level (Alt+Up)"));
    up_->setShortcut(QKeySequence(Qt::AltModifier | Qt::Key_Up));
    auto* open = new QPushButton(purpose_ == DialogPurpose::Save ? tr("&Save") : tr("&Open"));
    open->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"));
    connect(open, &QPushButton::clicked, this, &FileChoiceDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &FileChoiceDialog::reject);

    auto* grid = new QGridLayout(this);
    grid->addWidget(labelFor(lookIn_, tr("Look &in:")), 0, 0);
    grid->addWidget(lookIn_, 0, 1);
    grid->addWidget(up_, 0, 2);
    grid->addWidget(list_, 1, 0, 1, 3);
    grid->addWidget(labelFor(name_, tr("File &name:")), 2, 0);
    grid->addWidget(name_, 2, 1);
    grid->addWidget(open, 2, 2);
    grid->addWidget(labelFor(types_, tr("Files of &type:")), 3, 0);
    grid->addWidget(types_, 3, 1);
    grid->addWidget(cancel, 3, 2);
    grid->setColumnStretch(1, 1);
    QWidget* const order[] = {name_, types_, open, cancel, lookIn_, up_, list_};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void FileChoiceDialog::connectControls()
{
    // Queued: the box is refilled for the new folder, which must not happen
    // while it is still reporting the choice.
    connect(
        lookIn_, &QComboBox::activated, this, [this](int index) { showFolder(lookIn_->itemData(index).toString()); },
        Qt::QueuedConnection);
    connect(types_, &QComboBox::currentIndexChanged, this, &FileChoiceDialog::showType);
    connect(up_, &QToolButton::clicked, this, &FileChoiceDialog::goUp);
    connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this, &FileChoiceDialog::showChosenFile);
    // A double click opens a folder or confirms a file, as Enter does.
    connect(list_, &QListView::doubleClicked, this, &FileChoiceDialog::accept);
}

void FileChoiceDialog::start(const QString& folder, const QString& fileName)
{
    showFolder(folder);
    name_->setText(fileName);
    name_->selectAll();
    name_->setFocus();
}

void FileChoiceDialog::accept()
{
    if (openFolderOfList())
        return;
    const QString text = withoutTrailingSpaces(QDir::fromNativeSeparators(name_->text()));
    if (text.isEmpty())
        return;
    const QString typed = QDir::cleanPath(QDir(folder_).absoluteFilePath(text));
    if (QFileInfo(typed).isDir()) {
        showFolder(typed);
        name_->clear();
        return;
    }
    // A wildcard never names a file: as in the system's dialog, it filters the list.
    if (holdsWildcard(text)) {
        showPattern(QFileInfo(typed));
        return;
    }
    const bool saving = purpose_ == DialogPurpose::Save;
    const QString path = saving ? withDefaultExtension(typed) : typed;
    if (saving && QFileInfo::exists(path) && !replaceConfirmed(path))
        return;
    chosen_ = QDir::toNativeSeparators(path);
    QDialog::accept();
}

// A dot in the name is an extension of the user's own, or a name chosen
// without one.
QString FileChoiceDialog::withDefaultExtension(const QString& path) const
{
    const QString extension = fileTypes_[static_cast<std::size_t>(types_->currentIndex())].defaultExtension();
    if (extension.isEmpty() || QFileInfo(path).fileName().contains(u'.'))
        return path;
    return path + u'.' + extension;
}

// As the system's save dialog asks, with No the default.
bool FileChoiceDialog::replaceConfirmed(const QString& path)
{
    QMessageBox box(this);
    setUpQuestionBox(box, tr("%1 already exists. Do you want to replace it?").arg(QFileInfo(path).fileName()));
    return box.exec() == QMessageBox::Yes;
}

// Enter or a double click on a folder in the list opens it.
bool FileChoiceDialog::openFolderOfList()
{
    const QModelIndex current = list_->currentIndex();
    if (!list_->hasFocus() || !current.isValid() || !files_.isDir(current))
        return false;
    showFolder(files_.filePath(current));
    return true;
}

void FileChoiceDialog::showFolder(const QString& folder)
{
    folder_ = QDir::cleanPath(QDir(folder).absolutePath());
    list_->setRootIndex(files_.setRootPath(folder_));
    lookIn_->clear();
    // The folder first, then each folder above it, as the system's dialog lists them.
    QDir dir(folder_);
    do {
        lookIn_->addItem(QDir::toNativeSeparators(dir.absolutePath()), dir.absolutePath());
    } while (dir.cdUp());
    up_->setEnabled(lookIn_->count() > 1);
}

void FileChoiceDialog::showType(int type)
{
    files_.setNameFilters(types_->itemData(type).toStringList());
}

// The pattern replaces the type's until another type or pattern is chosen;
// one in a folder that is not there changes nothing.
void FileChoiceDialog::showPattern(const QFileInfo& typed)
{
    if (!holdsWildcard(typed.fileName()) || !QFileInfo(typed.path()).isDir())
        return;
    showFolder(typed.path());
    files_.setNameFilters(anyCasePatterns(typed.fileName()));
    name_->setText(typed.fileName());
    name_->selectAll();
}

void FileChoiceDialog::showChosenFile(const QModelIndex& index)
{
    if (index.isValid() && !files_.isDir(index))
        name_->setText(files_.fileName(index));
}

void FileChoiceDialog::goUp()
{
    if (lookIn_->count() > 1)
        showFolder(lookIn_->itemData(1).toString());
}

} // namespace cadrelle
