/*
 * Checks throws that carry a value on from its release speed and bring it to rest within limits.
 * InertiaThrow::plan is tested alone for its end and duration, then used as the forecast for a
 * throw that a TweenManager really runs with the same parameters. Time is a local variable in
 * milliseconds that the manager reads through a lambda, so a test advances it first and then calls
 * tick.
 */
#include "platform/tween/InertiaThrow.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/TweenManager.h"

using namespace platform::tween;

namespace {

// The lower limit is 0 and the duration lies between 0.3 and 10 seconds in all these tests; only
// the speed and the upper limit vary.
InertiaThrow::Params scrollThrow(double velocity, double max) {
    InertiaThrow::Params p;
    p.velocity = velocity;
    p.resistance = 300;
    p.min = 0;
    p.max = max;
    p.minDuration = 0.3;
    p.maxDuration = 10;
    p.ease = &Ease::quintOut;
    return p;
}

}  // namespace

TEST(InertiaThrow, PlansWithinLimitsAndDurations) {
    struct Case {
        const char* what;
        double start, velocity, max;
        // Equal bounds demand an exact resting place; a range leaves the distance open and fixes
        // only the direction and the least travel.
        double minEnd, maxEnd;  // where it must come to rest
    };
    const Case cases[] = {
        {"at rest holds its place", 120, 0, 500, 120, 120},
        {"forward coasts on", 100, 600, 5000, 150, 5000},
        {"backward coasts back", 400, -600, 5000, 0, 350},
        {"stopped by the upper limit", 450, 3000, 500, 500, 500},
        {"stopped by the lower limit", 20, -3000, 500, 0, 0},
        {"a start past the limit returns inside", 600, 0, 500, 500, 500},
        {"no velocity defined holds", 70, NAN, 500, 70, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto plan = InertiaThrow::plan(c.start, scrollThrow(c.velocity, c.max));
        EXPECT_GE(plan.end, c.minEnd);
        EXPECT_LE(plan.end, c.maxEnd);
        EXPECT_GE(plan.duration, 0.3);
        EXPECT_LE(plan.duration, 10);
    }
    // With no distance to cover the duration falls to its minimum, and a huge speed without an
    // upper limit is held to the maximum.
    EXPECT_DOUBLE_EQ(InertiaThrow::plan(0, scrollThrow(0, 100)).duration, 0.3);
    EXPECT_DOUBLE_EQ(InertiaThrow::plan(0, scrollThrow(1e7, INFINITY)).duration, 10);
}

TEST(InertiaThrow, FasterThrowsGoFurtherAndLonger) {
    double lastEnd = 0, lastDuration = 0;
    for (double v : {100.0, 400.0, 900.0, 1600.0}) {
        auto plan = InertiaThrow::plan(0, scrollThrow(v, INFINITY));
        EXPECT_GT(plan.end, lastEnd);
        // The end must grow strictly, but the duration may stay equal, because slow throws can
        // share the minimum.
        EXPECT_GE(plan.duration, lastDuration);
        lastEnd = plan.end;
        lastDuration = plan.duration;
    }
}

TEST(InertiaThrow, ThrownValueLeavesAtReleaseSpeedDeceleratesAndRestsInsideTheLimits) {
    struct Case {
        double start, velocity, max;
    };
    for (const Case& c : {Case{100, 900, 100000}, Case{100, 2500, 600}, Case{300, -1200, 600}}) {
        SCOPED_TRACE(c.velocity);
        double now = 0, value = c.start;
        TweenManager tweens([&] { return now; });
        bool done = false;
        TweenProperty p{"value", [&] { return value; }, [&](double v) { value = v; }};
        auto plan = InertiaThrow::plan(c.start, scrollThrow(c.velocity, c.max));
        tweens.throwProperty(&value, p, scrollThrow(c.velocity, c.max), [&] { done = true; });

        now += 10;
        tweens.tick();
        // The first frame lasts 10 ms, so a release at 900 units per second should move the value
        // by about 9.
        const double firstSpeed = (value - c.start) / 0.010;
        // A throw cut short by a limit has its distance set by that limit, so its first speed is
        // not compared.
        if (plan.end != 0 && plan.end != c.max) {
            EXPECT_NEAR(firstSpeed, c.velocity, std::abs(c.velocity) * 0.1);
        }
        double lastStep = std::abs(value - c.start);
        double previous = value;
        int frames = 1;
        // The frame cap keeps a throw that never completes from hanging the test.
        while (!done && frames < 10000) {
            now += 16;
            tweens.tick();
            ++frames;
            EXPECT_GE(value, 0);
            EXPECT_LE(value, c.max);
            const double stepSize = std::abs(value - previous);
            // The first frame is 10 ms and the later ones 16 ms, so even a constant speed makes
            // the second step 1.6 times the first; 1.7 leaves a little room.
            EXPECT_LE(stepSize, lastStep * 1.7 + 1e-9);  // no sudden speed-up
            // A forward throw may never step back, and a backward one may only fall or stand
            // still.
            EXPECT_EQ(value >= previous, c.velocity > 0 || value == previous);
            lastStep = std::max(stepSize, 1e-12);
            previous = value;
        }
        EXPECT_TRUE(done);
        EXPECT_EQ(value, plan.end);
        // Completion is noticed on a tick, so the run may outlast the planned duration by up to
        // one 16 ms frame.
        EXPECT_NEAR((frames - 1) * 16 + 10, plan.duration * 1000, 16);
    }
}

TEST(InertiaThrow, KilledThrowStaysWhereItIs) {
    double now = 0, value = 0;
    TweenManager tweens([&] { return now; });
    TweenProperty p{"value", [&] { return value; }, [&](double v) { value = v; }};
    bool done = false;
    tweens.throwProperty(&value, p, scrollThrow(1000, 5000), [&] { done = true; });
    now = 100;
    tweens.tick();
    const double held = value;
    tweens.killTweensOf(&value);
    // Well past the longest duration of 10 s, so a throw still alive would have finished and
    // called done.
    now = 20000;
    tweens.tick();
    EXPECT_EQ(value, held);
    EXPECT_FALSE(done);
}
