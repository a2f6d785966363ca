#include "window/window_command.h"

#include <utility>

#include <QAction>
#include <QWidget>

namespace cadrelle {

QAction* addWindowCommand(QWidget* window, const QString& text, const QKeySequence& key, Qt::ShortcutContext context,
                          std::function<void()> handler)
{
    auto* command = new QAction(text, window);
    command->setShortcut(key);
    command->setShortcutContext(context);
    command->setShortcutVisibleInContextMenu(true);
    if (context == Qt::WindowShortcut)
        window->addAction(command);
    QObject::connect(command, &QAction::triggered, window, std::move(handler));
    return command;
}

} // namespace cadrelle
