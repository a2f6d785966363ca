#include "window/preview/preview_frame.h"

#include <algorithm>
#include <cstdlib>

#include <QPainter>

namespace cadrelle {
namespace {

void paintCheckers(QPainter& painter, const QRect& area)
{
    painter.fillRect(area, CheckerLight);
    for (int y = 0; y < area.height(); y += CheckerSquare)
        for (int x = (y / CheckerSquare % 2) * CheckerSquare; x < area.width(); x += 2 * CheckerSquare)
            painter.fillRect(QRect(area.left() + x, area.top() + y, CheckerSquare, CheckerSquare) & area, CheckerDark);
}

} // namespace

QImage imageOf(const ArtPicture& picture)
{
    return QImage(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.width, picture.height,
                  static_cast<qsizetype>(picture.width) * 4, QImage::Format_ARGB32_Premultiplied);
}

QSize boxOf(std::span<const PreviewFrame> frames)
{
    const PictureSize box = framesBox(frames);
    return {box.width, box.height};
}

QPoint placeInBox(QSize box, QSize picture)
{
    const PicturePlace place = anchoredInBox({box.width(), box.height()}, {picture.width(), picture.height()});
    return {place.x, place.y};
}

QSize sizeOf(const ArtPicture& picture)
{
    return {picture.width, picture.height};
}

QString markOf(ArtState state)
{
    switch (state) {
    case ArtState::Picture: break;
    case ArtState::NoPicture: return QStringLiteral("no picture");
    case ArtState::Unreadable: return QStringLiteral("unreadable");
    }
    return {};
}

void paintBackdrop(QPainter& painter, const QRect& area, Backdrop backdrop)
{
    switch (backdrop) {
    case Backdrop::Light: painter.fillRect(area, LightBackdrop); break;
    case Backdrop::Dark: painter.fillRect(area, DarkBackdrop); break;
    case Backdrop::Checkered: paintCheckers(painter, area); break;
    }
}

QColor textColourOn(Backdrop backdrop)
{
    return backdrop == Backdrop::Dark ? QColor(Qt::white) : QColor(Qt::black);
}

} // namespace cadrelle
