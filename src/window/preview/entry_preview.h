#pragma once

#include <optional>

#include <QObject>
#include <QString>

#include "data/anim_table.h"
#include "window/preview/frame_timer.h"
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

    // Where the art is looked for from now on; looked up anew.
    void setArtSearchFolders(ArtSearchFolders folders);
    // Shows the entry, opening the preview where it was closed.
    void open(const SelectedEntry& selected);
    // While the preview is open, shows the entry as it is now.
    void follow(const SelectedEntry& selected);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show(const SelectedEntry& selected);
    void placeBesideMainWindow();
    ArtLibrary* foundArt();

    QWidget* mainWindow_;
    FrameTickerSource tickers_;
    ArtSearchFolders searched_;
    // The library of the first searched folder that holds art, looked up
    // once for every entry shown until the folders are set again.
    bool artLookedUp_ = false;
    std::optional<ArtLibrary> foundArt_;
    PreviewWindow* window_ = nullptr;
};

} // namespace cadrelle
