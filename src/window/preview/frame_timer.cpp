#include "window/preview/frame_timer.h"

namespace cadrelle {

std::unique_ptr<FrameTicker> makeFrameTimer()
{
    return std::make_unique<FrameTimer>();
}

FrameTimer::FrameTimer()
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { onTimeout(); });
}

void FrameTimer::start(std::chrono::microseconds period)
{
    schedule_.start(FrameSchedule::Clock::now(), period);
    waitForNext();
}

void FrameTimer::stop()
{
    timer_.stop();
}

void FrameTimer::waitForNext()
{
    timer_.start(schedule_.waitFrom(FrameSchedule::Clock::now()));
}

void FrameTimer::onTimeout()
{
    schedule_.advance(FrameSchedule::Clock::now());
    waitForNext();
    // Last: the tick may stop the timer or start it anew.
    tick();
}

} // namespace cadrelle
