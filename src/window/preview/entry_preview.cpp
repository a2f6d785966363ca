#include "window/preview/entry_preview.h"

#include <algorithm>
#include <utility>

#include <QEvent>
#include <QScreen>

#include "window/preview/preview_window.h"

namespace cadrelle {
namespace {

constexpr int GapBesideMainWindow = 8;

} // namespace

EntryPreview::EntryPreview(QWidget* mainWindow, FrameTickerSource tickers)
    : QObject(mainWindow), mainWindow_(mainWindow), tickers_(std::move(tickers))
{
    mainWindow->installEventFilter(this);
}

// A Load looks the art up again, also in the same folders, whose files may
// have changed since.
void EntryPreview::setArtFolders(ArtFolders folders)
{
    folders_ = std::move(folders);
    art_ = {};
}

void EntryPreview::open(const SelectedEntry& selected)
{
    if (window_ == nullptr) {
        window_ = new PreviewWindow(tickers_(), mainWindow_);
        window_->setObjectName(QStringLiteral("Preview"));
    }
    show(selected);
    if (!window_->isVisible())
        placeBesideMainWindow();
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void EntryPreview::follow(const SelectedEntry& selected)
{
    if (window_ != nullptr && window_->isVisible())
        show(selected);
}

void EntryPreview::show(const SelectedEntry& selected)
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
