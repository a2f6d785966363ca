#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <QStyledItemDelegate>

class QWidget;

namespace cadrelle {

// The window's font, colours and list lines.

// The window's font: MS Sans Serif where it is installed (on Windows its
// outline twin, Microsoft Sans Serif), else the desktop's sans-serif font
// narrowed to about MS Sans Serif's widths, always 11 pixels high.
QFont windowFont();

inline const QColor Red{255, 0, 0};
inline const QColor Green{0, 128, 0};
inline const QColor Black{0, 0, 0};
inline const QColor White{255, 255, 255};

// Sets one colour of a widget for every state, enabled and disabled alike.
void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);

// The control, given the object name that tests and the window's own code
// find it by.
template <typename Control>
Control* named(Control* control, const char* name)
{
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

// The same, and the name that screen readers say for it.
template <typename Control>
Control* accessiblyNamed(Control* control, const QString& name)
{
    control->setObjectName(name);
    control->setAccessibleName(name);
    return control;
}

// Draws list lines at a fixed height, whatever the font would ask for.
class FixedRowHeightDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    FixedRowHeightDelegate(int rowHeight, QObject* parent);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int rowHeight_;
};

} // namespace cadrelle
