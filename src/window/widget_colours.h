#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace cadrelle {

inline const QColor Red{255, 0, 0};
inline const QColor Green{0, 128, 0};
inline const QColor Black{0, 0, 0};
inline const QColor White{255, 255, 255};

// Sets one colour of a widget for every state, enabled and disabled alike.
void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);

} // namespace cadrelle
