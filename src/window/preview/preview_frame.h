#pragma once

#include <span>

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include "data/art/animation_images.h"
#include "data/art/item_art.h"

class QPainter;

namespace cadrelle {

// One frame as the preview shows it: the item it stands for and that item's art.
using PreviewFrame = FrameArt;

// The picture's pixels as an image, shared, not copied: the picture has to
// outlive the image. Art pixels are opaque or 0, so they are premultiplied.
QImage imageOf(const ArtPicture& picture);

// The box in picture pixels that every frame stands on (framesBox).
QSize boxOf(std::span<const PreviewFrame> frames);

// Where a picture stands in the box, in picture pixels from the box's
// top-left corner (anchoredInBox).
QPoint placeInBox(QSize box, QSize picture);

QSize sizeOf(const ArtPicture& picture);

// The mark of a frame without a picture: "no picture" or "unreadable";
// empty for a picture.
QString markOf(ArtState state);

// The neutral ground a frame is drawn on; an export takes the light or the dark one.
enum class Backdrop { Light, Dark, Checkered };

inline const QColor LightBackdrop = QColor::fromRgb(LightGroundArgb);
inline const QColor DarkBackdrop = QColor::fromRgb(DarkGroundArgb);
inline const QColor CheckerLight{0xFF, 0xFF, 0xFF};
inline const QColor CheckerDark{0xC0, 0xC0, 0xC0};
inline constexpr int CheckerSquare = 8;

// Fills the area; the squares of the checkered ground start at its top-left corner.
void paintBackdrop(QPainter& painter, const QRect& area, Backdrop backdrop);

// A colour for text that reads well on the ground.
QColor textColourOn(Backdrop backdrop);

} // namespace cadrelle
