#include "window/tform1.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include <QAction>
#include <QItemSelectionModel>
#include <QScopedValueRollback>
#include <QShortcut>

#include "platform/ansi_text.h"
#include "platform/int_text.h"
#include "platform/path_text.h"
#include "ui_tform1.h"
#include "window/application.h"
#include "window/control_events.h"
#include "window/entry_list_model.h"
#include "window/entry_list_view.h"
#include "window/entry_transfer.h"
#include "window/file_types.h"
#include "window/find_box.h"
#include "window/handler_guard.h"
#include "window/list_context_menu.h"
#include "window/window_look.h"

namespace cadrelle {
namespace {

constexpr int ListRowHeight = 13;

void showButtonFace(QWidget* widget)
{
    setColour(widget, QPalette::Base, widget->palette().color(QPalette::Button));
}

void showAsLoaded(QWidget* field)
{
    field->setEnabled(false);
    setColour(field, QPalette::Base, Black);
    setColour(field, QPalette::Text, White);
}

// The lines of the frame list for an entry: "no animation" while it has no
// frames, else one decimal value per frame in use. A count above the 64
// slots shows the 64 slots, so no line stands for a slot that is not there.
QStringList frameLines(const AnimEntry& entry)
{
    if (entry.FrameCount == 0)
        return {QStringLiteral("no animation")};
    QStringList lines;
    const int shown = std::min<int>(entry.FrameCount, FrameSlots);
    for (int slot = 0; slot < shown; ++slot)
        lines.append(QString::fromStdString(intToStr(entry.FrameOffsets[slot])));
    return lines;
}

int selectedLine(const QAbstractItemView* list)
{
    const QModelIndexList selected = list->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

std::string textOf(const QLineEdit* field)
{
    return field->text().toStdString();
}

QString decimal(int value)
{
    return QString::fromStdString(intToStr(value));
}

// Typed numbers are stored as their low 8 bits, without a range check.
std::uint8_t lowByte(std::int32_t value)
{
    return static_cast<std::uint8_t>(value);
}

} // namespace

TForm1::TForm1(AnimTable& table, UserDialogs& dialogs, GameExePathSource gameExePath, FrameTickerSource previewTickers,
               QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::TForm1>()), table_(table), dialogs_(dialogs),
      gameExePath_(std::move(gameExePath)), entryLines_(new EntryListModel(this)),
      preview_(new EntryPreview(this, std::move(previewTickers))), diag1{animDataTypes(), {}, {}}, diag2{
                                                                                                       tileDataTypes(),
                                                                                                       {},
                                                                                                       {}}
{
    // The font before the controls: they lay out their text as they are
    // made, and would load the default font for it first.
    setFont(windowFont());
    ui_->setupUi(this);
    setUpWindow();
    setUpButtons();
    setUpLists();
    connectEvents();
    setUpListMenu();
    dispatch([this] { FormCreate(); });
}

TForm1::~TForm1() = default;

void TForm1::setUpWindow()
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The position stored in tform1.ui: setupUi only resizes a top-level
    // window, so its position has to be applied here.
    move(271, 138);
    // Where the window system names a program other than by its caption (the
    // icon name on X11, which task bars and minimised windows show).
    setWindowIconText(QString::fromUtf8(ApplicationTitle));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    setColour(ui_->AnimDataFile, QPalette::Base, Red);
    setColour(ui_->Edit1, QPalette::Base, Red);
    for (QWidget* field : {ui_->FrameCount, ui_->FrameInterval, ui_->FrameOffset})
        showButtonFace(field);
}

void TForm1::setUpButtons()
{
    // As on Windows, Enter presses the push button that has the focus: an
    // auto-default button takes Enter, in a window as in a dialog.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(true);
}

void TForm1::setUpLists()
{
    ui_->Items->setModel(entryLines_);
    ui_->Items->setLineHeight(ListRowHeight);
    for (QAbstractItemView* list : std::initializer_list<QAbstractItemView*>{ui_->Items, ui_->Frames}) {
        list->setItemDelegate(new FixedRowHeightDelegate(ListRowHeight, list));
        showButtonFace(list);
    }
}

void TForm1::connectEvents()
{
    whenClicked(new EditClickFilter(ui_->AnimDataFile), &TForm1::AnimDataFileClick);
    whenClicked(new EditClickFilter(ui_->Edit1), &TForm1::Edit1Click);
    connect(new KeyDownFilter(ui_->JumpID), &KeyDownFilter::keyDown, this,
            [this](int key, Qt::KeyboardModifiers shift) { dispatch([&] { JumpIDKeyDown(key, shift); }); });
    whenClicked(ui_->Load, &TForm1::LoadClick);
    whenClicked(ui_->Save, &TForm1::SaveClick);
    whenClicked(ui_->Button1, &TForm1::Button1Click);
    whenClicked(ui_->Button2, &TForm1::Button2Click);
    whenClicked(ui_->Jump, &TForm1::JumpClick);
    whenUserSelects(ui_->Items, &TForm1::ItemsClick);
    whenUserSelects(ui_->Frames, &TForm1::FramesClick);
}

// The commands on the chosen entry: disabled in the menu, and doing nothing
// by key, while no entry is chosen.
void TForm1::setUpListMenu()
{
    auto* menu = new ListContextMenu(this);
    menu->addCommand(
        QStringLiteral("Preview animation"), QKeySequence(Qt::CTRL | Qt::Key_P),
        [this] { dispatch([this] { PreviewAnimationClick(); }); }, [this] { return selectedEntry() != nullptr; });
    addTransferCommands(menu);
    setUpFind(menu);
    menu->offerOn(ui_->Items);
    menu->offerOn(ui_->Frames);
}

// Ctrl+F and the entry list's menu open the Find box; F3 and Shift+F3 find
// again without it. All are the window's, whichever control has the focus.
void TForm1::setUpFind(ListContextMenu* menu)
{
    QAction* find =
        addWindowCommand(QStringLiteral("Find\u2026"), QKeySequence(Qt::CTRL | Qt::Key_F), [this] { FindClick(); });
    menu->addListAction(ui_->Items, find);
    findCommands_ = {
        find, addWindowCommand(QStringLiteral("Find Next"), QKeySequence(Qt::Key_F3), [this] { FindAgain(false); }),
        addWindowCommand(QStringLiteral("Find Previous"), QKeySequence(Qt::SHIFT | Qt::Key_F3),
                         [this] { FindAgain(true); })};
    for (QAction* command : findCommands_)
        command->setEnabled(false);
}

QAction* TForm1::addWindowCommand(const QString& text, const QKeySequence& key, std::function<void()> handler)
{
    auto* command = new QAction(text, this);
    command->setShortcut(key);
    command->setShortcutContext(Qt::WindowShortcut);
    addAction(command);
    connect(command, &QAction::triggered, this, [this, handler = std::move(handler)] { dispatch(handler); });
    return command;
}

// Moving entries between the table and the clipboard, patch files and
// another animdata.mul. Ctrl+C and Ctrl+V act in Items only, so that the
// fields keep their own; in the menu each command has its letter.
void TForm1::addTransferCommands(ListContextMenu* menu)
{
    transfer_ = new EntryTransfer(this, table_, dialogs_,
                                  [this](const std::vector<int>& entries) { showTransferred(entries); });
    const auto command = [this](void (TForm1::*handler)()) {
        return [this, handler] { dispatch([this, handler] { (this->*handler)(); }); };
    };
    const auto entryChosen = [this] { return selectedEntry() != nullptr; };
    const auto loaded = [this] { return table_.hasEntries(); };
    menu->addCommand(QStringLiteral("&Copy entry\tCtrl+C"), {}, command(&TForm1::CopyEntryClick), entryChosen);
    menu->addCommand(QStringLiteral("&Paste entry\tCtrl+V"), {}, command(&TForm1::PasteEntryClick), loaded);
    menu->addCommand(QStringLiteral("Co&mpare with another animdata.mul…"), {}, command(&TForm1::CompareClick), loaded);
    menu->addCommand(QStringLiteral("&Import patch…"), {}, command(&TForm1::ImportPatchClick), loaded);
    menu->addCommand(QStringLiteral("&Export animated entries…"), {}, command(&TForm1::ExportAnimatedClick), loaded);
    for (const auto& [key, handler] :
         {std::pair{Qt::Key_C, &TForm1::CopyEntryClick}, std::pair{Qt::Key_V, &TForm1::PasteEntryClick}}) {
        auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | key), ui_->Items);
        shortcut->setContext(Qt::WidgetShortcut);
        connect(shortcut, &QShortcut::activated, this, command(handler));
    }
}

