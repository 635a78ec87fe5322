/*
 * Checks the TweenManager, which moves properties of a target over time, through its getters and
 * setters and a clock the tests set by hand. Each test fills a TweenVars, starts it with to or
 * from, and then steps the clock, so values and callbacks can be compared at known moments.
 * Covered are easing, delay, repeats, kills by handle, target or property, callbacks that change
 * the manager, and callbacks that throw.
 */
#include "platform/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace platform::tween;

namespace {

// A bare set of numbers as the tween target; the manager knows it by its address and reaches its
// fields through the properties.
struct Sprite {
    double x = 0, y = 0, alpha = 1;
    double colour = 0;
};

// The getter and setter refer to the field itself, so the field must outlive the tween.
TweenProperty prop(double& field, const char* name, double value, bool colour = false) {
    return {name, [&field] { return field; }, [&field](double v) { field = v; }, value, colour};
}

class TweenManagerTest : public ::testing::Test {
  protected:
    double now = 0;
    TweenManager tweens{[this] { return now; }};
    Sprite a, b;

    void step(double ms) {
        now += ms;
        tweens.tick();
    }
};

}  // namespace

TEST_F(TweenManagerTest, ToFollowsItsEaseFrameByFrameAndEndsExactly) {
    struct Case {
        EaseFunction ease;
        std::vector<double> expected;  // x after each 250 ms step, from 0 towards 100
    };
    // For the default curve, a quarter of the time gives 1 - 0.75 * 0.75 = 0.4375, which is 43.75
    // on the way to 100.
    const Case cases[] = {
        {&Ease::linear, {25, 50, 75, 100}},
        {nullptr, {43.75, 75, 93.75, 100}},  // the default: quadratic ease-out
        {&Ease::elasticOut, {}},             // only the exact end is checked
    };
    for (const Case& c : cases) {
        // Resets the values in place, so the target's address stays the same from case to case.
        a = {};
        int updates = 0, completions = 0;
        TweenVars vars;
        vars.properties.push_back(prop(a.x, "x", 100));
        vars.ease = c.ease;
        vars.onUpdate = [&] { ++updates; };
        vars.onComplete = [&] { ++completions; };
        tweens.to(&a, 1.0, std::move(vars));
        for (std::size_t i = 0; i < 4; ++i) {
            step(250);
            if (!c.expected.empty()) {
                EXPECT_DOUBLE_EQ(a.x, c.expected[i]) << "step " << i;
            }
            EXPECT_EQ(completions, i == 3 ? 1 : 0);
        }
        // Compared exactly, because the last step has to give the target value itself and not the
        // curve's rounded result.
        EXPECT_EQ(a.x, 100);
        EXPECT_EQ(updates, 4);
        // One step more shows that a finished tween calls nothing again and is no longer counted.
        step(250);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(tweens.activeCount(), 0u);
    }
}

TEST_F(TweenManagerTest, FromJumpsAtOnceAndReturnsToTheOldValues) {
    a.x = 40;
    a.alpha = 1;
    TweenVars vars;
    vars.properties = {prop(a.x, "x", -60), prop(a.alpha, "alpha", 0.5)};
    vars.ease = &Ease::linear;
    tweens.from(&a, 0.5, std::move(vars));
    // The given values are written inside the call, before any tick; the old ones become the
    // destination.
    EXPECT_EQ(a.x, -60);
    EXPECT_EQ(a.alpha, 0.5);
    step(250);
    // Half way from -60 back to 40.
    EXPECT_DOUBLE_EQ(a.x, -10);
    EXPECT_DOUBLE_EQ(a.alpha, 0.75);
    step(250);
    EXPECT_EQ(a.x, 40);
    EXPECT_EQ(a.alpha, 1);
}

TEST_F(TweenManagerTest, DelayHoldsAndStartValuesAreReadWhenItEnds) {
    bool started = false;
    TweenVars vars;
    vars.properties.push_back(prop(a.x, "x", 100));
    vars.ease = &Ease::linear;
    vars.delay = 0.5;
    vars.onStart = [&] { started = true; };
    tweens.to(&a, 1.0, std::move(vars));
    step(400);
    EXPECT_EQ(a.x, 0);
    EXPECT_FALSE(started);
    a.x = 50;  // moved by someone else during the delay
    // This step crosses the end of the delay: at 1000 ms the tween is 500 ms in, so the time
    // beyond the delay counts, and the start value is the 50 set meanwhile.
    step(600);
    EXPECT_TRUE(started);
    EXPECT_DOUBLE_EQ(a.x, 75);  // half way from 50
    step(900);
    EXPECT_EQ(a.x, 100);
}

