#pragma once

#include <span>

#include <QWidget>

#include "window/preview/preview_frame.h"

namespace cadrelle {

// Every frame of the entry side by side, each picture no larger than a
// thumbnail, with the frame's index and item number below; the current
// frame is outlined.
class FrameStrip : public QWidget {
    Q_OBJECT
public:
    explicit FrameStrip(QWidget* parent = nullptr);

    // The frames have to live until the next call.
    void setFrames(std::span<const PreviewFrame> frames);
    void setCurrent(int frame);
    void setBackdrop(Backdrop backdrop);
    // The cells wait for the next paint to pass, so that a window that
    // opens shows its first frame without them; they follow at once.
    void waitForFirstPaint() { waiting_ = true; }

    QRect cellRect(int frame) const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintCell(QPainter& painter, int frame) const;
    void paintThumbnail(QPainter& painter, const QRect& area, const PreviewFrame& frame) const;
    QSize cellSize() const;

    std::span<const PreviewFrame> frames_;
    int current_ = 0;
    Backdrop backdrop_ = Backdrop::Light;
    bool waiting_ = false;
};

} // namespace cadrelle