template <typename Clickable>
void TForm1::whenClicked(Clickable* control, void (TForm1::*handler)())
{
    connect(control, &Clickable::clicked, this, [this, handler] { dispatch([this, handler] { (this->*handler)(); }); });
}

void TForm1::whenUserSelects(QAbstractItemView* list, void (TForm1::*handler)())
{
    QItemSelectionModel* selection = list->selectionModel();
    connect(selection, &QItemSelectionModel::selectionChanged, this,
            [this, selection, handler](const QItemSelection&, const QItemSelection& deselected) {
                if (programSelects_)
                    return;
                if (!selection->hasSelection() && !deselected.isEmpty()) {
                    keepSelected(selection, deselected);
                    return;
                }
                dispatch([this, handler] { (this->*handler)(); });
            });
}

// A single-selection list box keeps its line once the user has chosen one.
// Qt lets Ctrl+click, Ctrl+Space or a click below the lines clear it, which
// would leave the fields showing an entry that no Change reaches.
void TForm1::keepSelected(QItemSelectionModel* selection, const QItemSelection& lost)
{
    const QScopedValueRollback programSelects(programSelects_, true);
    selection->select(lost, QItemSelectionModel::Select);
}

void TForm1::dispatch(const std::function<void()>& handler)
{
    runGuarded(dialogs_, handler);
}

