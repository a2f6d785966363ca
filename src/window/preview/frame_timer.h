#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <utility>

#include <QTimer>

namespace cadrelle {

// The speeds the preview plays at, in quarters of the game's own: 0.25x to 4x.
inline constexpr std::array<int, 5> SpeedQuarters{1, 2, 4, 8, 16};
inline constexpr int GameSpeedQuarters = 4;

// How long a frame stays at a speed; in microseconds, which 4x of 50 ms needs.
constexpr std::chrono::microseconds framePeriod(std::chrono::milliseconds duration, int speedQuarters)
{
    return std::chrono::microseconds(duration) * GameSpeedQuarters / speedQuarters;
}

// What moves the preview on by one frame: a repeating timer, apart so that
// tests can step it.
class FrameTicker {
public:
    virtual ~FrameTicker() = default;

    // What each tick calls; set before the first start.
    void onTick(std::function<void()> tick) { tick_ = std::move(tick); }
    // Ticks every period from now on until stopped; starting again restarts.
    virtual void start(std::chrono::microseconds period) = 0;
    virtual void stop() = 0;
    virtual bool running() const = 0;

protected:
    void tick() const { tick_(); }

private:
    std::function<void()> tick_;
};

// Makes the ticker of a preview window.
using FrameTickerSource = std::function<std::unique_ptr<FrameTicker>()>;

// When the frames of a steady rate are due. A timer of whole milliseconds
// waits until each due time, so the rate holds on average also for periods
// such as 12.5 ms; a frame that comes late is not followed by a burst.
class FrameSchedule {
public:
    using Clock = std::chrono::steady_clock;

    // The first frame is due one period from now.
    void start(Clock::time_point now, std::chrono::microseconds period);
    // How long to wait from now for the next frame, rounded up to whole
    // milliseconds; zero when it is due already.
    std::chrono::milliseconds waitFrom(Clock::time_point now) const;
    // The due frame came: the next is due one period after it, or one
    // period from now when that time has passed as well.
    void advance(Clock::time_point now);

    std::chrono::microseconds period() const { return period_; }

private:
    Clock::time_point due_;
    std::chrono::microseconds period_{0};
};

// The real ticker: a single-shot Qt timer on the GUI thread that waits for
// each frame's due time by the clock.
class FrameTimer final : public FrameTicker {
public:
    using Clock = FrameSchedule::Clock;
    using ClockReader = std::function<Clock::time_point()>;

    explicit FrameTimer(ClockReader now = Clock::now);

    void start(std::chrono::microseconds period) override;
    void stop() override;
    bool running() const override { return timer_.isActive(); }
    // How long the timer waits this time, from when it was set.
    std::chrono::milliseconds wait() const { return timer_.intervalAsDuration(); }

private:
    void waitForNext();
    void onTimeout();

    ClockReader now_;
    FrameSchedule schedule_;
    QTimer timer_;
};

std::unique_ptr<FrameTicker> makeFrameTimer();

} // namespace cadrelle