TEST_F(TweenManagerTest, RepeatAndYoyo) {
    struct Case {
        int repeat;
        bool yoyo;
        std::vector<double> expected;  // x after each 500 ms step of a 1 s tween 0 -> 100
        int repeats;
    };
    // repeat counts the runs after the first, so 1 means two runs. Without yoyo the value at 1000
    // ms is already the next run's start, 0; with yoyo the next run goes backwards from 100. An
    // odd repeat with yoyo therefore ends at 0 and an even one at 100. The last sample in each row
    // shows that the end value holds.
    const Case cases[] = {
        {1, false, {50, 0, 50, 100, 100}, 1},
        {1, true, {50, 100, 50, 0, 0}, 1},
        {2, true, {50, 100, 50, 0, 50, 100, 100}, 2},
    };
    for (const Case& c : cases) {
        // Labels the case in one number: repeat 1 with yoyo reads 11.
        SCOPED_TRACE(c.repeat * 10 + c.yoyo);
        a = {};
        int repeats = 0, completions = 0;
        TweenVars vars;
        vars.properties.push_back(prop(a.x, "x", 100));
        vars.ease = &Ease::linear;
        vars.repeat = c.repeat;
        vars.yoyo = c.yoyo;
        vars.onRepeat = [&] { ++repeats; };
        vars.onComplete = [&] { ++completions; };
        tweens.to(&a, 1.0, std::move(vars));
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            step(500);
            EXPECT_DOUBLE_EQ(a.x, c.expected[i]) << "step " << i;
        }
        EXPECT_EQ(repeats, c.repeats);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenManagerTest, EndlessRepeatRunsUntilKilled) {
    TweenVars vars;
    vars.properties.push_back(prop(a.x, "x", 10));
    // A negative count never runs out; the 33 seconds below cover 330 runs of 0.1 s.
    vars.repeat = -1;
    vars.yoyo = true;
    auto t = tweens.to(&a, 0.1, std::move(vars));
    for (int i = 0; i < 1000; ++i)
        step(33);
    EXPECT_TRUE(t->isActive());
    EXPECT_GE(a.x, 0);
    EXPECT_LE(a.x, 10);
    tweens.killAll();
    step(33);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenManagerTest, KillStopsWhereItIsWithoutCompletion) {
    int completions = 0;
    auto make = [&](Sprite& s) {
        TweenVars vars;
        vars.properties = {prop(s.x, "x", 100), prop(s.y, "y", 100)};
        vars.ease = &Ease::linear;
        vars.onComplete = [&] { ++completions; };
        return tweens.to(&s, 1.0, std::move(vars));
    };
    auto ta = make(a);
    auto tb = make(b);
    step(500);
    ta->kill();
    // The tween goes on with its remaining property and still completes, unlike the one of a,
    // which was killed whole.
    tweens.killTweensOf(&b, "y");  // only y of b stops
    step(1000);
    EXPECT_EQ(a.x, 50);
    EXPECT_EQ(a.y, 50);
    EXPECT_EQ(b.x, 100);
    EXPECT_EQ(b.y, 50);
    EXPECT_EQ(completions, 1);  // b's, still moving x
    EXPECT_FALSE(tweens.isTweening(&b));

    // Killed and started again within one frame, many times: only the last one moves it.
    for (int i = 0; i < 50; ++i) {
        tweens.killTweensOf(&b);
        make(b);
    }
    EXPECT_TRUE(tweens.isTweening(&b));
    // The killed tweens are left out of the count at once, before any step has run.
    EXPECT_EQ(tweens.activeCount(), 1u);
    step(2500);
    EXPECT_EQ(b.x, 100);
    EXPECT_EQ(b.y, 100);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(tweens.isTweening(&b));

    auto tc = make(a);
    EXPECT_TRUE(tweens.isTweening(&a));
    tweens.killTweensOf(&a);
    EXPECT_FALSE(tweens.isTweening(&a));
    // Killed before its first step, so a.x keeps the 50 from the earlier kill.
    step(2000);
    EXPECT_EQ(a.x, 50);
    EXPECT_EQ(completions, 2);  // none more
}

