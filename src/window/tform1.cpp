#include "window/tform1.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include <QAction>
#include <QCloseEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QScopedValueRollback>

#include "platform/int_text.h"
#include "platform/path_text.h"
#include "ui_tform1.h"
#include "window/anim_document.h"
#include "window/application.h"
#include "window/check_window.h"
#include "window/control_events.h"
#include "window/edit_animation_dialog.h"
#include "window/entry_list_model.h"
#include "window/entry_list_view.h"
#include "window/entry_transfer.h"
#include "window/every_frame_item_command.h"
#include "window/file_types.h"
#include "window/find_box.h"
#include "window/handler_guard.h"
#include "window/list_context_menu.h"
#include "window/window_command.h"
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
    if (!isAnimated(entry))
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

// The undo and redo keys belong to a text field while it has the focus, as
// in every text field; Qt's fields take only those that are standard on the
// system, and Ctrl+Y is not on every one.
class FieldKeepsEditKeys : public QObject {
public:
    FieldKeepsEditKeys(QLineEdit* field, QList<QKeySequence> keys) : QObject(field), keys_(std::move(keys))
    {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*field*/, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        if (keys_.contains(pressed))
            event->accept();
        return false;
    }

private:
    QList<QKeySequence> keys_;
};

// Typed numbers are stored as their low 8 bits, without a range check.
std::uint8_t lowByte(std::int32_t value)
{
    return static_cast<std::uint8_t>(value);
}

} // namespace

TForm1::TForm1(AnimTable& table, UserDialogs& dialogs, GameExePathSource gameExePath, FrameTickerSource previewTickers,
               QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::TForm1>()), dialogs_(dialogs), gameExePath_(std::move(gameExePath)),
      document_(new AnimDocument(table, this)), entryLines_(new EntryListModel(this)),
      preview_(new EntryPreview(this, *document_, dialogs_, std::move(previewTickers))),
      transfer_(new EntryTransfer(this, *document_, dialogs_)), diag1{animDataTypes(), {}, {}}, diag2{tileDataTypes(),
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
    connectDocument();
    setUpCommands();
    setUpAnimationCommands();
    setUpMenus();
    updateActions();
    runGuarded(dialogs_, [this] { FormCreate(); });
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
            [this](int key, Qt::KeyboardModifiers shift) { runGuarded(dialogs_, [&] { JumpIDKeyDown(key, shift); }); });
    whenClicked(ui_->Load, &TForm1::LoadClick);
    whenClicked(ui_->Save, &TForm1::SaveClick);
    whenClicked(ui_->Button1, &TForm1::Button1Click);
    whenClicked(ui_->Button2, &TForm1::Button2Click);
    whenClicked(ui_->Jump, &TForm1::JumpClick);
    whenUserSelects(ui_->Items, &TForm1::ItemsClick);
    whenUserSelects(ui_->Frames, &TForm1::FramesClick);
    // Whoever selects, the commands on the chosen entry follow.
    connect(ui_->Items->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { updateActions(); });
    connect(transfer_, &EntryTransfer::entryToShow, this,
            [this](int entry) { runGuarded(dialogs_, [&] { showEntry(entry); }); });
}

void TForm1::connectDocument()
{
    connect(document_, &AnimDocument::entriesChanged, this, &TForm1::showChanged);
    connect(document_, &AnimDocument::historyChanged, this, &TForm1::updateActions);
    connect(document_, &AnimDocument::reloaded, this, [this] {
        const QScopedValueRollback programSelects(programSelects_, true);
        entryLines_->show(document_->table().entryCount(), document_->table().names());
    });
}

