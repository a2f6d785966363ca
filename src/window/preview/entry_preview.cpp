#include "window/preview/entry_preview.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QScreen>

#include "window/anim_document.h"
#include "window/companion_window.h"
#include "window/preview/preview_window.h"

namespace cadrelle {
namespace {

constexpr int GapBesideMainWindow = 8;

struct Cover {
    int controls;
    qint64 mainWindowArea;
    auto operator<=>(const Cover&) const = default;
};

Cover coverAt(const QRect& preview, const QRect& mainWindow, std::span<const QRect> controls)
{
    const auto covered = std::count_if(controls.begin(), controls.end(),
                                       [&](const QRect& control) { return control.intersects(preview); });
    const QRect shared = preview & mainWindow;
    return {static_cast<int>(covered), static_cast<qint64>(shared.width()) * shared.height()};
}

} // namespace

QPoint previewPlace(const QRect& room, const QRect& mainWindow, std::span<const QRect> controls, QSize preview)
{
    const int width = preview.width();
    const int height = preview.height();
    std::vector<QPoint> places = {
        {mainWindow.left() + mainWindow.width() + GapBesideMainWindow, mainWindow.top()},
        {mainWindow.left(), mainWindow.top() + mainWindow.height() + GapBesideMainWindow},
        {mainWindow.left() - GapBesideMainWindow - width, mainWindow.top()},
        {mainWindow.left(), mainWindow.top() - GapBesideMainWindow - height},
    };
    // A place that covers as few controls as can be has, or can be given,
    // each of its edges on an edge of the room or of a control.
    std::vector<int> lefts{room.left(), room.right() + 1 - width};
    std::vector<int> tops{room.top(), room.bottom() + 1 - height};
    for (const QRect& control : controls) {
        lefts.insert(lefts.end(), {control.right() + 1, control.left() - width});
        tops.insert(tops.end(), {control.bottom() + 1, control.top() - height});
    }
    for (const int left : lefts)
        for (const int top : tops)
            places.emplace_back(left, top);

    QPoint best;
    std::optional<Cover> least;
    for (const QPoint& wanted : places) {
        const QPoint place = keptInside(room, wanted, preview);
        const Cover cover = coverAt(QRect(place, preview), mainWindow, controls);
        if (!least || cover < *least) {
            least = cover;
            best = place;
        }
    }
    return best;
}

EntryPreview::EntryPreview(QWidget* mainWindow, const AnimDocument& document, FrameTickerSource tickers)
    : QObject(mainWindow), mainWindow_(mainWindow), document_(document), tickers_(std::move(tickers))
{
    connect(&document, &AnimDocument::entriesChanged, this, &EntryPreview::showChanged);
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

void EntryPreview::setPartialHueItems(PartialHueItems partial)
{
    hues_.setPartialHueItems(std::move(partial));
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

void EntryPreview::show(const SelectedEntry& selected)
{
    shown_ = selected;
    const AnimEntry& entry = document_.table().entry(selected.number);
    window_->showEntry(previewedEntry(selected.number, entry, selected.name, foundArt(), searched_));
}

void EntryPreview::exportShown(ExportKind kind)
{
    const PreviewedEntry& shown = window_->entry();
    exportAnimation(kind, {shown.number, shown.name, window_->shownFrames(), shown.frameInterval});
}

void EntryPreview::exportEntry(ExportKind kind, const SelectedEntry& selected)
{
    makeWindow();
    PreviewedEntry entry =
        previewedEntry(selected.number, document_.table().entry(selected.number), selected.name, foundArt(), searched_);
    std::optional<std::vector<PreviewFrame>> hued = hues_.hued(entry.frames, window_->hue());
    exportAnimation(kind,
                    {entry.number, entry.name, hued ? std::move(*hued) : std::move(entry.frames), entry.frameInterval});
}

// The file's name goes first into the folder of the loaded animdata.mul.
void EntryPreview::exportAnimation(ExportKind kind, ExportedAnimation animation)
{
    const std::filesystem::path folder = searched_.empty() ? std::filesystem::path() : searched_.front();
    QWidget* over = window_->isVisible() ? static_cast<QWidget*>(window_) : mainWindow_;
    export_.run(kind, animation, window_->exportStart(), folder, *dialogs_, over);
}

// Before it is first shown the preview has no frame yet: it will get one as
// large as the main window's.
void EntryPreview::placeByMainWindow()
{
    window_->adjustSize();
    const QScreen* screen = mainWindow_->screen();
    if (screen == nullptr)
        return;
    const QRect mainWindow = mainWindow_->frameGeometry();
    const QSize frame = mainWindow.size() - mainWindow_->size();
    std::vector<QRect> controls;
    for (const QWidget* control : mainWindow_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!control->isWindow() && control->isVisible())
            controls.emplace_back(control->mapToGlobal(QPoint(0, 0)), control->size());
    window_->move(previewPlace(screen->availableGeometry(), mainWindow, controls, window_->size() + frame));
}

} // namespace cadrelle
