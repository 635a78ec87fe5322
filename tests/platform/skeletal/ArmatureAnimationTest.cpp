/*
 * Plays the animations of a small test armature with chosen time steps and checks the events sent,
 * their order and the pose reached. The fixture listens to every event kind and turns each event
 * into one string, so tests compare sequences of strings. Starting an animation sends nothing by
 * itself; events come out of advanceTime, which is why each test starts playback, runs some steps
 * and only then reads the log. The last test builds its own document to see how much a single
 * advance may deliver.
 */
#include "platform/skeletal/ArmatureAnimation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "SkeletalFixture.h"
#include "platform/skeletal/Armature.h"

using namespace platform::skeletal;
using Kind = ArmatureEvent::Kind;

namespace {

class ArmatureAnimationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        arm = skeletal_fixture::build();
        // Relies on the kinds being numbered from 0 to kKinds - 1 without gaps, as the cast needs.
        for (int k = 0; k < ArmatureEvent::kKinds; ++k) {
            arm->addListener(static_cast<Kind>(k), [this](const ArmatureEvent& e) {
                // Label and bone are added only where the event has them, so a bone event reads
                // "boneFrameEvent:mid@hand" and a plain one just "complete".
                std::string s = ArmatureEvent::typeName(e.kind);
                if (!e.frameLabel.empty()) s += ":" + e.frameLabel;
                if (!e.bone.empty()) s += "@" + e.bone;
                log.push_back(s);
            });
        }
    }
    void run(std::initializer_list<double> steps) {
        for (double s : steps)
            arm->advanceTime(s);
    }

    std::shared_ptr<Armature> arm;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(ArmatureAnimationTest, PlaysItsLoopsWithEventsInOrderThenCompletes) {
    ASSERT_TRUE(arm->animation().gotoAndPlay("swing"));  // the file says: two times
    EXPECT_TRUE(log.empty());                            // everything comes from the clock
    // The steps add up to 2.1 s over two loops of 1 s. The fourth step passes 1.0 and gives
    // loopComplete; the last one passes 2.0 and gives complete in its place.
    run({0.3, 0.3, 0.3, 0.3, 0.9});
    EXPECT_EQ(log, (std::vector<std::string>{
                       "movementChange", "fadeIn", "start", "fadeInComplete", "animationFrameEvent:begin",
                       "boneFrameEvent:mid@hand", "zOrderUpdated", "animationFrameEvent:late",
                       "movementFrameEvent:end", "loopComplete", "animationFrameEvent:begin", "zOrderUpdated",
                       "boneFrameEvent:mid@hand", "animationFrameEvent:late", "movementFrameEvent:end",
                       "complete"}));
    EXPECT_FALSE(arm->animation().isPlaying());
    EXPECT_TRUE(arm->animation().isComplete());
    // Time is held exactly at the duration; the 0.1 s left over from the last step is dropped.
    EXPECT_EQ(arm->animation().currentTime(), 1);
    EXPECT_EQ(arm->boneLocal(arm->findBone("arm")).rotation, 90);  // rests on the last frame
    log.clear();
    run({1});
    EXPECT_TRUE(log.empty());
}

TEST_F(ArmatureAnimationTest, LoopCountsAndSpeed) {
    struct Case {
        const char* anim;
        int playTimes;
        double speed;
        double step;
        int steps;
        // Loops finished during the steps, including the last one of a completed run.
        int loops;
        bool complete;
    };
    // A playTimes of -1 takes the count from the file. Loops follow from steps * step * speed /
    // duration: the first row covers 10 * 0.2 = 2 s of a 0.5 s animation, which makes 4, and the
    // third covers 1.25 s, which makes 2 whole loops.
    const Case cases[] = {
        {"idle", -1, 1, 0.2, 10, 4, false},  // the file's 0: for ever
        {"idle", 3, 1, 0.25, 6, 3, true},
        {"idle", 3, 1, 0.25, 5, 2, false},
        {"swing", -1, 2, 0.25, 4, 2, true},  // two 1 s loops at double speed
        {"swing", 1, 0.5, 0.5, 3, 0, false},
        {"swing", 1, -3, 0.5, 3, 0, false},  // negative speed stands still
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.anim) + " x" + std::to_string(c.playTimes) + " speed " +
                     std::to_string(c.speed));
        // The cases share one armature, so events of the previous case would otherwise be counted
        // again.
        log.clear();
        arm->animation().setTimeScale(c.speed);
        arm->animation().gotoAndPlay(c.anim, c.playTimes);
        for (int i = 0; i < c.steps; ++i)
            arm->advanceTime(c.step);
        // The final loop of a completed run reports complete instead of loopComplete, hence one
        // fewer.
        EXPECT_EQ(std::count(log.begin(), log.end(), "loopComplete"), c.complete ? c.loops - 1 : c.loops);
        EXPECT_EQ(std::count(log.begin(), log.end(), "complete"), c.complete ? 1 : 0);
        EXPECT_EQ(arm->animation().isPlaying(), !c.complete);
    }
}

