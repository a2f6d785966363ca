#pragma once

#include <chrono>
#include <memory>

#include <QWidget>

#include "window/preview/backdrop.h"
#include "window/preview/frame_ticker.h"
#include "window/preview/previewed_entry.h"

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace cadrelle {

class FrameCanvas;
class FrameStrip;

// The preview window: the entry's frames in a loop on the canvas, the
// controls to play, pause and step them, to choose speed, zoom and ground,
// and the strip of every frame. Its timer runs only while it is shown and
// playing an entry of more than one frame.
class PreviewWindow : public QWidget {
    Q_OBJECT
public:
    PreviewWindow(std::unique_ptr<FrameTicker> ticker, QWidget* parent);
    ~PreviewWindow() override;

    // Another entry starts at its first frame; the same entry, changed,
    // stays on its frame while it still has it.
    void showEntry(PreviewedEntry entry);
    const PreviewedEntry& entry() const { return entry_; }
    int currentFrame() const { return current_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void makeControls();
    void layOut();
    void connectControls();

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
    PreviewedEntry entry_;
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
    QLabel* rateLabel_;
    FrameStrip* strip_;
    QScrollArea* stripArea_;
    QLabel* artLabel_;
};

} // namespace cadrelle
