#include "window/preview/entry_preview.h"

#include <algorithm>
#include <utility>

#include "platform/int_text.h"
#include "window/anim_document.h"
#include "window/companion_window.h"
#include "window/handler_guard.h"
#include "window/preview/preview_window.h"

namespace cadrelle {

EntryPreview::EntryPreview(QWidget* mainWindow, AnimDocument& document, UserDialogs& dialogs, FrameTickerSource tickers)
    : QObject(mainWindow), mainWindow_(mainWindow), document_(document), dialogs_(dialogs), tickers_(std::move(tickers))
{
    hues_.setPartialHueItems(partialHueItemsOf(document.table().names()));
    connect(&document, &AnimDocument::entriesChanged, this, &EntryPreview::showChanged);
    connect(&document, &AnimDocument::itemFlagsChanged, this, &EntryPreview::showChangedFlag);
}

// A Load looks the art and the hues up again, also in the same folders,
// whose files may have changed since.
void EntryPreview::setArtSearchFolders(ArtSearchFolders folders)
{
    hues_.setSearchFolders(folders);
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

void EntryPreview::makeWindow()
{
    if (window_ != nullptr)
        return;
    window_ = new PreviewWindow(tickers_(), hues_, mainWindow_);
    window_->setObjectName(QStringLiteral("Preview"));
    makeCompanion(window_, mainWindow_);
    connect(window_, &PreviewWindow::exportRequested, this, &EntryPreview::exportShown);
    connect(window_, &PreviewWindow::animationFlagClicked, this, &EntryPreview::setAnimationFlag);
}

void EntryPreview::open(const SelectedEntry& selected)
{
    makeWindow();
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

// An entry's item is the item of its number; its frames stay as they are.
void EntryPreview::showChangedFlag(const std::vector<int>& items)
{
    if (window_ != nullptr && window_->isVisible() && std::ranges::binary_search(items, shown_.number))
        window_->showAnimationFlag(animationFlagOf(document_.table().names(), shown_.number));
}

PreviewedEntry EntryPreview::previewedOf(const SelectedEntry& selected)
{
    const AnimTable& table = document_.table();
    PreviewedEntry previewed =
        previewedEntry(selected.number, table.entry(selected.number), selected.name, foundArt(), searched_);
    previewed.animationFlag = animationFlagOf(table.names(), selected.number);
    return previewed;
}

void EntryPreview::show(const SelectedEntry& selected)
{
    shown_ = selected;
    window_->showEntry(previewedOf(selected));
}

// Kept in memory as a step of the history; Save writes it to tiledata.mul.
void EntryPreview::setAnimationFlag(bool on)
{
    runGuarded(dialogs_, [&] {
        const int item = shown_.number;
        document_.setItemFlag(item, ItemFlag::Animation, on, "Animation flag of " + hex4(item) + (on ? " on" : " off"));
    });
}

void EntryPreview::exportShown(ExportKind kind)
{
    const PreviewedEntry& shown = window_->entry();
    exportAnimation(kind, {shown.number, shown.name, window_->shownFrames(), shown.frameInterval});
}

void EntryPreview::exportEntry(ExportKind kind, const SelectedEntry& selected)
{
    makeWindow();
    PreviewedEntry entry = previewedOf(selected);
    std::optional<std::vector<PreviewFrame>> hued = hues_.hued(entry.frames, window_->hue());
    exportAnimation(kind,
                    {entry.number, entry.name, hued ? std::move(*hued) : std::move(entry.frames), entry.frameInterval});
}

// The file's name goes first into the folder of the loaded animdata.mul.
void EntryPreview::exportAnimation(ExportKind kind, ExportedAnimation animation)
{
    const std::filesystem::path folder = searched_.empty() ? std::filesystem::path() : searched_.front();
    QWidget* over = window_->isVisible() ? static_cast<QWidget*>(window_) : mainWindow_;
    export_.run(kind, animation, window_->exportStart(), folder, dialogs_, over);
}

// To its right, else below it, to its left or above it, wherever the screen
// holds the whole preview.
void EntryPreview::placeByMainWindow()
{
    window_->adjustSize();
    placeBesideMainWindow(window_, mainWindow_, RightFirst);
}

} // namespace cadrelle
