#pragma once

#include <functional>
#include <optional>

#include <QList>
#include <QObject>
#include <QString>

#include "data/anim_table.h"
#include "data/art/folder_art.h"
#include "window/preview/frame_ticker.h"
#include "window/preview/previewed_entry.h"

class QAbstractItemView;
class QAction;
class QMenu;
class QPoint;
class QWidget;

namespace cadrelle {

class PreviewWindow;

// The entry that the main window's lists have selected.
struct SelectedEntry {
    int number;
    const AnimEntry* entry;
    QString name;
};
using SelectedEntrySource = std::function<std::optional<SelectedEntry>()>;

// The "Preview animation" command of the main window and the preview window
// it opens: made at the first command, following the selected entry while it
// is open, closed with the main window.
class EntryPreview : public QObject {
    Q_OBJECT
public:
    EntryPreview(QWidget* mainWindow, SelectedEntrySource selected, FrameTickerSource tickers);

    // Gives the list the command in a context menu, followed by the list's
    // own actions.
    void offerOn(QAbstractItemView* list);
    // Where the art is looked for from now on, first to last; looked up anew.
    void setArtFolders(ArtFolders folders);
    // Opens the preview on the selected entry; nothing without one.
    void openOnSelected();
    // While the preview is open, shows the selected entry as it is now.
    void follow();

signals:
    // The user gave the command; the main window answers with openOnSelected.
    void requested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showMenuAt(const QPoint& global, const QList<QAction*>& listActions);
    void showSelected(const SelectedEntry& selected);
    void placeBesideMainWindow();

    QWidget* mainWindow_;
    SelectedEntrySource selected_;
    FrameTickerSource tickers_;
    QMenu* menu_ = nullptr; // made when first shown
    ArtFolders folders_;
    FolderArt art_;
    PreviewWindow* window_ = nullptr;
};

} // namespace cadrelle
