/*
 * Tests the clock that drives many armatures at once. Each test builds armatures from one parsed
 * fixture file, adds them to a clock of its own and moves time by hand. advanceTo takes an
 * absolute time in milliseconds and passes on the difference, while advanceTime takes elapsed
 * seconds directly.
 */
#include "platform/skeletal/WorldClock.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "SkeletalFixture.h"
#include "platform/skeletal/SkeletonFactory.h"

using namespace platform::skeletal;

namespace {

class WorldClockTest : public ::testing::Test {
  protected:
    void SetUp() override { factory.parse(skeletal_fixture::file()); }
    // The caller must hold on to the result: the clock does not keep an armature alive, and one
    // that is released drops out.
    std::shared_ptr<Armature> playing(const char* anim = "idle") {
        auto a = factory.buildArmature("arm");
        a->animation().gotoAndPlay(anim);
        clock.add(a);
        return a;
    }

    SkeletonFactory factory;
    WorldClock clock;
};

}  // namespace

TEST_F(WorldClockTest, ManyArmaturesAdvanceTogetherByElapsedTime) {
    std::vector<std::shared_ptr<Armature>> many;
    for (int i = 0; i < 50; ++i)
        many.push_back(playing());
    clock.add(many[0]);  // twice is once
    EXPECT_EQ(clock.count(), 50u);
    clock.advanceTo(1000);  // sets the start only
    EXPECT_EQ(many[7]->animation().currentTime(), 0);
    clock.advanceTo(1100);
    clock.advanceTo(1100);
    // The steps add 0.1, 0 and 0.15 seconds, which makes 0.25 and stays inside the 0.5 second
    // animation.
    clock.advanceTo(1250);
    for (auto& a : many)
        EXPECT_NEAR(a->animation().currentTime(), 0.25, 1e-12);
    clock.advanceTo(900);  // time never runs backwards
    EXPECT_NEAR(many[0]->animation().currentTime(), 0.25, 1e-12);
}

TEST_F(WorldClockTest, RemovedAndReleasedArmaturesDropOut) {
    auto kept = playing();
    auto removed = playing();
    auto released = playing();
    clock.remove(removed.get());
    released.reset();
    EXPECT_EQ(clock.count(), 1u);
    EXPECT_FALSE(clock.contains(removed.get()));
    clock.advanceTime(0.1);
    EXPECT_NEAR(kept->animation().currentTime(), 0.1, 1e-12);
    EXPECT_EQ(removed->animation().currentTime(), 0);
}

TEST_F(WorldClockTest, ListenersMayChangeTheClockDuringAPass) {
    auto first = playing("swing");
    auto second = playing("swing");
    std::shared_ptr<Armature> late;
    // One play replaces the file's two, so a pass of exactly one second completes the animation
    // and fires the listener.
    first->animation().gotoAndPlay("swing", 1);
    // Runs in the middle of the pass, before the second armature's turn, because the first was
    // added earlier.
    first->addListener(ArmatureEvent::Kind::Complete, [&](const ArmatureEvent&) {
        clock.remove(first.get());
        clock.remove(second.get());
        late = playing();
    });
    clock.advanceTime(1.0);
    EXPECT_EQ(second->animation().currentTime(), 0);  // removed before its turn
    ASSERT_TRUE(late);
    EXPECT_EQ(late->animation().currentTime(), 0);  // joins on the next pass
    EXPECT_EQ(clock.count(), 1u);
    clock.advanceTime(0.1);
    EXPECT_NEAR(late->animation().currentTime(), 0.1, 1e-12);
}

TEST_F(WorldClockTest, AThrowingListenerStopsOnlyItsArmature) {
    std::vector<std::string> errors;
    clock.setErrorHandler([&](const std::string& e) { errors.push_back(e); });
    auto bad = playing();
    auto good = playing();
    // Start is raised during the first pass, not by gotoAndPlay, so a listener added here still
    // hears it.
    bad->addListener(ArmatureEvent::Kind::Start,
                     [](const ArmatureEvent&) { throw std::runtime_error("bad view"); });
    clock.advanceTime(0.1);
    clock.advanceTime(0.1);
    // One entry after two passes: the failed armature was stopped and did not throw again.
    EXPECT_EQ(errors, std::vector<std::string>{"bad view"});
    EXPECT_FALSE(bad->animation().isPlaying());
    EXPECT_NEAR(good->animation().currentTime(), 0.2, 1e-12);
}

TEST(WorldClockShared, IsOneForTheProgram) {
    EXPECT_EQ(&WorldClock::shared(), &WorldClock::shared());
}
