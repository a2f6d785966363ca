#include "modal_answer.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace cadrelle::test {
namespace {

constexpr int PollMilliseconds = 10;
constexpr int SecondsToAppear = 20;

} // namespace

ModalAnswer::ModalAnswer(std::function<void(QWidget* modal)> answer)
    : answer_(std::move(answer)), deadline_(SecondsToAppear * 1000)
{
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start(PollMilliseconds);
}

ModalAnswer::~ModalAnswer()
{
    if (!answered_)
        ADD_FAILURE() << "no modal window appeared to be answered";
}

void ModalAnswer::poll()
{
    QPointer<QWidget> modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible() || !modal->isActiveWindow()) {
        if (deadline_.hasExpired())
            timer_.stop();
        return;
    }
    timer_.stop();
    answered_ = true;
    answer_(modal);
    if (modal != nullptr && modal->isVisible()) {
        ADD_FAILURE() << "the answer left the modal window open";
        if (auto* dialog = qobject_cast<QDialog*>(modal.data()))
            dialog->reject();
    }
}

void pressKey(QWidget* modal, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr && focus->window() == modal ? focus : modal, key, modifiers);
}

} // namespace cadrelle::test
