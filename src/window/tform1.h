#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QWidget>

#include "data/anim_data_file.h"
#include "data/anim_table.h"
#include "data/item_name_reader.h"
#include "platform/game_folder_record.h"
#include "window/preview/entry_preview.h"
#include "window/preview/frame_ticker.h"
#include "window/user_dialogs.h"

class QAbstractItemView;
class QItemSelection;
class QItemSelectionModel;
class QLineEdit;

namespace Ui {
class TForm1;
}

namespace cadrelle {

class EntryListModel;
class EntryTransfer;
class ListContextMenu;

// The path of the game's executable as the game recorded it; throws when the
// record is there but cannot be read.
using GameExePathSource = std::function<std::string()>;

// The editor's one window: its controls come from tform1.ui, its handlers
// edit the one animation table. Every handler runs under runGuarded, so no
// error reaches Qt's event loop; the modal parts go through UserDialogs.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    TForm1(AnimTable& table, UserDialogs& dialogs, GameExePathSource gameExePath = readGameExePath,
           FrameTickerSource previewTickers = makeFrameTimer, QWidget* parent = nullptr);
    ~TForm1() override;

private:
    void FormCreate();
    void AnimDataFileClick();
    void Edit1Click();
    void LoadClick();
    void SaveClick();
    void ItemsClick();
    void FramesClick();
    void Button1Click();
    void Button2Click();
    void JumpClick();
    void JumpIDKeyDown(int key, Qt::KeyboardModifiers shift);
    void PreviewAnimationClick();
    void CopyEntryClick();
    void PasteEntryClick();
    void CompareClick();
    void ImportPatchClick();
    void ExportAnimatedClick();
    void UpdateFrames();
    void ReadItemNames();

    void setUpWindow();
    void setUpButtons();
    void setUpLists();
    void connectEvents();
    void setUpListMenu();
    void addTransferCommands(ListContextMenu* menu);
    void showTransferred(const std::vector<int>& entries);
    template <typename Clickable>
    void whenClicked(Clickable* control, void (TForm1::*handler)());
    void whenUserSelects(QAbstractItemView* list, void (TForm1::*handler)());
    void keepSelected(QItemSelectionModel* selection, const QItemSelection& lost);
    void dispatch(const std::function<void()>& handler);

    AnimEntry* selectedEntry();
    std::optional<int> selectedFrame() const;
    void selectEntryLine(int line);
    std::filesystem::path animDataPath() const;
    std::optional<SelectedEntry> selectedForPreview();
    ArtFolders artFolders() const;

    std::unique_ptr<Ui::TForm1> ui_;
    AnimTable& table_;
    UserDialogs& dialogs_;
    GameExePathSource gameExePath_;
    EntryListModel* entryLines_;
    AnimDataFile animDataFile_;
    ItemNameReader itemNameReader_;
    EntryPreview* preview_;
    EntryTransfer* transfer_ = nullptr;
    // Set while the program itself changes a list's selection, which must
    // raise no line-selected event.
    bool programSelects_ = false;

    OpenFileDialog diag1;
    OpenFileDialog diag2;
    bool AnimDataChosen = false;
    bool TileDataChosen = false;
};

} // namespace cadrelle
