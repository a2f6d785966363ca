#include <chrono>

#include <QTest>
#include <gtest/gtest.h>

#include "window/preview/frame_timer.h"

namespace cadrelle::test {
namespace {

using namespace std::chrono_literals;
using Clock = FrameSchedule::Clock;

const Clock::time_point Start = Clock::time_point() + 1h;

// Frames at 4x of FrameInterval 1: 12.5 ms, which no whole-millisecond
// timer keeps frame by frame. Each row: when a frame comes, and the wait
// that the schedule then asks for.
TEST(FrameSchedule, WaitsInWholeMillisecondsKeepTheRateAndALateFrameBringsNoBurst)
{
    const struct {
        std::chrono::milliseconds came;
        std::chrono::milliseconds wait;
    } frames[] = {
        {13ms, 12ms},  // due at 25
        {25ms, 13ms},  // due at 37.5
        {38ms, 12ms},  // due at 50: four frames in 50 ms
        {50ms, 13ms},  // due at 62.5
        {120ms, 13ms}, // late: the next is due a period after it, at 132.5
        {133ms, 12ms}, // due at 145
    };
    FrameSchedule schedule;
    schedule.start(Start, 12500us);
    EXPECT_EQ(schedule.waitFrom(Start), 13ms);
    for (const auto& frame : frames) {
        SCOPED_TRACE(frame.came.count());
        schedule.advance(Start + frame.came);
        EXPECT_EQ(schedule.waitFrom(Start + frame.came), frame.wait);
    }
    EXPECT_EQ(schedule.waitFrom(Start + 146ms), 0ms);
}

// The real timer on the Qt event loop, its clock in the test's hand: the
// test sets the time each timeout sees.
class FrameTimerOnAClock : public ::testing::Test {
protected:
    void waitForTicks(int count)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return ticks == count; }));
    }

    Clock::time_point now = Start;
    FrameTimer timer{[this] { return now; }};
    int ticks = 0;
};

TEST_F(FrameTimerOnAClock, WaitsForEachFrameAsTheScheduleSays)
{
    timer.onTick([this] { ++ticks; });
    EXPECT_FALSE(timer.running());
    timer.start(12500us);
    EXPECT_TRUE(timer.running());
    EXPECT_EQ(timer.wait(), 13ms);
    now += 13ms;
    waitForTicks(1);
    EXPECT_TRUE(timer.running());
    EXPECT_EQ(timer.wait(), 12ms);
    now += 100ms;
    waitForTicks(2);
    EXPECT_TRUE(timer.running());
    EXPECT_EQ(timer.wait(), 13ms);
    timer.stop();
    EXPECT_FALSE(timer.running());
}

// The tick runs after the timer is set for the next frame, so that what the
// tick does with the timer holds.
TEST_F(FrameTimerOnAClock, ATickThatStopsOrRestartsTheTimerHasTheLastWord)
{
    timer.onTick([this] {
        ++ticks;
        if (ticks == 1)
            timer.start(50ms);
        else
            timer.stop();
    });
    timer.start(1ms);
    now += 1ms;
    waitForTicks(1);
    EXPECT_TRUE(timer.running());
    EXPECT_EQ(timer.wait(), 50ms);
    now += 50ms;
    waitForTicks(2);
    EXPECT_FALSE(timer.running());
}

} // namespace
} // namespace cadrelle::test