// The game folder, where the two open-file dialogs start.

void TForm1::FormCreate()
{
    try {
        const std::string GameFolder = folderPartOfPath(gameExePath_());
        const std::string initialDir = dialogInitialDir(GameFolder);
        diag1.initialDir = initialDir;
        diag2.initialDir = initialDir;
    } catch (...) {
        // Start-up goes on; the dialogs keep starting where they did.
        dialogs_.showNotice(QStringLiteral("Could not open UO registry entry"));
    }
}

// Choosing the two game files.

void TForm1::AnimDataFileClick()
{
    if (!dialogs_.execute(diag1))
        return;
    ui_->AnimDataFile->setText(diag1.fileName);
    setColour(ui_->AnimDataFile, QPalette::Base, Green);
    AnimDataChosen = true;
}

void TForm1::Edit1Click()
{
    if (!dialogs_.execute(diag2))
        return;
    setColour(ui_->Edit1, QPalette::Base, Green);
    TileDataChosen = true;
}

// Load and Save.

void TForm1::LoadClick()
{
    if (!AnimDataChosen) {
        dialogs_.showNotice(QStringLiteral("pls insert the path to animdata.mul first"));
        return;
    }
    // The window counts as loaded from here on, even when a file below fails.
    ui_->Jump->setEnabled(true);
    ui_->Save->setEnabled(true);
    showAsLoaded(ui_->AnimDataFile);
    showAsLoaded(ui_->Edit1);
    ReadItemNames();
    preview_->setArtSearchFolders(artSearchFolders());

    entryLines_->discardStaged();
    animDataFile_.read(animDataPath(), table_, [this](int entry) { entryLines_->stage(entry); });
    const QScopedValueRollback programSelects(programSelects_, true);
    entryLines_->publishStaged(table_.names());
    for (QAction* command : findCommands_)
        command->setEnabled(entryLines_->rowCount() > 0);
    // A list emptied and refilled shows its first line.
    ui_->Items->scrollToTop();
}

void TForm1::ReadItemNames()
{
    if (!TileDataChosen)
        return;
    itemNameReader_.read(pathOf(diag2.fileName), table_.names());
}

void TForm1::SaveClick()
{
    // After a first Load that failed there is no table to write, and writing
    // would wipe the user's file.
    if (!table_.hasEntries()) {
        dialogs_.showNotice(QStringLiteral("Nothing to save: animdata.mul has not been loaded."));
        return;
    }
    animDataFile_.write(animDataPath(), table_);
    dialogs_.showNotice(QStringLiteral("file saved!"));
}

std::filesystem::path TForm1::animDataPath() const
{
    return pathOf(ui_->AnimDataFile->text());
}

// The preview's art: beside the loaded animdata.mul, else in the game's folder.
ArtSearchFolders TForm1::artSearchFolders() const
{
    ArtSearchFolders folders{animDataPath().parent_path()};
    if (!diag1.initialDir.empty())
        folders.push_back(localFolderOf(diag1.initialDir));
    return folders;
}

// The entry view: showing and changing the selected entry.

void TForm1::ItemsClick()
{
    const AnimEntry* entry = selectedEntry();
    if (entry == nullptr)
        return;
    ui_->FrameCount->setText(decimal(entry->FrameCount));
    ui_->FrameInterval->setText(decimal(entry->FrameInterval));
    ui_->FrameOffset->clear();
    UpdateFrames();
}

void TForm1::UpdateFrames()
{
    const AnimEntry* entry = selectedEntry();
    if (entry == nullptr)
        return;
    const QScopedValueRollback programSelects(programSelects_, true);
    ui_->Frames->clear();
    ui_->Frames->addItems(frameLines(*entry));
    if (const std::optional<SelectedEntry> selected = selectedForPreview())
        preview_->follow(*selected);
}

void TForm1::FramesClick()
{
    const AnimEntry* entry = selectedEntry();
    const std::optional<int> frame = selectedFrame();
    if (entry == nullptr || !frame)
        return;
    ui_->FrameOffset->setText(decimal(entry->FrameOffsets[*frame]));
}

void TForm1::Button1Click()
{
    AnimEntry* entry = selectedEntry();
    if (entry == nullptr)
        return;
    entry->FrameCount = lowByte(strToInt(textOf(ui_->FrameCount)));
    entry->FrameInterval = lowByte(strToInt(textOf(ui_->FrameInterval)));
    UpdateFrames();
}

