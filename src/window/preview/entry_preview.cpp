#include "window/preview/entry_preview.h"

#include <algorithm>
#include <utility>

#include "window/anim_document.h"
#include "window/companion_window.h"
#include "window/preview/preview_window.h"

namespace cadrelle {

EntryPreview::EntryPreview(QWidget* mainWindow, const AnimDocument& document, FrameTickerSource tickers)
    : QObject(mainWindow), mainWindow_(mainWindow), document_(document), tickers_(std::move(tickers))
{
    connect(&document, &AnimDocument::entriesChanged, this, &EntryPreview::showChanged);
}

// A Load looks the art up again, also in the same folders, whose files may
// have changed since.
void EntryPreview::setArtSearchFolders(ArtSearchFolders folders)
{
    searched_ = std::move(folders);
    artLookedUp_ = false;
    foundArt_.reset();
}

ArtLibrary* EntryPreview::foundArt()
{
    if (!artLookedUp_) {
        foundArt_ = ArtLibrary::find(searched_);
        artLookedUp_ = true;
    }
    return foundArt_ ? &*foundArt_ : nullptr;
}

void EntryPreview::open(const SelectedEntry& selected)
{
    if (window_ == nullptr) {
        window_ = new PreviewWindow(tickers_(), mainWindow_);
        window_->setObjectName(QStringLiteral("Preview"));
        makeCompanion(window_, mainWindow_);
    }
    show(selected);
    if (!window_->isVisible())
        placeByMainWindow();
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void EntryPreview::follow(const SelectedEntry& selected)
{
    if (window_ != nullptr && window_->isVisible())
        show(selected);
}

// The previewed entry, changed, shows as it is now.
void EntryPreview::showChanged(const std::vector<int>& entries)
{
    if (std::ranges::binary_search(entries, shown_.number))
        follow(shown_);
}

void EntryPreview::show(const SelectedEntry& selected)
{
    shown_ = selected;
    const AnimEntry& entry = document_.table().entry(selected.number);
    window_->showEntry(previewedEntry(selected.number, entry, selected.name, foundArt(), searched_));
}

// To its right, else below it, to its left or above it, wherever the screen
// holds the whole preview.
void EntryPreview::placeByMainWindow()
{
    window_->adjustSize();
    placeBesideMainWindow(window_, mainWindow_, RightFirst);
}

} // namespace cadrelle
