#pragma once

#include <functional>

#include <QKeySequence>
#include <QString>
#include <Qt>

class QAction;
class QWidget;

namespace cadrelle {

// One command of a window: an action with its text and key, which context
// menus show beside it, and a handler that is run as given. An action of the
// window's context has its key anywhere in the window; one of a widget's
// context gets it from the widgets it is added to.
QAction* addWindowCommand(QWidget* window, const QString& text, const QKeySequence& key, Qt::ShortcutContext context,
                          std::function<void()> handler);

} // namespace cadrelle
