#pragma once

#include <optional>
#include <vector>

#include <QObject>
#include <QString>

#include "data/anim_table.h"
#include "window/preview/frame_timer.h"
#include "window/preview/previewed_entry.h"

class QWidget;

namespace cadrelle {

class AnimDocument;
class PreviewWindow;

// The entry that the main window's lists have selected.
struct SelectedEntry {
    int number;
    QString name;
};

// The preview window of the main window: made when first opened, following
// the selected entry and every change of it while it is open, closed with the
// main window.
class EntryPreview : public QObject {
    Q_OBJECT
public:
    EntryPreview(QWidget* mainWindow, const AnimDocument& document, FrameTickerSource tickers);

    // Where the art is looked for from now on; looked up anew.
    void setArtSearchFolders(ArtSearchFolders folders);
    // Shows the entry, opening the preview where it was closed.
    void open(const SelectedEntry& selected);
    // While the preview is open, shows the entry as it is now.
    void follow(const SelectedEntry& selected);

private:
    void show(const SelectedEntry& selected);
    void showChanged(const std::vector<int>& entries);
    void placeByMainWindow();
    ArtLibrary* foundArt();

    QWidget* mainWindow_;
    const AnimDocument& document_;
    FrameTickerSource tickers_;
    SelectedEntry shown_{-1, {}};
    ArtSearchFolders searched_;
    // The library of the first searched folder that holds art, looked up
    // once for every entry shown until the folders are set again.
    bool artLookedUp_ = false;
    std::optional<ArtLibrary> foundArt_;
    PreviewWindow* window_ = nullptr;
};

} // namespace cadrelle
