#pragma once

#include <functional>
#include <vector>

#include <QObject>
#include <QString>

class QAbstractItemView;
class QAction;
class QKeySequence;
class QMenu;
class QPoint;
class QWidget;

namespace cadrelle {

// The context menu of the main window's lists. Its commands act on the lines
// chosen before, so asking for the menu leaves every selection alone: the
// right button, the Menu key and Shift+F10 open it, and a right press selects
// nothing, where Qt's item views select on it.
class ListContextMenu : public QObject {
    Q_OBJECT
public:
    explicit ListContextMenu(QWidget* window);

    // A command at the end of the menu, shown disabled while available says
    // no. A key, if given, gives the command anywhere in the window; run
    // checks for itself what it can do then.
    void addCommand(const QString& text, const QKeySequence& key, std::function<void()> run,
                    std::function<bool()> available);
    // Lets the list open the menu.
    void offerOn(QAbstractItemView* list);

private:
    struct Command {
        QString text;
        std::function<void()> run;
        std::function<bool()> available;
        QAction* action; // once the menu is made
    };

    void showAt(const QPoint& global);

    QWidget* window_;
    QMenu* menu_ = nullptr;
    std::vector<Command> commands_;
};

} // namespace cadrelle
