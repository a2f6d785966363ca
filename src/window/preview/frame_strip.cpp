#include "window/preview/frame_strip.h"

#include <algorithm>

#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include "platform/int_text.h"

namespace cadrelle {
namespace {

constexpr int Thumbnail = 64;
constexpr int Padding = 4;
constexpr int Outline = 2;

} // namespace

FrameStrip::FrameStrip(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FrameStrip::setFrames(std::span<const PreviewFrame> frames)
{
    frames_ = frames;
    current_ = 0;
    updateGeometry();
    adjustSize();
    update();
}

void FrameStrip::setCurrent(int frame)
{
    update(cellRect(current_));
    current_ = frame;
    update(cellRect(current_));
}

void FrameStrip::setBackdrop(Backdrop backdrop)
{
    backdrop_ = backdrop;
    update();
}

QSize FrameStrip::cellSize() const
{
    return {Thumbnail + 2 * Padding, Thumbnail + 3 * Padding + 2 * fontMetrics().height()};
}

QRect FrameStrip::cellRect(int frame) const
{
    const QSize cell = cellSize();
    return {QPoint(frame * cell.width(), 0), cell};
}

QSize FrameStrip::sizeHint() const
{
    const QSize cell = cellSize();
    return {cell.width() * std::max<int>(1, static_cast<int>(frames_.size())), cell.height()};
}

void FrameStrip::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().window());
    if (waiting_) {
        waiting_ = false;
        QTimer::singleShot(0, this, qOverload<>(&QWidget::update));
        return;
    }
    const int width = cellSize().width();
    const int first = event->rect().left() / width;
    const int last = std::min<int>(event->rect().right() / width, static_cast<int>(frames_.size()) - 1);
    for (int frame = first; frame <= last; ++frame)
        paintCell(painter, frame);
}

void FrameStrip::paintCell(QPainter& painter, int frame) const
{
    const QRect cell = cellRect(frame);
    const QRect thumbnail(cell.topLeft() + QPoint(Padding, Padding), QSize(Thumbnail, Thumbnail));
    if (frame == current_)
        painter.fillRect(thumbnail.adjusted(-Outline, -Outline, Outline, Outline), palette().highlight());
    paintBackdrop(painter, thumbnail, backdrop_);
    paintThumbnail(painter, thumbnail, frames_[static_cast<std::size_t>(frame)]);

    const QRect text(thumbnail.left(), thumbnail.bottom() + 1 + Padding, Thumbnail, 2 * fontMetrics().height());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(text, Qt::AlignHCenter | Qt::AlignTop,
                     QString::number(frame) + u'\n' +
                         QString::fromStdString(hex4(frames_[static_cast<std::size_t>(frame)].item)));
}

// A picture larger than the thumbnail is shrunk to fit, without smoothing;
// it stands on the thumbnail's bottom centre.
void FrameStrip::paintThumbnail(QPainter& painter, const QRect& area, const PreviewFrame& frame) const
{
    if (!frame.art.picture) {
        painter.setPen(textColourOn(backdrop_));
        painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, markOf(frame.art.state));
        return;
    }
    const QSize picture = sizeOf(*frame.art.picture);
    const bool fits = picture.width() <= area.width() && picture.height() <= area.height();
    const QSize shown = fits ? picture : picture.scaled(area.size(), Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    const QPoint at = area.topLeft() + placeInBox(area.size(), shown);
    painter.drawImage(QRect(at, shown), imageOf(*frame.art.picture));
}

} // namespace cadrelle
