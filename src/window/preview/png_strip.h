#pragma once

#include <span>

#include <QByteArray>

#include "data/art/gif_writer.h"
#include "window/preview/preview_frame.h"

namespace cadrelle {

// The frames side by side in one PNG, for wikis and sprite sheets: each
// frame the box of the frames at the zoom, standing on the ground as in the
// GIF, the first frame at the left. The loop of the choices plays no part.
QByteArray pngStrip(std::span<const PreviewFrame> frames, const ExportChoices& choices);

} // namespace cadrelle
