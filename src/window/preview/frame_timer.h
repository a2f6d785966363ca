#pragma once

#include <QTimer>

#include "window/preview/frame_schedule.h"
#include "window/preview/frame_ticker.h"

namespace cadrelle {

// A ticker on a single-shot Qt timer that waits for each frame's due time.
class FrameTimer final : public FrameTicker {
public:
    FrameTimer();

    void start(std::chrono::microseconds period) override;
    void stop() override;
    bool running() const override { return timer_.isActive(); }

private:
    void waitForNext();
    void onTimeout();

    FrameSchedule schedule_;
    QTimer timer_;
};

} // namespace cadrelle
