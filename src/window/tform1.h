#pragma once

// The window keeps the names of the original design's controls; those that
// its designer left at their defaults stand for:
//
// | name      | what it is                                                    |
// |-----------|---------------------------------------------------------------|
// | `TForm1`  | the main window                                               |
// | `Edit1`   | the tiledata.mul field, beside the animdata.mul field         |
// | `Button1` | the left Change: FrameCount and FrameInterval of the entry    |
// | `Button2` | the right Change: the chosen frame's value, from Frame Offset |
// | `Bevel1`  | the groove across the window, under the top row               |
// | `diag1`   | the open-file dialog of animdata.mul                          |
// | `diag2`   | the open-file dialog of tiledata.mul                          |
//
// The other controls carry their role: `AnimDataFile`, `Load`, `Save`,
// `Items` (the entry list), `Frames`, `FrameCount`, `FrameInterval`,
// `FrameOffset`, `JumpID` and `Jump` (Jump to ID). Each handler is the
// control's name and its event: `Edit1Click`, `Button1Click`.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QWidget>

#include "data/anim_table.h"
#include "data/frame_list_edit.h"
#include "platform/game_folder_record.h"
#include "window/entry_search.h"
#include "window/preview/entry_preview.h"
#include "window/preview/frame_timer.h"
#include "window/user_dialogs.h"

class QAbstractItemView;
class QAction;
class QCloseEvent;
class QItemSelection;
class QItemSelectionModel;
class QKeySequence;
class QMenu;

namespace Ui {
class TForm1;
}

namespace cadrelle {

class AnimDocument;
class CheckWindow;
class EntryListModel;
class EntryTransfer;
class FindBox;

// The path of the game's executable as the game recorded it; throws when the
// record is there but cannot be read.
using GameExePathSource = std::function<std::string()>;

// The editor's one window: its controls come from tform1.ui, its handlers
// edit the one animation table through its document. Every handler runs under
// runGuarded, so no error reaches Qt's event loop; the modal parts go through
// UserDialogs.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    TForm1(AnimTable& table, UserDialogs& dialogs, GameExePathSource gameExePath = readGameExePath,
           FrameTickerSource previewTickers = makeFrameTimer, QWidget* parent = nullptr);
    ~TForm1() override;

protected:
    // Closing asks first while the table holds unsaved changes.
    void closeEvent(QCloseEvent* event) override;

private:
    // The commands of the lists' context menus and the window's keys, each
    // one action, enabled by updateActions().
    struct Commands {
        QAction* undo;
        QAction* redo;
        QAction* previewAnimation;
        QAction* copyEntry;
        QAction* pasteEntry;
        QAction* compareWithFile;
        QAction* importPatch;
        QAction* exportAnimated;
        QAction* exportGif;
        QAction* exportPngStrip;
        QAction* checkAnimations;
        QAction* find;
        QAction* findNext;
        QAction* findPrevious;
    };

    // The commands that edit the chosen entry's animation: the Edit
    // animation dialog, the cycle for every frame's item, and the frame list's.
    struct AnimationCommands {
        QAction* editAnimation;
        QAction* everyFrameItem;
        QAction* insertFrame;
        QAction* deleteFrame;
        QAction* moveFrameUp;
        QAction* moveFrameDown;
    };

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
    void UpdateFrames();
    void ReadItemNames();

    void undo();
    void redo();
    void showUndone(const std::vector<int>& entries);
    void showEntry(int entry);
    bool unsavedChangesHandled();
    void previewAnimation();
    void copyEntry();
    void pasteEntry();
    void compareWithFile();
    void importPatch();
    void exportAnimated();
    void exportGif();
    void exportPngStrip();
    void checkAnimations();
    void showEntryAsClicked(int entry);
    void find();
    void findFromBox();
    void findNext();
    void findPrevious();
    void findAgain(bool backwards);

    void editAnimation();
    void giveEveryFrameItem();
    void insertFrame();
    void deleteFrame();
    void moveFrameUp();
    void moveFrameDown();
    void runFrameListCommand(FrameListCommand command, const QString& stepName);
    void chooseFrameLine(int line);
    void setUpAnimationCommands();
    void setUpAnimationMenus(QMenu* itemsMenu, QMenu* framesMenu);
    void updateAnimationActions();

    void setUpWindow();
    void setUpButtons();
    void setUpLists();
    void connectEvents();
    void connectDocument();
    void setUpCommands();
    void setUpMenus();
    QAction* addCommand(const QString& text, const QKeySequence& key, Qt::ShortcutContext context,
                        void (TForm1::*handler)());
    void updateActions();
    template <typename Clickable>
    void whenClicked(Clickable* control, void (TForm1::*handler)());
    void whenUserSelects(QAbstractItemView* list, void (TForm1::*handler)());
    void keepSelected(QItemSelectionModel* selection, const QItemSelection& lost);
    std::function<void()> guarded(void (TForm1::*handler)());

    void showSelectedEntry();
    void showChanged(const std::vector<int>& entries);
    void changeSelectedEntry(const AnimEntry& values);
    std::optional<int> selectedEntry() const;
    std::optional<int> selectedFrame() const;
    void selectEntryLine(int line);
    void findEntryFrom(const FindRequest& request);
    std::filesystem::path animDataPath() const;
    std::optional<SelectedEntry> selectedForPreview() const;
    ArtSearchFolders artSearchFolders() const;

    std::unique_ptr<Ui::TForm1> ui_;
    UserDialogs& dialogs_;
    GameExePathSource gameExePath_;
    AnimDocument* document_;
    EntryListModel* entryLines_;
    EntryPreview* preview_;
    EntryTransfer* transfer_;
    CheckWindow* check_ = nullptr; // made when first opened
    Commands commands_{};
    AnimationCommands animationCommands_{};
    FindBox* findBox_ = nullptr; // made when first opened
    std::optional<FindRequest> lastFind_;
    // Set while the program itself changes a list's selection, which must
    // raise no line-selected event.
    bool programSelects_ = false;
    // Set while a Change button changes the entry: it shows its change itself.
    bool changingHere_ = false;

    OpenFileDialog diag1;
    OpenFileDialog diag2;
    bool AnimDataChosen = false;
    bool TileDataChosen = false;
};

} // namespace cadrelle
