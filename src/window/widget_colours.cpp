#include "window/widget_colours.h"

#include <QWidget>

namespace cadrelle {

void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

} // namespace cadrelle
