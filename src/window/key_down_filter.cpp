#include "window/key_down_filter.h"

#include <QKeyEvent>
#include <QWidget>

namespace cadrelle {

int keyCodeOf(int qtKey)
{
    return qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter ? EnterKeyCode : qtKey;
}

KeyDownFilter::KeyDownFilter(QWidget* widget) : QObject(widget), widget_(widget)
{
    widget->installEventFilter(this);
}

bool KeyDownFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widget_ && widget_->isEnabled() && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        emit keyDown(keyCodeOf(key->key()), key->modifiers());
    }
    return false;
}

} // namespace cadrelle