// Ctrl+C and Ctrl+V act in Items only, so that the fields keep their own;
// Preview, Find and its repeat keys are the window's, whichever control has
// the focus.
void TForm1::setUpCommands()
{
    // Text fields take these keys first, for their own typing.
    commands_.undo =
        addCommand(QStringLiteral("Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z), Qt::WindowShortcut, &TForm1::undo);
    commands_.redo =
        addCommand(QStringLiteral("Redo"), QKeySequence(Qt::CTRL | Qt::Key_Y), Qt::WindowShortcut, &TForm1::redo);
    commands_.redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    commands_.previewAnimation = addCommand(QStringLiteral("Preview animation"), QKeySequence(Qt::CTRL | Qt::Key_P),
                                            Qt::WindowShortcut, &TForm1::previewAnimation);
    commands_.copyEntry = addCommand(QStringLiteral("&Copy entry"), QKeySequence(Qt::CTRL | Qt::Key_C),
                                     Qt::WidgetShortcut, &TForm1::copyEntry);
    commands_.pasteEntry = addCommand(QStringLiteral("&Paste entry"), QKeySequence(Qt::CTRL | Qt::Key_V),
                                      Qt::WidgetShortcut, &TForm1::pasteEntry);
    commands_.compareWithFile = addCommand(QStringLiteral("Co&mpare with another animdata.mul\u2026"), {},
                                           Qt::WindowShortcut, &TForm1::compareWithFile);
    commands_.importPatch =
        addCommand(QStringLiteral("&Import patch\u2026"), {}, Qt::WindowShortcut, &TForm1::importPatch);
    commands_.exportAnimated =
        addCommand(QStringLiteral("&Export animated entries\u2026"), {}, Qt::WindowShortcut, &TForm1::exportAnimated);
    commands_.exportGif =
        addCommand(QStringLiteral("Export as GI&F\u2026"), {}, Qt::WindowShortcut, &TForm1::exportGif);
    commands_.exportPngStrip =
        addCommand(QStringLiteral("Export as P&NG strip\u2026"), {}, Qt::WindowShortcut, &TForm1::exportPngStrip);
    commands_.checkAnimations =
        addCommand(QStringLiteral("C&heck animations\u2026"), {}, Qt::WindowShortcut, &TForm1::checkAnimations);
    commands_.find =
        addCommand(QStringLiteral("Find\u2026"), QKeySequence(Qt::CTRL | Qt::Key_F), Qt::WindowShortcut, &TForm1::find);
    commands_.findNext =
        addCommand(QStringLiteral("Find Next"), QKeySequence(Qt::Key_F3), Qt::WindowShortcut, &TForm1::findNext);
    commands_.findPrevious = addCommand(QStringLiteral("Find Previous"), QKeySequence(Qt::SHIFT | Qt::Key_F3),
                                        Qt::WindowShortcut, &TForm1::findPrevious);
    for (QAction* inItems : {commands_.copyEntry, commands_.pasteEntry})
        ui_->Items->addAction(inItems);
    const QList<QKeySequence> editKeys = commands_.undo->shortcuts() + commands_.redo->shortcuts();
    for (QLineEdit* field : findChildren<QLineEdit*>())
        new FieldKeepsEditKeys(field, editKeys);
}

// The commands act on the lines chosen before the menu opened, in both
// lists; Find looks through the entry list's lines.
void TForm1::setUpMenus()
{
    const QList<QAction*> onEntries = {commands_.previewAnimation, commands_.copyEntry,   commands_.pasteEntry,
                                       commands_.compareWithFile,  commands_.importPatch, commands_.exportAnimated};
    auto* itemsMenu = new QMenu(this);
    auto* framesMenu = new QMenu(this);
    for (QMenu* menu : {itemsMenu, framesMenu}) {
        menu->addActions({commands_.undo, commands_.redo});
        menu->addSeparator();
        menu->addActions(onEntries);
    }
    setUpAnimationMenus(itemsMenu, framesMenu);
    itemsMenu->addSeparator();
    itemsMenu->addActions({commands_.exportGif, commands_.exportPngStrip, commands_.checkAnimations, commands_.find});
    offerContextMenu(ui_->Items, itemsMenu);
    offerContextMenu(ui_->Frames, framesMenu);
}

QAction* TForm1::addCommand(const QString& text, const QKeySequence& key, Qt::ShortcutContext context,
                            void (TForm1::*handler)())
{
    return addWindowCommand(this, text, key, context, guarded(handler));
}

void TForm1::updateActions()
{
    const EditHistory& history = document_->history();
    commands_.undo->setEnabled(history.canUndo());
    commands_.undo->setText(history.canUndo()
                                ? QStringLiteral("Undo ") + QString::fromStdString(history.nextUndo().name)
                                : QStringLiteral("Undo"));
    commands_.redo->setEnabled(history.canRedo());
    commands_.redo->setText(history.canRedo()
                                ? QStringLiteral("Redo ") + QString::fromStdString(history.nextRedo().name)
                                : QStringLiteral("Redo"));
    const bool entryChosen = selectedEntry().has_value();
    const bool loaded = document_->table().hasEntries();
    const bool listed = entryLines_->rowCount() > 0;
    for (QAction* command : {commands_.previewAnimation, commands_.copyEntry, commands_.pasteEntry, commands_.exportGif,
                             commands_.exportPngStrip})
        command->setEnabled(entryChosen);
    for (QAction* command :
         {commands_.compareWithFile, commands_.importPatch, commands_.exportAnimated, commands_.checkAnimations})
        command->setEnabled(loaded);
    for (QAction* command : {commands_.find, commands_.findNext, commands_.findPrevious})
        command->setEnabled(listed);
    updateAnimationActions();
}

std::function<void()> TForm1::guarded(void (TForm1::*handler)())
{
    return guardedHandler(dialogs_, this, handler);
}

template <typename Clickable>
void TForm1::whenClicked(Clickable* control, void (TForm1::*handler)())
{
    connect(control, &Clickable::clicked, this, guarded(handler));
}

void TForm1::whenUserSelects(QAbstractItemView* list, void (TForm1::*handler)())
{
    QItemSelectionModel* selection = list->selectionModel();
    connect(selection, &QItemSelectionModel::selectionChanged, this,
            [this, selection, run = guarded(handler)](const QItemSelection&, const QItemSelection& deselected) {
                if (programSelects_)
                    return;
                if (!selection->hasSelection() && !deselected.isEmpty()) {
                    keepSelected(selection, deselected);
                    return;
                }
                run();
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
    if (!unsavedChangesHandled())
        return;
    // The window counts as loaded from here on, even when a file below fails.
    ui_->Jump->setEnabled(true);
    ui_->Save->setEnabled(true);
    showAsLoaded(ui_->AnimDataFile);
    showAsLoaded(ui_->Edit1);
    const auto commandsFollow = qScopeGuard([this] { updateActions(); });
    ReadItemNames();
    preview_->setArtSearchFolders(artSearchFolders());
    document_->load(animDataPath());
    // A list emptied and refilled shows its first line.
    ui_->Items->scrollToTop();
}

void TForm1::ReadItemNames()
{
    if (!TileDataChosen)
        return;
    document_->readItemNames(pathOf(diag2.fileName));
}

void TForm1::closeEvent(QCloseEvent* event)
{
    bool mayClose = false;
    runGuarded(dialogs_, [&] { mayClose = unsavedChangesHandled(); });
    event->setAccepted(mayClose);
}

// Whether what would drop the table's unsaved changes may go on: with none,
// or after the user's answer; after Save only once it saved.
bool TForm1::unsavedChangesHandled()
{
    if (!document_->isModified())
        return true;
    const QString question =
        QStringLiteral("Do you want to save the changes to %1?").arg(pathText(animDataPath().filename()));
    switch (dialogs_.askToSave(question)) {
    case SaveChoice::Save: SaveClick(); return true;
    case SaveChoice::DontSave: return true;
    case SaveChoice::Cancel: return false;
    }
    return false;
}

void TForm1::SaveClick()
{
    // After a first Load that failed there is no table to write, and writing
    // would wipe the user's file.
    if (!document_->table().hasEntries()) {
        dialogs_.showNotice(QStringLiteral("Nothing to save: animdata.mul has not been loaded."));
        return;
    }
    document_->save(animDataPath(), TileDataChosen ? std::optional(pathOf(diag2.fileName)) : std::nullopt);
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
    showSelectedEntry();
    if (const std::optional<SelectedEntry> selected = selectedForPreview())
        preview_->follow(*selected);
}

void TForm1::showSelectedEntry()
{
    const std::optional<int> entry = selectedEntry();
    if (!entry)
        return;
    const AnimEntry& values = document_->table().entry(*entry);
    ui_->FrameCount->setText(decimal(values.FrameCount));
    ui_->FrameInterval->setText(decimal(values.FrameInterval));
    ui_->FrameOffset->clear();
    UpdateFrames();
}

// Entries changed from outside the entry view show at once, as a click on
// their line shows them; the preview follows the document by itself.
void TForm1::showChanged(const std::vector<int>& entries)
{
    const std::optional<int> entry = selectedEntry();
    if (!changingHere_ && entry && std::ranges::binary_search(entries, *entry))
        showSelectedEntry();
}

void TForm1::UpdateFrames()
{
    const std::optional<int> entry = selectedEntry();
    if (!entry)
        return;
    const QScopedValueRollback programSelects(programSelects_, true);
    ui_->Frames->clear();
    ui_->Frames->addItems(frameLines(document_->table().entry(*entry)));
}

void TForm1::FramesClick()
{
    const std::optional<int> entry = selectedEntry();
    const std::optional<int> frame = selectedFrame();
    if (!entry || !frame)
        return;
    ui_->FrameOffset->setText(decimal(document_->table().entry(*entry).FrameOffsets[*frame]));
}

void TForm1::Button1Click()
{
    const std::optional<int> entry = selectedEntry();
    if (!entry)
        return;
    AnimEntry values = document_->table().entry(*entry);
    values.FrameCount = lowByte(strToInt(textOf(ui_->FrameCount)));
    try {
        values.FrameInterval = lowByte(strToInt(textOf(ui_->FrameInterval)));
    } catch (const ConversionError&) {
        // The count that was read stays stored beside the old interval.
        changeSelectedEntry(values);
        throw;
    }
    changeSelectedEntry(values);
    UpdateFrames();
}

void TForm1::Button2Click()
{
    const std::optional<int> entry = selectedEntry();
    if (!entry)
        return;
    AnimEntry values = document_->table().entry(*entry);
    if (!isAnimated(values)) {
        dialogs_.showNotice(QStringLiteral("This item has no animation (FrameCount = 0)"));
        UpdateFrames();
        return;
    }
    const std::optional<int> frame = selectedFrame();
    if (!frame)
        return;
    values.FrameOffsets[*frame] = static_cast<std::int8_t>(lowByte(strToInt(textOf(ui_->FrameOffset))));
    changeSelectedEntry(values);
    UpdateFrames();
}

void TForm1::changeSelectedEntry(const AnimEntry& values)
{
    const QScopedValueRollback changingHere(changingHere_, true);
    const int entry = *selectedEntry();
    document_->setEntry(entry, values, (QStringLiteral("Change of ") + entryNumberText(entry)).toStdString());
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

void TForm1::undo()
{
    showUndone(document_->undo());
}

void TForm1::redo()
{
    showUndone(document_->redo());
}

// A step of one entry shows that entry as a click on its line does; after a
// step of several, the chosen entry shows its values now, as after any change.
void TForm1::showUndone(const std::vector<int>& entries)
{
    if (entries.size() == 1)
        showEntry(entries.front());
}

// An entry that the program or another window picks is chosen and shown as a
// click on its line shows it.
void TForm1::showEntry(int entry)
{
    if (entry >= entryLines_->rowCount())
        return;
    selectEntryLine(entry);
    ItemsClick();
}

void TForm1::previewAnimation()
{
    if (const std::optional<SelectedEntry> selected = selectedForPreview())
        preview_->open(*selected);
}

// In the preview's hue, from its zoom and ground, whichever entry it shows.
void TForm1::exportGif()
{
    if (const std::optional<SelectedEntry> selected = selectedForPreview())
        preview_->exportEntry(ExportKind::Gif, *selected);
}

void TForm1::exportPngStrip()
{
    if (const std::optional<SelectedEntry> selected = selectedForPreview())
        preview_->exportEntry(ExportKind::PngStrip, *selected);
}

// Finding an entry by its name.

void TForm1::find()
{
    if (findBox_ == nullptr) {
        findBox_ = new FindBox(this);
        connect(findBox_, &FindBox::findNextClicked, this, guarded(&TForm1::findFromBox));
    }
    findBox_->showForTyping();
}

void TForm1::findFromBox()
{
    lastFind_ = findBox_->request();
    findEntryFrom(*lastFind_);
}

void TForm1::findNext()
{
    findAgain(false);
}

void TForm1::findPrevious()
{
    findAgain(true);
}

// Before any search there is nothing to repeat: the box opens instead.
void TForm1::findAgain(bool backwards)
{
    if (!lastFind_) {
        find();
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
    const SearchedLines lines{entryLines_->shownNames(), document_->table(), entryLines_->rowCount()};
    const std::optional<int> found = findEntry(request, selectedLine(ui_->Items), lines);
    if (!found) {
        dialogs_.showNotice(QStringLiteral("Cannot find \"") + request.text + QStringLiteral("\""));
        return;
    }
    selectEntryLine(*found);
    ItemsClick();
}

// Moving entries between the table and the outside.

void TForm1::copyEntry()
{
    transfer_->copyEntry(*selectedEntry());
}

void TForm1::pasteEntry()
{
    transfer_->pasteEntry(*selectedEntry());
}

void TForm1::compareWithFile()
{
    transfer_->compareWithFile(diag1.initialDir, animDataPath());
}

void TForm1::importPatch()
{
    transfer_->importPatch(diag1.initialDir);
}

void TForm1::exportAnimated()
{
    transfer_->exportAnimated(diag1.initialDir);
}

void TForm1::checkAnimations()
{
    if (check_ == nullptr) {
        check_ =
            new CheckWindow(*document_, {[this] { return preview_->art(); }, [this] { return TileDataChosen; }}, this);
        connect(check_, &CheckWindow::entryChosen, this, &TForm1::showEntryAsClicked);
    }
    check_->open(pathText(animDataPath().filename()));
}

// Another window's choice of an entry: the main window shows it as a click
// on its line does.
void TForm1::showEntryAsClicked(int entry)
{
    if (entry >= entryLines_->rowCount())
        return;
    selectEntryLine(entry);
    ItemsClick();
    activateWindow();
}

// Editing the chosen entry's animation.

// Ctrl+E is the window's; the frame list's keys act while it has the focus.
void TForm1::setUpAnimationCommands()
{
    animationCommands_.editAnimation =
        addCommand(QStringLiteral("Edit &animation\u2026"), QKeySequence(Qt::CTRL | Qt::Key_E), Qt::WindowShortcut,
                   &TForm1::editAnimation);
    animationCommands_.everyFrameItem = addCommand(QStringLiteral("&Give every frame's item this animation"), {},
                                                   Qt::WindowShortcut, &TForm1::giveEveryFrameItem);
    animationCommands_.insertFrame = addCommand(QStringLiteral("I&nsert frame"), QKeySequence(Qt::Key_Insert),
                                                Qt::WidgetShortcut, &TForm1::insertFrame);
    animationCommands_.deleteFrame = addCommand(QStringLiteral("&Delete frame"), QKeySequence(Qt::Key_Delete),
                                                Qt::WidgetShortcut, &TForm1::deleteFrame);
    animationCommands_.moveFrameUp = addCommand(QStringLiteral("Move &up"), QKeySequence(Qt::CTRL | Qt::Key_Up),
                                                Qt::WidgetShortcut, &TForm1::moveFrameUp);
    animationCommands_.moveFrameDown = addCommand(QStringLiteral("Move do&wn"), QKeySequence(Qt::CTRL | Qt::Key_Down),
                                                  Qt::WidgetShortcut, &TForm1::moveFrameDown);
    ui_->Frames->addActions({animationCommands_.insertFrame, animationCommands_.deleteFrame,
                             animationCommands_.moveFrameUp, animationCommands_.moveFrameDown});
    // Whichever frame is chosen, the frame list's commands follow.
    connect(ui_->Frames->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { updateActions(); });
}

void TForm1::setUpAnimationMenus(QMenu* itemsMenu, QMenu* framesMenu)
{
    for (QMenu* menu : {itemsMenu, framesMenu}) {
        menu->addSeparator();
        menu->addAction(animationCommands_.editAnimation);
    }
    itemsMenu->addAction(animationCommands_.everyFrameItem);
    framesMenu->addSeparator();
    framesMenu->addActions({animationCommands_.insertFrame, animationCommands_.deleteFrame,
                            animationCommands_.moveFrameUp, animationCommands_.moveFrameDown});
}

// Insert stays enabled at 64 frames, where it says why it cannot insert.
void TForm1::updateAnimationActions()
{
    const std::optional<int> entry = selectedEntry();
    const std::optional<int> line = selectedFrame();
    const auto canRun = [&](FrameListCommand command) {
        return entry && line && editFrameList(document_->table().entry(*entry), command, *line).has_value();
    };
    animationCommands_.editAnimation->setEnabled(entry.has_value());
    animationCommands_.everyFrameItem->setEnabled(entry.has_value());
    animationCommands_.insertFrame->setEnabled(entry && line);
    animationCommands_.deleteFrame->setEnabled(canRun(FrameListCommand::Delete));
    animationCommands_.moveFrameUp->setEnabled(canRun(FrameListCommand::MoveUp));
    animationCommands_.moveFrameDown->setEnabled(canRun(FrameListCommand::MoveDown));
}

void TForm1::editAnimation()
{
    if (const std::optional<int> entry = selectedEntry())
        (new EditAnimationDialog(this, *document_, dialogs_, *entry))->open();
}

void TForm1::giveEveryFrameItem()
{
    if (const std::optional<int> entry = selectedEntry())
        giveEveryFrameItemTheAnimation(*document_, dialogs_, *entry, document_->table().entry(*entry));
}

void TForm1::insertFrame()
{
    runFrameListCommand(FrameListCommand::Insert, QStringLiteral("Insert frame"));
}

void TForm1::deleteFrame()
{
    runFrameListCommand(FrameListCommand::Delete, QStringLiteral("Delete frame"));
}

void TForm1::moveFrameUp()
{
    runFrameListCommand(FrameListCommand::MoveUp, QStringLiteral("Move frame up"));
}

void TForm1::moveFrameDown()
{
    runFrameListCommand(FrameListCommand::MoveDown, QStringLiteral("Move frame down"));
}

// Each command is one step, "Insert frame in 0E31"; the entry shows anew, as
// after any change, with the frame that the command leaves chosen.
void TForm1::runFrameListCommand(FrameListCommand command, const QString& stepName)
{
    const std::optional<int> entry = selectedEntry();
    const std::optional<int> line = selectedFrame();
    if (!entry || !line)
        return;
    const AnimEntry& values = document_->table().entry(*entry);
    if (command == FrameListCommand::Insert && holdsEveryFrame(values)) {
        dialogs_.showNotice(entryNumberText(*entry) +
                            QStringLiteral(" has 64 frames already, all that an entry holds."));
        return;
    }
    const std::optional<FrameListEdit> edit = editFrameList(values, command, *line);
    if (!edit)
        return;
    document_->setEntry(*entry, edit->values,
                        (stepName + QStringLiteral(" in ") + entryNumberText(*entry)).toStdString());
    chooseFrameLine(edit->chosenLine);
}

void TForm1::chooseFrameLine(int line)
{
    {
        const QScopedValueRollback programSelects(programSelects_, true);
        ui_->Frames->setCurrentRow(line);
    }
    FramesClick();
}

std::optional<int> TForm1::selectedEntry() const
{
    const int line = selectedLine(ui_->Items);
    if (line < 0 || line >= document_->table().entryCount())
        return std::nullopt;
    return line;
}

std::optional<int> TForm1::selectedFrame() const
{
    const int line = selectedLine(ui_->Frames);
    if (line < 0 || line >= FrameSlots)
        return std::nullopt;
    return line;
}

std::optional<SelectedEntry> TForm1::selectedForPreview() const
{
    const std::optional<int> entry = selectedEntry();
    if (!entry)
        return std::nullopt;
    return SelectedEntry{*entry, shownName(document_->table().names(), *entry)};
}

void TForm1::selectEntryLine(int line)
{
    const QModelIndex index = entryLines_->index(line);
    const QScopedValueRollback programSelects(programSelects_, true);
    ui_->Items->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    ui_->Items->scrollTo(index);
}

} // namespace cadrelle
