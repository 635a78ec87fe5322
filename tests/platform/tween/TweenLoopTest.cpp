/*
 * Checks DisplayTween::loop, which moves a sprite's property through two legs over and over,
 * against a chain of single tweens that does the same. Both run in one TweenManager on one
 * hand-driven clock and are compared after each frame, through kills, stops and outside changes.
 * Further tests cover the loss of the owner or target, a check that throws, and targets moved
 * again after the manager had run empty.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/tween/DisplayTween.h"

using namespace platform::tween;
using platform::display::Sprite;

namespace {

// One bobbing motion, given alike to the chain and to the loop. With fromCycleStart the leg values
// are offsets from the y at the start of a cycle; without it they are absolute positions.
struct Bob {
    LoopVars::Leg legs[2];
    bool fromCycleStart = false;
};

// The icons' bobbing as the game ran it before loops: each leg a tween of its own, made by the
// completion of the one before, the owner's life checked through a weak token.
void chainCycle(TweenManager& tweens, const std::shared_ptr<Sprite>& sprite, const Bob& bob,
                std::weak_ptr<int> alive, const std::function<bool(int)>& check) {
    // Read anew in each cycle, since every cycle is a new call; both legs of the cycle then share
    // this base.
    const double base = bob.fromCycleStart ? sprite->y() : 0;
    // The completion callback holds the sprite weakly, so that the callback itself does not keep
    // it alive.
    const std::weak_ptr<Sprite> weak = sprite;
    TweenVars first;
    first.onComplete = [&tweens, weak, bob, alive, check, base] {
        auto s = weak.lock();
        // The check comes last, so it is asked only while both owner and sprite live. Its order
        // matters because the test records each call.
        if (alive.expired() || !s || !check(0)) return;
        TweenVars second;
        second.onComplete = [&tweens, weak, bob, alive, check] {
            auto s = weak.lock();
            // The second leg's completion starts the next cycle, so the chain runs on until a
            // check fails, a tween is killed, or the owner or sprite is gone.
            if (!alive.expired() && s && check(1)) chainCycle(tweens, s, bob, alive, check);
        };
        const double y = bob.fromCycleStart ? base + bob.legs[1].value : bob.legs[1].value;
        DisplayTween::to(tweens, s, bob.legs[1].seconds, {{"y", y}}, std::move(second));
    };
    const double y = bob.fromCycleStart ? base + bob.legs[0].value : bob.legs[0].value;
    DisplayTween::to(tweens, sprite, bob.legs[0].seconds, {{"y", y}}, std::move(first));
}

class TweenLoopTest : public ::testing::Test {
  protected:
    double now = 1000;
    TweenManager tweens{[this] { return now; }};

    // Time moves before the tick, so the tick sees the new time.
    void step(double ms) {
        now += ms;
        tweens.tick();
    }
};

}  // namespace

// Frame by frame, the loop gives the property the very values the chain of tweens gave it, and
// asks its check after the same legs; both stop alike.
TEST_F(TweenLoopTest, GivesTheChainsValuesOnEveryFrame) {
    // From y 7.3 this goes to -17.7 in 500 ms and back to 7.3 in the next 1000 ms. The other two
    // use absolute values, so they leave 7.3 for good after the first leg.
    const Bob collect{{{-25, 0.5}, {0, 1.0}}, true};
    const Bob book{{{25, 1.0}, {0, 0.5}}, false};
    const Bob egg{{{-10, 0.5}, {0, 0.5}}, false};
    struct Case {
        const char* name;
        Bob bob;
        std::vector<double> steps;  // ms, taken in turn
        int frames;
        // Frames count from 0, so -1 in these fields means that the event does not happen.
        int killAt = -1;  // the target's tweens killed before this frame
        const char* killed = "";
        int stopAt = -1;  // the check says stop from this frame on
        int moveAt = -1;  // someone else sets y before this frame
        bool startInStep = false;
    };
    // The frame numbers are chosen to hit a given moment. At 250 ms a step the 500 ms leg ends in
    // frame 1, so an event before frame 2 falls right between two legs. At 16.7 ms, frame 100
    // comes after about 1670 ms, in leg 0 of the second 1500 ms cycle.
    const Case cases[] = {
        {"uneven frames over several cycles", collect, {16, 17, 16.5, 33.4, 15.9}, 500},
        {"steps landing exactly on the legs' ends", collect, {250}, 40},
        {"steps of 125 ms, the pet book's order", book, {125}, 60},
        {"frames longer than a leg", collect, {700, 40, 1300, 16}, 40},
        {"legs of equal length", egg, {16.7}, 300},
        {"a leg of no time", {{{-10, 0}, {0, 0.5}}, true}, {16, 20}, 200},
        {"killed mid-leg", collect, {16.7}, 200, 37},
        {"killed as a leg has just ended", collect, {250}, 20, 2},
        {"another property killed: goes on", collect, {16.7}, 200, 20, "x"},
        {"its property killed", collect, {16.7}, 200, 50, "y"},
        {"the check turns false in leg 0", collect, {16.7}, 300, -1, "", 100},
        {"the check turns false in leg 1", book, {16.7}, 300, -1, "", 70},
        {"moved by someone else mid-leg", collect, {16.7}, 300, -1, "", -1, 40},
        {"moved by someone else as a leg begins", collect, {250}, 40, -1, "", -1, 2},
        {"started during a step, moved before the next", collect, {16.7, 17}, 200, -1, "", -1, 6, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chained = std::make_shared<Sprite>(), looped = std::make_shared<Sprite>();
        // Both start from the same value, and 7.3 has no exact binary form, so the exact
        // comparison below also demands equal rounding.
        chained->setY(7.3);
        looped->setY(7.3);
        auto life = std::make_shared<int>(0);
        const std::weak_ptr<int> alive = life;
        bool stop = false;
        std::vector<int> chainLegs, loopLegs;
        auto chainCheck = [&stop, &chainLegs](int leg) {
            chainLegs.push_back(leg);
            return !stop;
        };
        const auto start = [&] {
            chainCycle(tweens, chained, c.bob, alive, chainCheck);
            LoopVars vars;
            vars.legs[0] = c.bob.legs[0];
            vars.legs[1] = c.bob.legs[1];
            vars.fromCycleStart = c.bob.fromCycleStart;
            // The loop's check has to test the owner itself, while the chain tests it before
            // calling its own check. The owner lives through the whole case, so both logs stay
            // comparable.
            vars.keepGoing = [&stop, &loopLegs, alive](int leg) {
                loopLegs.push_back(leg);
                return !alive.expired() && !stop;
            };
            DisplayTween::loop(tweens, looped, "y", std::move(vars));
        };
        // Starts both motions from the completion of an unrelated 100 ms tween, that is, in the
        // middle of a tick. Steps of 16.7 and 17 ms in turn reach 84.1 ms after five and 101.1 ms
        // after six, so this happens in frame 5, and the move before frame 6 comes ahead of the
        // first tick that follows.
        if (c.startInStep) {
            // Only its address matters, as a target that belongs to neither sprite.
            static const int key = 0;
            TweenVars later;
            later.onComplete = start;
            tweens.to(&key, 0.1, std::move(later));
        } else {
            start();
        }
        for (int f = 0; f < c.frames; ++f) {
            if (f == c.killAt) {
                tweens.killTweensOf(chained.get(), c.killed);
                tweens.killTweensOf(looped.get(), c.killed);
            }
            if (f == c.stopAt) stop = true;
            if (f == c.moveAt) {
                chained->setY(40);
                looped->setY(40);
            }
            step(c.steps[std::size_t(f) % c.steps.size()]);
            // Exact equality, not nearness; a fatal assertion stops at the first differing frame
            // instead of reporting all that follow.
            ASSERT_EQ(looped->y(), chained->y()) << "frame " << f;
            ASSERT_EQ(tweens.isTweening(looped.get()), tweens.isTweening(chained.get())) << "frame " << f;
        }
        EXPECT_EQ(loopLegs, chainLegs);
        // The callbacks refer to this case's local variables, so nothing may run on into the next
        // case.
        tweens.killAll();
        step(16);
    }
}

TEST_F(TweenLoopTest, EndsWhenItsOwnerOrTargetGoes) {
    auto sprite = std::make_shared<Sprite>();
    auto owner = std::make_shared<int>(0);
    const std::weak_ptr<int> alive = owner;
    int checks = 0;
    LoopVars vars;
    vars.legs[0] = {-25, 0.5};
    vars.legs[1] = {0, 1.0};
    vars.keepGoing = [alive, &checks](int) {
        ++checks;
        return !alive.expired();
    };
    // Passed without a move, because vars serves again for the second target below.
    DisplayTween::loop(tweens, sprite, "y", vars);
    step(100);
    owner.reset();
    // 30 frames of 16.7 ms add 501 ms to the first 100, enough to end the 500 ms leg, where the
    // check is asked once and says stop.
    for (int i = 0; i < 30; ++i)
        step(16.7);
    EXPECT_EQ(sprite->y(), -25);  // it ended with the leg under way
    EXPECT_EQ(checks, 1);
    EXPECT_FALSE(tweens.isTweening(sprite.get()));

    // The target destroyed mid-leg: nothing is written to it, the loop ends, the check is not asked.
    owner = std::make_shared<int>(0);
    vars.keepGoing = [alive = std::weak_ptr<int>(owner), &checks](int) {
        ++checks;
        return !alive.expired();
    };
    auto gone = std::make_shared<Sprite>();
    // The bare address is kept only as a key to ask about once the sprite is gone.
    const void* key = gone.get();
    DisplayTween::loop(tweens, gone, "y", vars);
    step(100);
    gone.reset();
    // 3340 ms is more than two full cycles, so a surviving loop would have asked its check again.
    for (int i = 0; i < 200; ++i)
        step(16.7);
    EXPECT_EQ(checks, 1);
    EXPECT_FALSE(tweens.isTweening(key));
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenLoopTest, ACheckThatThrowsEndsItsLoopOnly) {
    std::vector<std::string> errors;
    tweens.setErrorHandler([&](const std::string& e) { errors.push_back(e); });
    auto a = std::make_shared<Sprite>(), b = std::make_shared<Sprite>();
    LoopVars vars;
    vars.legs[0] = {10, 0.1};
    vars.legs[1] = {0, 0.1};
    // Started before keepGoing is set, so b loops without any check, and it shares the manager
    // with the loop that fails.
    DisplayTween::loop(tweens, b, "y", vars);
    vars.keepGoing = [](int) -> bool { throw std::runtime_error("no"); };
    DisplayTween::loop(tweens, a, "y", vars);
    // The 334 ms cover several legs of 100 ms, so a check that stayed in use would have reported
    // more than one error.
    for (int i = 0; i < 20; ++i)
        step(16.7);
    EXPECT_EQ(errors, std::vector<std::string>{"no"});
    EXPECT_FALSE(tweens.isTweening(a.get()));
    EXPECT_TRUE(tweens.isTweening(b.get()));
    EXPECT_EQ(tweens.activeCount(), 1u);
    // A property the loop cannot run is refused at the call itself, before anything is started.
    EXPECT_THROW(DisplayTween::loop(tweens, a, "z", vars), std::invalid_argument);
    EXPECT_THROW(DisplayTween::loop(tweens, a, "color", vars), std::invalid_argument);
}

// A target whose loops and tweens all ended, so that the manager held none at all, is found again
// by its kill once it loops or tweens anew; one that never moved is not tweening.
TEST_F(TweenLoopTest, ATargetMovedAgainAfterEverythingEndedIsStillKilled) {
    LoopVars vars;
    vars.legs[0] = {-25, 0.5};
    vars.legs[1] = {0, 1.0};
    auto first = std::make_shared<Sprite>(), second = std::make_shared<Sprite>(),
         still = std::make_shared<Sprite>();
    // The second round reuses the same sprites, so their addresses have already been known to the
    // manager and dropped by it.
    for (const bool tween : {false, true}) {
        SCOPED_TRACE(tween ? "tween" : "loop");
        const auto move = [&](const std::shared_ptr<Sprite>& s) {
            if (tween)
                DisplayTween::to(tweens, s, 1.0, {{"y", -50}});
            else
                DisplayTween::loop(tweens, s, "y", vars);
        };
        move(first);
        move(second);
        step(100);
        tweens.killTweensOf(first.get());
        tweens.killTweensOf(second.get());
        step(100);
        EXPECT_EQ(tweens.activeCount(), 0u);
        // Only second moves again; first has to stay unknown although it was once a target too.
        move(second);
        step(100);
        ASSERT_TRUE(tweens.isTweening(second.get()));
        EXPECT_FALSE(tweens.isTweening(first.get()));
        EXPECT_FALSE(tweens.isTweening(still.get()));
        tweens.killTweensOf(second.get());
        EXPECT_FALSE(tweens.isTweening(second.get()));
        const double y = second->y();
        // Long enough for a motion that survived its kill to show in y.
        step(300);
        EXPECT_EQ(second->y(), y);
        EXPECT_EQ(tweens.activeCount(), 0u);
    }
}
