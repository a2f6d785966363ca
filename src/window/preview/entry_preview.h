#pragma once

#include <QObject>
#include <QString>

#include "data/anim_table.h"
#include "data/art/folder_art.h"
#include "window/preview/frame_ticker.h"
#include "window/preview/previewed_entry.h"

class QWidget;

namespace cadrelle {

class PreviewWindow;

// The entry that the main window's lists have selected.
struct SelectedEntry {
    int number;
    const AnimEntry* entry;
    QString name;
};

// The preview window of the main window: made when first opened, following
// the selected entry while it is open, closed with the main window.
class EntryPreview : public QObject {
    Q_OBJECT
public:
    EntryPreview(QWidget* mainWindow, FrameTickerSource tickers);

    // Where the art is looked for from now on, first to last; looked up anew.
    void setArtFolders(ArtFolders folders);
    // Shows the entry, opening the preview where it was closed.
    void open(const SelectedEntry& selected);
    // While the preview is open, shows the entry as it is now.
    void follow(const SelectedEntry& selected);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show(const SelectedEntry& selected);
    void placeBesideMainWindow();

    QWidget* mainWindow_;
    FrameTickerSource tickers_;
    ArtFolders folders_;
    FolderArt art_;
    PreviewWindow* window_ = nullptr;
};

} // namespace cadrelle