void TForm1::Button2Click()
{
    AnimEntry* entry = selectedEntry();
    if (entry == nullptr)
        return;
    if (entry->FrameCount == 0) {
        dialogs_.showNotice(QStringLiteral("This item has no animation (FrameCount = 0)"));
        UpdateFrames();
        return;
    }
    const std::optional<int> frame = selectedFrame();
    if (!frame)
        return;
    entry->FrameOffsets[*frame] = static_cast<std::int8_t>(lowByte(strToInt(textOf(ui_->FrameOffset))));
    UpdateFrames();
}

void TForm1::JumpClick()
{
    const int line = strToIntDef("0x" + textOf(ui_->JumpID), 0);
    if (line >= 0 && line < entryLines_->rowCount())
        selectEntryLine(line);
    ItemsClick();
}

void TForm1::JumpIDKeyDown(int key, Qt::KeyboardModifiers /*shift: Enter jumps with any modifier*/)
{
    if (key == EnterKeyCode && ui_->Jump->isEnabled())
        JumpClick();
}

void TForm1::PreviewAnimationClick()
{
    if (const std::optional<SelectedEntry> selected = selectedForPreview())
        preview_->open(*selected);
}

// Finding an entry by its name.

void TForm1::FindClick()
{
    if (findBox_ == nullptr) {
        findBox_ = new FindBox(this);
        connect(findBox_, &FindBox::findNextClicked, this, [this] { dispatch([this] { FindNextClick(); }); });
    }
    findBox_->showForTyping();
}

void TForm1::FindNextClick()
{
    lastFind_ = findBox_->request();
    findEntryFrom(*lastFind_);
}

// Before any search there is nothing to repeat: the box opens instead.
void TForm1::FindAgain(bool backwards)
{
    if (!lastFind_) {
        FindClick();
        return;
    }
    FindRequest request = *lastFind_;
    if (backwards)
        request.down = !request.down;
    findEntryFrom(request);
}

// A found entry is shown as a click on its line shows it.
void TForm1::findEntryFrom(const FindRequest& request)
{
    const SearchedLines lines{entryLines_->shownNames(), table_, entryLines_->rowCount()};
    const std::optional<int> found = findEntry(request, selectedLine(ui_->Items), lines);
    if (!found) {
        dialogs_.showNotice(QStringLiteral("Cannot find \"") + request.text + QStringLiteral("\""));
        return;
    }
    selectEntryLine(*found);
    ItemsClick();
}

void TForm1::CopyEntryClick()
{
    if (selectedEntry() != nullptr)
        transfer_->copyEntry(selectedLine(ui_->Items));
}

void TForm1::PasteEntryClick()
{
    if (!table_.hasEntries())
        return;
    const std::optional<int> selected =
        selectedEntry() != nullptr ? std::optional<int>(selectedLine(ui_->Items)) : std::nullopt;
    transfer_->pasteEntry(selected);
}

void TForm1::CompareClick()
{
    if (table_.hasEntries())
        transfer_->compareWithFile(diag1.initialDir);
}

void TForm1::ImportPatchClick()
{
    if (table_.hasEntries())
        transfer_->importPatch(diag1.initialDir);
}

void TForm1::ExportAnimatedClick()
{
    if (table_.hasEntries())
        transfer_->exportAnimated(diag1.initialDir);
}

// Entries written from outside show at once, as after a Change: the fields,
// Frames and an open preview follow when the selected entry is among them.
void TForm1::showTransferred(const std::vector<int>& entries)
{
    const int line = selectedLine(ui_->Items);
    if (selectedEntry() != nullptr && std::binary_search(entries.begin(), entries.end(), line))
        ItemsClick();
}

AnimEntry* TForm1::selectedEntry()
{
    const int line = selectedLine(ui_->Items);
    if (line < 0 || line >= table_.entryCount())
        return nullptr;
    return &table_.entry(line);
}

std::optional<int> TForm1::selectedFrame() const
{
    const int line = selectedLine(ui_->Frames);
    if (line < 0 || line >= FrameSlots)
        return std::nullopt;
    return line;
}

std::optional<SelectedEntry> TForm1::selectedForPreview()
{
    const int line = selectedLine(ui_->Items);
    AnimEntry* entry = selectedEntry();
    if (entry == nullptr)
        return std::nullopt;
    const ItemNameTable& names = table_.names();
    const QString name = line < names.slotCount() ? QString::fromStdString(ansiToUtf8(names.name(line))) : QString();
    return SelectedEntry{line, entry, name};
}

void TForm1::selectEntryLine(int line)
{
    const QModelIndex index = entryLines_->index(line);
    const QScopedValueRollback programSelects(programSelects_, true);
    ui_->Items->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    ui_->Items->scrollTo(index);
}

} // namespace cadrelle
