#pragma once

#include <optional>

#include "data/art/gif_writer.h"

class QWidget;

namespace cadrelle {

// What an entry's animation is exported as.
enum class ExportKind { Gif, PngStrip };

// The small dialog before the file is chosen: zoom, background and, for a
// GIF, loop, starting at start. Nothing when it is cancelled.
std::optional<ExportChoices> chooseExportChoices(QWidget* parent, ExportKind kind, const ExportChoices& start);

} // namespace cadrelle