TEST_F(ArmatureAnimationTest, StopHoldsPlayResumesAndRestartsACompletedAnimation) {
    auto& anim = arm->animation();
    EXPECT_TRUE(anim.play());  // no animation yet: the first one of the file
    EXPECT_EQ(anim.currentName(), "swing");
    run({0.4});
    anim.stop();
    run({5});
    // The 5 s that pass while stopped are not made up later: play goes on from 0.4.
    EXPECT_DOUBLE_EQ(anim.currentTime(), 0.4);
    EXPECT_TRUE(anim.play());
    run({0.2});
    EXPECT_NEAR(anim.currentTime(), 0.6, 1e-12);
    run({2});
    EXPECT_TRUE(anim.isComplete());
    log.clear();
    // After completion play starts again from the beginning instead of resuming at the end, so 0.1
    // s later the time is 0.1.
    EXPECT_TRUE(anim.play());
    run({0.1});
    EXPECT_EQ(log[0], "fadeIn");  // same animation again: no movement change
    EXPECT_NEAR(anim.currentTime(), 0.1, 1e-12);
}

TEST_F(ArmatureAnimationTest, UnknownNamesChangeNothing) {
    auto& anim = arm->animation();
    anim.gotoAndPlay("idle");
    run({0.1});
    // A refused name is reported by the return value alone; the animation already playing goes on.
    EXPECT_FALSE(anim.gotoAndPlay("fly"));
    EXPECT_FALSE(anim.gotoAndStop("fly", 0));
    EXPECT_EQ(anim.currentName(), "idle");
    EXPECT_TRUE(anim.isPlaying());
}

TEST_F(ArmatureAnimationTest, GoingToATimeStopsThereWithoutEvents) {
    arm->animation().gotoAndStop("swing", 0.6);
    run({0.5});
    EXPECT_TRUE(log.empty());
    EXPECT_DOUBLE_EQ(arm->animation().currentTime(), 0.6);
    // The bone turns evenly towards the 90 degrees of the last frame, so at 0.6 of the duration it
    // stands at 0.6 * 90 = 54.
    EXPECT_DOUBLE_EQ(arm->boneLocal(arm->findBone("arm")).rotation, 54);
    // A time past the end is limited to the duration, 1 s.
    arm->animation().gotoAndStop("swing", 99);
    EXPECT_EQ(arm->animation().currentTime(), 1);
}

TEST_F(ArmatureAnimationTest, SwitchingAnimationsFadesTheOldOneOut) {
    arm->animation().gotoAndPlay("swing");
    run({0.1});
    log.clear();
    arm->animation().gotoAndPlay("idle");
    run({0.1});
    // The old animation's fade-out events come before the change, the new one's after it, and all
    // of them wait for the advance that follows gotoAndPlay.
    EXPECT_EQ(log, (std::vector<std::string>{"fadeOut", "fadeOutComplete", "movementChange", "fadeIn",
                                             "start", "fadeInComplete"}));
}

