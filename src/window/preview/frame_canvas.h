#pragma once

#include <QSize>
#include <QWidget>

#include "window/preview/preview_frame.h"

namespace cadrelle {

// The current frame, large: the picture zoomed by whole pixels without
// smoothing, on a box as large as the entry's largest frame, so that every
// frame stands on the same spot and the animation does not jump.
class FrameCanvas : public QWidget {
    Q_OBJECT
public:
    explicit FrameCanvas(QWidget* parent = nullptr);

    // The box in picture pixels that every frame of the entry stands on.
    void setBox(QSize box);
    void setZoom(int zoom);
    void setBackdrop(Backdrop backdrop);
    // The frame has to live until the next call; nothing shows an empty box.
    void showFrame(const PreviewFrame* frame);

    // The box on the screen: centred across, standing on the bottom margin.
    QRect screenBox() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static bool hasPicture(const PreviewFrame* frame);
    void paintPicture(QPainter& painter, const ArtPicture& picture) const;

    QSize box_;
    int zoom_ = 1;
    Backdrop backdrop_ = Backdrop::Light;
    const PreviewFrame* frame_ = nullptr;
};

} // namespace cadrelle
