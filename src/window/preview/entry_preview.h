#pragma once

#include <optional>
#include <vector>

#include <QObject>
#include <QString>

#include "data/anim_table.h"
#include "data/art/hue_rule.h"
#include "window/preview/animation_export.h"
#include "window/preview/frame_timer.h"
#include "window/preview/preview_hues.h"
#include "window/preview/previewed_entry.h"
#include "window/user_dialogs.h"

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
    // The dialogs are those of the exports.
    EntryPreview(QWidget* mainWindow, AnimDocument& document, UserDialogs& dialogs, FrameTickerSource tickers);

    // Where the art and hues.mul are looked for from now on; looked up anew.
    void setArtSearchFolders(ArtSearchFolders folders);
    // Shows the entry, opening the preview where it was closed.
    void open(const SelectedEntry& selected);
    // While the preview is open, shows the entry as it is now.
    void follow(const SelectedEntry& selected);
    // The art that the preview reads, looked up when first asked for after
    // the folders were set; nothing when no folder holds any.
    const ArtLibrary* art() { return foundArt(); }

    // Export as GIF and Export as PNG strip of the entry, also where the
    // preview shows another one or is closed: in the preview's hue, starting
    // at its zoom and ground.
    void exportEntry(ExportKind kind, const SelectedEntry& selected);

private:
    void makeWindow();
    // The entry as the document holds it now, with its art and its flag.
    PreviewedEntry previewedOf(const SelectedEntry& selected);
    void show(const SelectedEntry& selected);
    void showChanged(const std::vector<int>& entries);
    void showChangedFlag(const std::vector<int>& items);
    void placeByMainWindow();
    ArtLibrary* foundArt();
    void exportShown(ExportKind kind);
    void setAnimationFlag(bool on);
    void exportAnimation(ExportKind kind, ExportedAnimation animation);

    QWidget* mainWindow_;
    AnimDocument& document_;
    UserDialogs& dialogs_;
    FrameTickerSource tickers_;
    SelectedEntry shown_{-1, {}};
    ArtSearchFolders searched_;
    // The library of the first searched folder that holds art, looked up
    // once for every entry shown until the folders are set again.
    bool artLookedUp_ = false;
    std::optional<ArtLibrary> foundArt_;
    PreviewHues hues_;
    AnimationExport export_;
    PreviewWindow* window_ = nullptr;
};

} // namespace cadrelle