TEST_F(TweenManagerTest, CallbacksMayStartAndKillTweens) {
    // Declared ahead of the callback that uses it and filled in later; that works because the
    // callback runs only during a step.
    std::shared_ptr<Tween> victim;
    std::vector<std::string> log;
    TweenVars first;
    first.properties.push_back(prop(a.x, "x", 10));
    first.onComplete = [&] {
        log.push_back("first done");
        // Kills another tween of the same manager, and the lines below start a new one, while the
        // manager is still in its tick.
        victim->kill();
        TweenVars next;
        next.properties.push_back(prop(a.x, "x", 20));
        next.ease = &Ease::linear;
        next.onComplete = [&] { log.push_back("next done"); };
        tweens.to(&a, 0.1, std::move(next));
    };
    TweenVars other;
    other.properties.push_back(prop(b.x, "x", 10));
    other.onComplete = [&] { log.push_back("victim done"); };
    tweens.to(&a, 0.1, std::move(first));
    victim = tweens.to(&b, 1.0, std::move(other));
    step(100);
    EXPECT_EQ(a.x, 10);  // the new tween starts on the next step
    step(50);
    // The new tween counts from the step that created it: 50 of its 100 ms have passed, half way
    // from 10 to 20.
    EXPECT_DOUBLE_EQ(a.x, 15);
    step(50);
    EXPECT_EQ(a.x, 20);
    EXPECT_EQ(log, (std::vector<std::string>{"first done", "next done"}));
}

TEST_F(TweenManagerTest, ColoursBlendPerChannel) {
    a.colour = 0xff0000;
    TweenVars vars;
    vars.properties.push_back(prop(a.colour, "colour", 0x0000ff, true));
    vars.ease = &Ease::linear;
    tweens.to(&a, 1.0, std::move(vars));
    step(500);
    // Red falls from 255 to 127.5 and blue rises to the same, and each rounds up to 0x80. Blending
    // the colours as single numbers would give 0x7f807f, with green that is in neither.
    EXPECT_EQ(static_cast<unsigned>(a.colour), 0x800080u);
    step(500);
    EXPECT_EQ(static_cast<unsigned>(a.colour), 0x0000ffu);
}

TEST_F(TweenManagerTest, ZeroDurationCompletesOnTheNextStep) {
    bool done = false;
    TweenVars vars;
    vars.properties.push_back(prop(a.alpha, "alpha", 0));
    vars.onComplete = [&] { done = true; };
    tweens.to(&a, 0, std::move(vars));
    EXPECT_FALSE(done);
    // The clock does not move, yet the tick completes the tween; starting it alone changes
    // nothing.
    step(0);
    EXPECT_TRUE(done);
    EXPECT_EQ(a.alpha, 0);
}

TEST_F(TweenManagerTest, AThrowingCallbackKillsOnlyItsTween) {
    std::vector<std::string> errors;
    tweens.setErrorHandler([&](const std::string& e) { errors.push_back(e); });
    TweenVars bad;
    bad.properties.push_back(prop(a.x, "x", 100));
    bad.onUpdate = [] { throw std::runtime_error("boom"); };
    TweenVars good;
    good.properties.push_back(prop(b.x, "x", 100));
    good.ease = &Ease::linear;
    tweens.to(&a, 1.0, std::move(bad));
    tweens.to(&b, 1.0, std::move(good));
    step(500);
    // A second step, in which a tween that was still alive would throw again and add another
    // error.
    step(500);
    EXPECT_EQ(errors, std::vector<std::string>{"boom"});
    // The good tween was started after the bad one, so it also shows that the exception does not
    // cut the tick short.
    EXPECT_EQ(b.x, 100);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

// Tweens are indexed by target: one that finished and was dropped, and one started by a callback,
// are told apart from the live ones.
TEST_F(TweenManagerTest, KillingATargetAfterFinishedAndChainedTweensStopsOnlyTheLiveOnes) {
    TweenVars first;
    first.properties.push_back(prop(a.x, "x", 10));
    first.ease = &Ease::linear;
    // The new tween has the same target as the one just ending, so dropping the old one must not
    // lose the new one.
    first.onComplete = [&] {
        TweenVars next;
        next.properties.push_back(prop(a.y, "y", 100));
        next.ease = &Ease::linear;
        tweens.to(&a, 1.0, std::move(next));
    };
    tweens.to(&a, 0.1, std::move(first));
    TweenVars other;
    other.properties.push_back(prop(b.x, "x", 100));
    other.ease = &Ease::linear;
    tweens.to(&b, 1.0, std::move(other));
    step(100);  // the first ends, the chained one starts next step
    // The chained tween is now half way, so the kill below has something live to stop.
    step(500);
    EXPECT_TRUE(tweens.isTweening(&a));
    tweens.killTweensOf(&a);
    EXPECT_FALSE(tweens.isTweening(&a));
    EXPECT_TRUE(tweens.isTweening(&b));
    const double y = a.y;
    // Both one-second tweens would be over by now: b must have arrived, while a.y must not have
    // moved since the kill.
    step(1000);
    EXPECT_EQ(a.y, y);
    EXPECT_EQ(b.x, 100);
    EXPECT_EQ(tweens.activeCount(), 0u);
}
