#include "window/preview/entry_preview.h"

#include <algorithm>
#include <utility>

#include <QAbstractItemView>
#include <QEvent>
#include <QMenu>
#include <QScreen>
#include <QShortcut>

#include "window/preview/list_context_menu.h"
#include "window/preview/preview_window.h"

namespace cadrelle {
namespace {

constexpr int GapBesideMainWindow = 8;

} // namespace

EntryPreview::EntryPreview(QWidget* mainWindow, SelectedEntrySource selected, FrameTickerSource tickers)
    : QObject(mainWindow), mainWindow_(mainWindow), selected_(std::move(selected)), tickers_(std::move(tickers))
{
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), mainWindow);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, &EntryPreview::requested);
    mainWindow->installEventFilter(this);
}

void EntryPreview::offerOn(QAbstractItemView* list)
{
    new ListContextMenu(list, [this, list](const QPoint& global) { showMenuAt(global, list->actions()); });
}

// The command is there without an entry chosen, but disabled. One menu
// serves every list: it lists the actions of the list it is shown for.
void EntryPreview::showMenuAt(const QPoint& global, const QList<QAction*>& listActions)
{
    if (menu_ == nullptr) {
        menu_ = new QMenu(mainWindow_);
        QAction* command = menu_->addAction(QStringLiteral("Preview animation"));
        connect(command, &QAction::triggered, this, &EntryPreview::requested);
        connect(menu_, &QMenu::aboutToShow, this, [this, command] { command->setEnabled(selected_().has_value()); });
    }
    const QList<QAction*> shown = menu_->actions();
    for (QAction* action : shown.mid(1))
        menu_->removeAction(action);
    menu_->addActions(listActions);
    menu_->popup(global);
}

// A Load looks the art up again, also in the same folders, whose files may
// have changed since.
void EntryPreview::setArtFolders(ArtFolders folders)
{
    folders_ = std::move(folders);
    art_ = {};
}

void EntryPreview::openOnSelected()
{
    const std::optional<SelectedEntry> selected = selected_();
    if (!selected)
        return;
    if (window_ == nullptr) {
        window_ = new PreviewWindow(tickers_, mainWindow_);
        window_->setObjectName(QStringLiteral("Preview"));
    }
    showSelected(*selected);
    if (!window_->isVisible())
        placeBesideMainWindow();
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void EntryPreview::follow()
{
    if (window_ == nullptr || !window_->isVisible())
        return;
    if (const std::optional<SelectedEntry> selected = selected_())
        showSelected(*selected);
}

void EntryPreview::showSelected(const SelectedEntry& selected)
{
    window_->showEntry(
        previewedEntry(selected.number, *selected.entry, selected.name, art_.libraryOf(folders_), folders_));
}

// To the right of the main window, moved left as far as it takes to stay on the screen.
void EntryPreview::placeBesideMainWindow()
{
    window_->adjustSize();
    QPoint place = mainWindow_->frameGeometry().topRight() + QPoint(GapBesideMainWindow, 0);
    if (const QScreen* screen = mainWindow_->screen()) {
        const QRect room = screen->availableGeometry();
        place.setX(std::max(room.left(), std::min(place.x(), room.right() + 1 - window_->frameGeometry().width())));
    }
    window_->move(place);
}

// The preview goes with the main window.
bool EntryPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mainWindow_ && event->type() == QEvent::Close && window_ != nullptr)
        window_->close();
    return false;
}

} // namespace cadrelle
