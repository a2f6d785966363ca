#pragma once

#include <QObject>

class QWidget;

namespace cadrelle {

// Gives an edit field a click: a left press and release inside it while it is
// enabled. Enter in the field counts as a click too, so that the keyboard
// reaches the field's dialog. Focus and typing raise nothing.
class EditClickFilter : public QObject {
    Q_OBJECT
public:
    explicit EditClickFilter(QWidget* field);

signals:
    void clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onMouse(QEvent* event);

    QWidget* field_;
    bool pressedInside_ = false;
};

} // namespace cadrelle
