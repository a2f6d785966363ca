#include "window/preview/frame_canvas.h"

#include <QPainter>

namespace cadrelle {
namespace {

constexpr int Margin = 8;
// Room for a mark.
constexpr int SmallestSide = 96;

} // namespace

FrameCanvas::FrameCanvas(QWidget* parent) : QWidget(parent), box_(EmptyFramesBox.width, EmptyFramesBox.height)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FrameCanvas::setBox(QSize box)
{
    box_ = box;
    updateGeometry();
    update();
}

void FrameCanvas::setZoom(int zoom)
{
    zoom_ = zoom;
    updateGeometry();
    update();
}

void FrameCanvas::setBackdrop(Backdrop backdrop)
{
    backdrop_ = backdrop;
    update();
}

// From picture to picture only the box changes; a mark may reach past it.
void FrameCanvas::showFrame(const PreviewFrame* frame)
{
    const bool picturesOnly = hasPicture(frame_) && hasPicture(frame);
    frame_ = frame;
    if (picturesOnly)
        update(screenBox());
    else
        update();
}

bool FrameCanvas::hasPicture(const PreviewFrame* frame)
{
    return frame != nullptr && frame->art.picture != nullptr;
}

QSize FrameCanvas::sizeHint() const
{
    return (box_ * zoom_ + QSize(2 * Margin, 2 * Margin)).expandedTo(QSize(SmallestSide, SmallestSide));
}

QRect FrameCanvas::screenBox() const
{
    const QSize size = box_ * zoom_;
    return {QPoint((width() - size.width()) / 2, height() - Margin - size.height()), size};
}

void FrameCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintBackdrop(painter, rect(), backdrop_);
    if (frame_ == nullptr)
        return;
    if (frame_->art.picture) {
        paintPicture(painter, *frame_->art.picture);
        return;
    }
    painter.setPen(textColourOn(backdrop_));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, markOf(frame_->art.state));
}

void FrameCanvas::paintPicture(QPainter& painter, const ArtPicture& picture) const
{
    const QRect box = screenBox();
    const QPoint at = box.topLeft() + placeInBox(box_, sizeOf(picture)) * zoom_;
    painter.drawImage(QRect(at, sizeOf(picture) * zoom_), imageOf(picture));
}

} // namespace cadrelle
