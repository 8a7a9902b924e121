/*
 * Checks CountDownTimer against a clock that moves only when a test says so. The timer does its
 * work when it is asked: a query such as CurrentTime, GetPercent or IsTimeUp takes off the game
 * time passed since the last counted frame and fires the callback if the time ran out. Tests
 * therefore move the clock first, then query, and only then look at `calls`.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "utils/clock/CountDownTimer.h"

namespace shopfloor {
namespace {

// Game time and frames that the test moves by hand.
class ManualClock final : public IGameClock {
public:
    double GameTime() const override { return time; }
    std::uint64_t FrameCount() const override { return frame; }
    // Moves time and frame number together, as a real frame would. Changing `time` alone imitates
    // time passing inside one frame, which the timer must not count yet.
    void Frame(double seconds) {
        time += seconds;
        ++frame;
    }
    double time = 0;
    std::uint64_t frame = 1;
};

class CountDownTimerTest : public ::testing::Test {
protected:
    // The timer comes back stopped. Its callback uses this fixture and it reads the fixture's
    // clock, so it must not outlive the test body.
    CountDownTimer MakeTimer(float duration, bool autocycle = false) {
        return CountDownTimer(
            duration, [this] { ++calls; }, autocycle, false, clock);
    }
    ManualClock clock;
    int calls = 0;
};

TEST_F(CountDownTimerTest, PolledEveryFrameFiresOnceOnTheFirstFrameAtOrAfterItsEnd) {
    engine::LogCapture log;
    CountDownTimer timer = MakeTimer(10);
    EXPECT_TRUE(timer.IsStoped());
    timer.Start();
    EXPECT_FALSE(timer.IsStoped());
    EXPECT_TRUE(timer.IsStart());
    // A frame of 1/64 s adds up to 10 s exactly, on frame 640.
    double firedAt = -1;
    // 1/64 has an exact binary form, so the sum has no rounding error and 640 frames give exactly
    // 10. The 260 frames after that show that the callback does not fire again.
    for (int i = 0; i < 900; ++i) {
        clock.Frame(1.0 / 64.0);
        // This query is what advances the timer, so it has to come before `calls` is read for the
        // same frame.
        const float percent = timer.GetPercent();
        if (calls == 1 && firedAt < 0) firedAt = clock.time;
        if (clock.time < 10.0) {
            EXPECT_EQ(calls, 0) << clock.time;
            EXPECT_LT(percent, 1.0f);
        } else {
            EXPECT_EQ(percent, 1.0f) << clock.time;
        }
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(firedAt, 10.0) << "that very frame, not one later";
    EXPECT_TRUE(timer.IsStoped());
    EXPECT_FALSE(timer.IsStart());
    EXPECT_TRUE(timer.IsTimeUp());
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "开始计时"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "计时结束"), 1);
}

TEST_F(CountDownTimerTest, CountsOnlyWhenAskedAndAtMostOnceAFrame) {
    CountDownTimer timer = MakeTimer(10);
    timer.Start();
    for (int i = 0; i < 20; ++i) clock.Frame(1.0);
    EXPECT_EQ(calls, 0) << "a timer nobody polls never fires";
    // The first query after 20 unpolled frames takes off all 20 s at once and fires the callback,
    // once.
    EXPECT_LE(timer.CurrentTime(), 0.0f);
    EXPECT_EQ(calls, 1);

    calls = 0;
    timer.Start();
    EXPECT_FLOAT_EQ(timer.CurrentTime(), 10.0f) << "the frame it started in does not count";
    clock.Frame(3.0);
    EXPECT_FLOAT_EQ(timer.CurrentTime(), 7.0f);
    clock.time += 2.0;  // time moves within the same frame: not counted again
    EXPECT_FLOAT_EQ(timer.CurrentTime(), 7.0f);
    // Adds no time but a new frame number, so the 2 s added before are counted now: 7 - 2 = 5.
    clock.Frame(0.0);
    EXPECT_FLOAT_EQ(timer.CurrentTime(), 5.0f);
    EXPECT_NEAR(timer.GetPercent(), 0.5f, 1e-6);
}

TEST_F(CountDownTimerTest, PauseKeepsTheTimeLeftUntilContinue) {
    engine::LogCapture log;
    CountDownTimer timer = MakeTimer(10);
    timer.Start();
    clock.Frame(6.0);
    // Pausing first counts the time up to this frame: nobody had polled, yet 10 - 6 = 4 s are
    // left.
    timer.Pause();
    EXPECT_FLOAT_EQ(timer.CurrentTime(), 4.0f);
    EXPECT_TRUE(timer.IsStoped());
    EXPECT_FALSE(timer.IsStart());
    for (int i = 0; i < 30; ++i) {
        clock.Frame(1.0);
        EXPECT_FLOAT_EQ(timer.CurrentTime(), 4.0f);
    }
    timer.Continue();
    EXPECT_TRUE(timer.IsStart());
    // Uses up 3 of the 4 s left. The 30 s spent paused must not be taken off after Continue, or
    // the timer would fire here.
    for (int i = 0; i < 3; ++i) {
        clock.Frame(1.0);
        timer.IsTimeUp();
    }
    EXPECT_EQ(calls, 0);
    clock.Frame(1.0);
    EXPECT_TRUE(timer.IsTimeUp());
    EXPECT_EQ(calls, 1) << "ends 4 s of game time after Continue";
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "暂停计时"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "继续计时"), 1);
}

TEST_F(CountDownTimerTest, ZeroDurationsAndEndNeverCallBack) {
    engine::LogCapture log;
    CountDownTimer timer = MakeTimer(10);
    // A negative duration becomes 0. The timer then has nothing to count down, so it is found
    // expired without the callback having run.
    timer.Reset(-5, false);
    EXPECT_EQ(timer.Duration(), 0.0f);
    clock.Frame(1.0);
    EXPECT_TRUE(timer.IsTimeUp());
    EXPECT_EQ(timer.GetPercent(), 1.0f);
    EXPECT_FALSE(timer.IsStoped()) << "found expired, but it never ran out, so it was not ended";
    EXPECT_EQ(calls, 0);

    CountDownTimer negative(
        -3, [this] { ++calls; }, false, true, clock);
    EXPECT_EQ(negative.Duration(), 0.0f);

    timer.Reset(5, false);
    clock.Frame(2.0);
    // 3 s are left at this point. End drops them to 0 and stops the timer without calling back,
    // and later frames do not change that.
    timer.End();
    EXPECT_EQ(timer.CurrentTime(), 0.0f);
    EXPECT_TRUE(timer.IsStoped());
    EXPECT_FALSE(timer.IsStart());
    clock.Frame(10.0);
    EXPECT_TRUE(timer.IsTimeUp());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "终止计时"), 1);

    // Reset(d, true) arms it stopped: nothing counts until Continue.
    timer.Reset(5, true);
    clock.Frame(10.0);
    EXPECT_FLOAT_EQ(timer.CurrentTime(), 5.0f);
}

TEST_F(CountDownTimerTest, AutoCycleRestartsOnlyATimerFoundExpiredWhileRunning) {
    engine::LogCapture log;
    CountDownTimer timer = MakeTimer(3, /*autocycle=*/true);
    // A duration of 0 is expired from the start, and the next query finds it so while still
    // running. That is the case in which autocycle restarts it; the two start lines come from this
    // Reset and from the restart.
    timer.Reset(0, false);
    EXPECT_TRUE(timer.IsAutoCycle());
    clock.Frame(1.0);
    timer.CurrentTime();
    EXPECT_EQ(timer.Duration(), 0.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "开始计时"), 2) << "restarted with its duration";

    // With 2 s to count, the timer runs out in the normal way: it calls back once and stops. Being
    // stopped, it is not restarted by later queries.
    timer.Reset(2, false);
    clock.Frame(2.0);
    EXPECT_TRUE(timer.IsTimeUp());
    EXPECT_EQ(calls, 1);
    clock.Frame(5.0);
    EXPECT_TRUE(timer.IsTimeUp()) << "ran out normally: stopped, not restarted";
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace shopfloor
