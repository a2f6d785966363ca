#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <utility>

namespace cadrelle {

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

// The real one, a Qt timer on the GUI thread.
std::unique_ptr<FrameTicker> makeFrameTimer();

} // namespace cadrelle