TEST_F(ArmatureAnimationTest, ListenersMayRestartOrStopPlayback) {
    // A one-shot effect chains into its idle loop from the completion listener.
    arm->addListener(Kind::Complete, [this](const ArmatureEvent&) { arm->animation().gotoAndPlay("idle"); });
    arm->animation().gotoAndPlay("swing", 1);
    // Ends swing exactly, so the listener switches animation while advanceTime is still delivering
    // events. The switch must survive the rest of that call, and idle's own events follow on the
    // next advance.
    run({1.0});
    EXPECT_EQ(arm->animation().currentName(), "idle");
    EXPECT_TRUE(arm->animation().isPlaying());
    run({0.1});
    EXPECT_EQ(log.back(), "fadeInComplete");

    // Stopping on the first frame event drops the rest of that step.
    log.clear();
    auto id = arm->addListener(Kind::AnimationFrame, [this](const ArmatureEvent& e) {
        if (e.frameLabel == "begin") arm->animation().stop();
    });
    arm->animation().gotoAndPlay("swing");
    run({0.9});
    EXPECT_EQ(log.back(), "animationFrameEvent:begin");
    // A 0.9 s step would pass later events too, but playback is left at the time of the event
    // whose listener stopped it.
    EXPECT_DOUBLE_EQ(arm->animation().currentTime(), 0);
    arm->removeListener(id);
    // Only the listener with that id is removed; the fixture's own one for the same kind remains.
    EXPECT_TRUE(arm->hasListener(Kind::AnimationFrame));
}

TEST_F(ArmatureAnimationTest, HugeOrBrokenStepsNeitherHangNorCorrupt) {
    arm->animation().gotoAndPlay("idle");
    // The first step alone spans 2e12 loops of 0.5 s, so it must not be worked off one by one.
    // NAN, negative and infinite steps must leave the time inside the loop.
    run({1e12, NAN, -5, INFINITY});
    EXPECT_TRUE(arm->animation().isPlaying());
    EXPECT_GE(arm->animation().currentTime(), 0);
    EXPECT_LT(arm->animation().currentTime(), 0.5);
    // The bound allows about one advance's worth of loops for all four steps together, so the
    // broken steps may add next to nothing.
    EXPECT_LE(std::count(log.begin(), log.end(), "loopComplete"), ArmatureAnimation::kMaxLoopsPerAdvance + 1);
}

// Thousands of events in a 1 ms loop: a long step crosses many loops, and each would deliver
// every event again; the delivery per advance is capped like the loop boundaries are.
TEST(ArmatureEventStorm, EventsPerAdvanceAreCapped) {
    std::string events;
    // The comma goes before every entry but the first, which keeps the list valid JSON.
    for (int i = 0; i < 4000; ++i)
        events += std::string(i ? "," : "") + R"({"time": 0.0005, "name": "e"})";
    const std::string doc = R"({"format": "skanim", "version": 1,
      "regions": [{"name": "box", "x": 0, "y": 0, "width": 8, "height": 4}],
      "armatures": [{"name": "storm", "bones": [{"name": "root"}],
        "slots": [{"name": "s", "bone": "root", "displays": ["box"]}],
        "animations": [{"name": "tick", "duration": 0.001, "playTimes": 0, "events": [)" +
                            events + "]}]}]}";
    SkeletonFactory factory;
    factory.parse(skeletal_fixture::file(doc));
    auto arm = factory.buildArmature("storm");
    ASSERT_NE(arm, nullptr);
    long frames = 0, loops = 0;
    arm->addListener(Kind::AnimationFrame, [&](const ArmatureEvent&) { ++frames; });
    arm->addListener(Kind::LoopComplete, [&](const ArmatureEvent&) { ++loops; });
    ASSERT_TRUE(arm->animation().gotoAndPlay("tick"));
    // A step of 0.05 s crosses about 50 loops of 1 ms, which uncapped would mean 50 * 4000 =
    // 200,000 events. The loop check asks for more than 40, leaving room for rounding.
    for (double step : {0.05, 0.05, 0.0002}) {
        frames = loops = 0;
        arm->advanceTime(step);
        EXPECT_LE(frames, ArmatureAnimation::kMaxEventsPerAdvance);
        if (step > 0.001) {
            EXPECT_GT(loops, 40);  // loops still count past the cap
        }
    }
    frames = 0;
    // Playback stands about 0.0002 s into the loop, so this step passes the events' time of 0.0005
    // once. The cap applies per advance, so the earlier long steps use up nothing here.
    arm->advanceTime(0.0005);  // a short step later still delivers its events
    EXPECT_EQ(frames, std::min(4000, ArmatureAnimation::kMaxEventsPerAdvance));
    EXPECT_TRUE(arm->animation().isPlaying());
}
