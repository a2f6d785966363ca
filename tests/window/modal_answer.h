#pragma once

#include <functional>

#include <QDeadlineTimer>
#include <QTimer>
#include <Qt>

class QWidget;

namespace cadrelle::test {

// Answers the next modal window once it is shown and active, from inside its
// own event loop, as the user would: make one just before the step that opens
// the window, which has 20 seconds to appear. A window that the answer leaves open is closed, so that no test
// hangs; both that and a window that never appeared fail the test.
class ModalAnswer {
public:
    explicit ModalAnswer(std::function<void(QWidget* modal)> answer);
    ~ModalAnswer();
    ModalAnswer(const ModalAnswer&) = delete;
    ModalAnswer& operator=(const ModalAnswer&) = delete;

private:
    void poll();

    std::function<void(QWidget*)> answer_;
    QTimer timer_;
    QDeadlineTimer deadline_;
    bool answered_ = false;
};

// Presses a key where the focus is in the modal window, as the keyboard does.
void pressKey(QWidget* modal, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

} // namespace cadrelle::test
