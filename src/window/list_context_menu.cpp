#include "window/list_context_menu.h"

#include <utility>

#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

namespace cadrelle {
namespace {

bool isRightButtonEvent(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: return static_cast<const QMouseEvent*>(event)->button() == Qt::RightButton;
    case QEvent::MouseMove: return (static_cast<const QMouseEvent*>(event)->buttons() & Qt::RightButton) != 0;
    default: return false;
    }
}

bool isMenuKey(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == Qt::Key_Menu || (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier);
}

// Opens the menu from one list: a filter of its events and its viewport's.
class MenuOpener : public QObject {
public:
    using Shower = std::function<void(const QPoint& global)>;
    MenuOpener(QAbstractItemView* list, Shower showMenu)
        : QObject(list), list_(list), viewport_(list->viewport()), showMenu_(std::move(showMenu))
    {
        list->installEventFilter(this);
        viewport_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool onListEvent(QEvent* event);
    // Where a menu asked for by key opens: below the current line, or at the
    // list's top-left corner when it has none.
    QPoint keyMenuPlace() const;

    QAbstractItemView* list_;
    // Kept, not asked of the list: the viewport still sends events while the
    // list is being destroyed, when the list's own calls are no longer safe.
    QWidget* viewport_;
    Shower showMenu_;
};

bool MenuOpener::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == viewport_) {
        if (event->type() == QEvent::ContextMenu) {
            showMenu_(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        return isRightButtonEvent(event);
    }
    if (watched == list_)
        return onListEvent(event);
    return false;
}

bool MenuOpener::onListEvent(QEvent* event)
{
    if (isMenuKey(event)) {
        showMenu_(keyMenuPlace());
        return true;
    }
    // Some window systems send their own menu event for the Menu key or
    // Shift+F10, after the key that has shown the menu already.
    if (event->type() == QEvent::ContextMenu) {
        const auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        if (menuEvent->reason() == QContextMenuEvent::Keyboard)
            return true;
        showMenu_(menuEvent->globalPos());
        return true;
    }
    return false;
}

QPoint MenuOpener::keyMenuPlace() const
{
    const QRect line = list_->visualRect(list_->currentIndex());
    const QPoint place = line.isValid() ? line.bottomLeft() : QPoint(0, 0);
    return viewport_->mapToGlobal(place);
}

} // namespace

void offerContextMenu(QAbstractItemView* list, QMenu* menu)
{
    new MenuOpener(list, [menu](const QPoint& global) { menu->popup(global); });
}

} // namespace cadrelle
