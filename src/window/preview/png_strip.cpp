#include "window/preview/png_strip.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include "platform/errors.h"

namespace cadrelle {

QByteArray pngStrip(std::span<const PreviewFrame> frames, const ExportChoices& choices)
{
    const QSize cell = boxOf(frames) * choices.zoom;
    QImage strip(cell.width() * static_cast<int>(frames.size()), cell.height(), QImage::Format_ARGB32_Premultiplied);
    if (strip.isNull())
        throw UserFacingError("Not enough memory for a strip of " + std::to_string(frames.size()) + " frames");
    strip.fill(Qt::transparent);
    {
        QPainter painter(&strip);
        for (std::size_t frame = 0; frame < frames.size(); ++frame) {
            const ArtPicture shown = frameInBox(frames[frame], framesBox(frames), choices.ground);
            painter.drawImage(QRect(QPoint(static_cast<int>(frame) * cell.width(), 0), cell), imageOf(shown));
        }
    }
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    if (!strip.save(&out, "PNG"))
        throw UserFacingError("Cannot make the PNG strip");
    return bytes;
}

} // namespace cadrelle
