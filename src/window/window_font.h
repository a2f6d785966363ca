#pragma once

#include <QFont>

namespace cadrelle {

// The window's font: MS Sans Serif where it is installed, else the desktop's
// sans-serif font narrowed to about MS Sans Serif's widths, always 11 pixels
// high.
QFont windowFont();

} // namespace cadrelle
