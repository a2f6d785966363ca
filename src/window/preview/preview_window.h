#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include <QWidget>

#include "data/art/gif_writer.h"
#include "window/preview/export_dialog.h"
#include "window/preview/frame_timer.h"
#include "window/preview/previewed_entry.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QSpinBox;

namespace cadrelle {

class FrameCanvas;
class FrameStrip;
class PreviewHues;

// The preview window: the entry's frames in a loop on the canvas, the
// controls to play, pause and step them, to choose speed, zoom, ground and
// hue, the strip of every frame, and the exports. Its timer runs only while
// it is shown and playing an entry of more than one frame.
class PreviewWindow : public QWidget {
    Q_OBJECT
public:
    PreviewWindow(std::unique_ptr<FrameTicker> ticker, PreviewHues& hues, QWidget* parent);
    ~PreviewWindow() override;

    // Another entry starts at its first frame; the same entry, changed,
    // stays on its frame while it still has it. The hue stays.
    void showEntry(PreviewedEntry entry);
    const PreviewedEntry& entry() const { return entry_; }
    // The shown entry's flag, changed.
    void showAnimationFlag(ShownFlag flag);
    int currentFrame() const { return current_; }
    // The frames as the canvas and the strip show them: in the hue.
    const std::vector<PreviewFrame>& shownFrames() const { return hued_ ? *hued_ : entry_.frames; }
    int hue() const;
    // What an export starts from: the zoom, and the light or dark ground,
    // or no ground for the checkered one, which stands for none.
    ExportChoices exportStart() const;

signals:
    void exportRequested(ExportKind kind);
    // The user set or cleared the entry's Animation flag; the box shows the
    // flag as the next showEntry() gives it.
    void animationFlagClicked(bool on);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void makeControls();
    void layOut();
    void connectControls();

    void showAnimationFlag();
    void updateHueBox();
    void showHue();
    void openHueList();

    void setPlaying(bool playing);
    void step(int by);
    void advance();
    void showCurrentFrame();
    void keepCurrentCellInView();
    void updateControls();
    void updateTicker();
    void growToFit();

    bool canPlay() const;
    int frameCount() const { return static_cast<int>(entry_.frames.size()); }
    std::chrono::microseconds period() const;
    int speedQuarters() const;
    QString frameText() const;
    QString rateText() const;

    std::unique_ptr<FrameTicker> ticker_;
    std::chrono::microseconds tickerPeriod_{0};
    PreviewHues& hues_;
    PreviewedEntry entry_;
    std::optional<std::vector<PreviewFrame>> hued_; // while a hue of the table is chosen
    int current_ = 0;
    bool playing_ = true;

    FrameCanvas* canvas_;
    QPushButton* back_;
    QPushButton* playPause_;
    QPushButton* forward_;
    QLabel* frameLabel_;
    QComboBox* speed_;
    QComboBox* zoom_;
    QComboBox* backdrop_;
    QCheckBox* animationFlag_;
    QSpinBox* hue_;
    QLabel* hueName_;
    QPushButton* chooseHue_;
    QPushButton* exportGif_;
    QPushButton* exportStrip_;
    QLabel* rateLabel_;
    FrameStrip* strip_;
    QScrollArea* stripArea_;
    QLabel* artLabel_;
};

} // namespace cadrelle
