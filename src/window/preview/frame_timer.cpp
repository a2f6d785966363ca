#include "window/preview/frame_timer.h"

namespace cadrelle {

void FrameSchedule::start(Clock::time_point now, std::chrono::microseconds period)
{
    period_ = period;
    due_ = now + period;
}

std::chrono::milliseconds FrameSchedule::waitFrom(Clock::time_point now) const
{
    if (due_ <= now)
        return std::chrono::milliseconds(0);
    return std::chrono::ceil<std::chrono::milliseconds>(due_ - now);
}

void FrameSchedule::advance(Clock::time_point now)
{
    due_ += period_;
    if (due_ <= now)
        due_ = now + period_;
}

std::unique_ptr<FrameTicker> makeFrameTimer()
{
    return std::make_unique<FrameTimer>();
}

FrameTimer::FrameTimer(ClockReader now) : now_(std::move(now))
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { onTimeout(); });
}

void FrameTimer::start(std::chrono::microseconds period)
{
    schedule_.start(now_(), period);
    waitForNext();
}

void FrameTimer::stop()
{
    timer_.stop();
}

void FrameTimer::waitForNext()
{
    timer_.start(schedule_.waitFrom(now_()));
}

void FrameTimer::onTimeout()
{
    schedule_.advance(now_());
    waitForNext();
    // Last: the tick may stop the timer or start it anew.
    tick();
}

} // namespace cadrelle
