#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "window/preview/frame_ticker.h"

namespace cadrelle::test {

// The state of the preview's ticker, which a test moves on by hand.
struct SteppedTicks {
    bool running = false;
    std::chrono::microseconds period{0};
    std::function<void()> tick;
};

class SteppedTicker final : public FrameTicker {
public:
    explicit SteppedTicker(std::shared_ptr<SteppedTicks> ticks) : ticks_(std::move(ticks))
    {
        ticks_->tick = [this] { tick(); };
    }
    ~SteppedTicker() override { ticks_->running = false; }

    void start(std::chrono::microseconds period) override
    {
        ticks_->running = true;
        ticks_->period = period;
    }
    void stop() override { ticks_->running = false; }
    bool running() const override { return ticks_->running; }

private:
    std::shared_ptr<SteppedTicks> ticks_;
};

inline FrameTickerSource steppedTickers(std::shared_ptr<SteppedTicks> ticks)
{
    return [ticks] { return std::make_unique<SteppedTicker>(ticks); };
}

} // namespace cadrelle::test
