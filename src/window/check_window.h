#pragma once

#include <functional>
#include <string>

#include <QWidget>

#include "data/anim_check.h"

class QLabel;
class QTableView;

namespace cadrelle {

class AnimDocument;
class ArtLibrary;
class CheckRows;

// Where the check finds the art and the names: nothing when there are none.
struct CheckSources {
    std::function<const ArtLibrary*()> art;
    std::function<bool()> namesRead;
};

// The check window, "Check - animdata.mul": one row per finding of every
// animated entry of the table, by entry, and a line that counts them. It
// checks the table anew after each change of it. It goes with the main window.
class CheckWindow : public QWidget {
    Q_OBJECT
public:
    CheckWindow(const AnimDocument& document, CheckSources sources, QWidget* mainWindow);
    ~CheckWindow() override;

    // Checks the table and shows the window on it, named after fileName.
    void open(const QString& fileName);

signals:
    // The user asked to see the entry in the main window: a double click or
    // Enter on its row.
    void entryChosen(int entry);

private:
    void recheck();

    const AnimDocument& document_;
    CheckSources sources_;
    CheckRows* rows_;
    QTableView* list_;
    QLabel* counts_;
};

} // namespace cadrelle
