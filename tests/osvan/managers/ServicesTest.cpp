// The timer service's keyed jobs and catch-up, and the log's line format.

#include <gtest/gtest.h>

#include "osvan/core/managers/LogManager.h"
#include "osvan/core/managers/TimerManager.h"
#include "platform/runtime/DeviceClock.h"

namespace {

using osvan::core::handlers::CallbackKey;
using osvan::core::managers::LogManager;
using osvan::core::managers::TimerManager;

// The methods are empty because their addresses only serve to build keys. What runs is the lambda
// passed beside the key, so each test counts in its own locals.
struct Owner {
    void tickA() {}
    void tickB() {}
};

class TimerTest : public ::testing::Test {
  protected:
    // Declared before the timer, whose clock lambda reads it through this; swapping the two would
    // let the timer be built while this is still unset.
    std::int64_t now = 1000;
    TimerManager timer{[this] { return now; }};
    Owner a, b;
    // Moves the clock first and then ticks, so jobs due exactly at t run in this call.
    void at(std::int64_t t) {
        now = t;
        timer.tick();
    }
};

TEST_F(TimerTest, ARegistrationOfTheSameMethodOfTheSameOwnerReplaces) {
    int first = 0, second = 0, other = 0;
    timer.doLoop(1000, CallbackKey::of(&a, &Owner::tickA), [&] { ++first; });
    // Same object and same method give an equal key, so this drops the first job. Changing either
    // the object or the method makes a separate job, hence three jobs from four calls.
    timer.doLoop(1000, CallbackKey::of(&a, &Owner::tickA), [&] { ++second; });
    timer.doLoop(1000, CallbackKey::of(&b, &Owner::tickA), [&] { ++other; });
    timer.doLoop(1000, CallbackKey::of(&a, &Owner::tickB), [&] { ++other; });
    EXPECT_EQ(timer.count(), 3);
    at(2000);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(other, 2);
    timer.clearTimer(CallbackKey::of(&a, &Owner::tickA));
    // Clearing a key that no longer has a job changes nothing, so the count stays at two.
    timer.clearTimer(CallbackKey::of(&a, &Owner::tickA));
    EXPECT_EQ(timer.count(), 2);
}

TEST_F(TimerTest, ALoopThatFellBehindCatchesUpAndKeepsItsSchedule) {
    int runs = 0;
    const auto key = CallbackKey::of(&a, &Owner::tickA);
    timer.doLoop(1000, key, [&] { ++runs; });
    at(2000);
    // The run at 2000 leaves the next one due at 3000. At 5500 the periods 3000, 4000 and 5000
    // have passed, so three runs join the first to make four. The next due time stays 6000, not
    // 6500.
    at(5500);
    EXPECT_EQ(runs, 4);
    at(5999);
    EXPECT_EQ(runs, 4);
    at(6000);
    EXPECT_EQ(runs, 5);
    // A job that clears itself during a catch-up runs once.
    timer.doLoop(1000, key, [&] {
        ++runs;
        timer.clearTimer(key);
    });
    // Armed at frame time 6000, the new loop is due at 7000, so four periods have passed by 10000.
    // Clearing the key in the first run stops the other three, and runs goes from 5 to 6.
    at(10000);
    EXPECT_EQ(runs, 6);
}

TEST_F(TimerTest, OneShotsAndDelaysBelowOne) {
    int once = 0, loop = 0;
    timer.doLoop(1000, CallbackKey::of(&a, &Owner::tickA), [&] { ++loop; });
    // A delay below one runs the callback inside the call and returns the marker instead of a key.
    // The loop held under the same key is still removed.
    EXPECT_EQ(timer.doOnce(0, CallbackKey::of(&a, &Owner::tickA), [&] { ++once; }),
              TimerManager::ranAtOnce());
    EXPECT_EQ(once, 1);
    EXPECT_EQ(timer.count(), 0) << "the loop of that method is gone";
    timer.doOnce(100, CallbackKey::of(&b, &Owner::tickB), [&] { ++once; });
    // Armed at 1000 with a delay of 100, the job is due at 1100: nothing at 1099, one run at 1100,
    // none later.
    at(1099);
    at(1100);
    at(5000);
    EXPECT_EQ(once, 2);
    EXPECT_EQ(loop, 0);
    int frames = 0;
    timer.doFrameOnce(2, CallbackKey::of(&a, &Owner::tickB), [&] { ++frames; });
    // The clock stands still over both ticks, which shows that frame jobs count ticks and not
    // milliseconds.
    at(5000);
    EXPECT_EQ(frames, 0);
    at(5000);
    EXPECT_EQ(frames, 1);
}

TEST(LogManagerTest, LinesCarryLocalTimeEpochLevelReporterAndValues) {
    platform::runtime::DeviceClock::setNowMsSource(
        [] { return 1488675123456.0; });  // 2017-03-05 00:52:03.456 UTC
    // Eight hours turn 00:52:03 UTC into 8:52:3 in the line. The epoch number is printed without
    // the offset, and date and time parts are not padded with zeros.
    platform::runtime::DeviceClock::setUtcOffsetSeconds(8 * 3600);
    LogManager log;
    log.setDebugOutput(false);
    log.error("osvan.core.managers::ResLoader", "Load Error:", "no such file", 3, 2.5);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0],
              "[2017-3-5 8:52:3 = 1488675123456][error][osvan.core.managers::ResLoader]Load Error: no such "
              "file 3 2.5");
    log.debug("x", "sig=abcdef123 phone 13912345678");
    EXPECT_EQ(log.lines()[1].find("abcdef123"), std::string::npos);
    EXPECT_EQ(log.lines()[1].find("13912345678"), std::string::npos);
    // Two lines are already held, so these 998 bring the log to 1000. The console count is kept
    // apart from that list and reads 499 here.
    for (int i = 2; i < 1000; ++i)
        log.info("x", i);
    EXPECT_EQ(log.lines().size(), 1000u);
    EXPECT_EQ(log.consoleLineCount(), 499u);
    log.enabled = false;
    log.info("x", "dropped");
    EXPECT_EQ(log.lines().size(), 1000u);
    // The time source and offset are static, so they would carry over into later tests in the same
    // process.
    platform::runtime::DeviceClock::reset();
}

}  // namespace
