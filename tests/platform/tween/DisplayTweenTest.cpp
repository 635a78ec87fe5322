#include "platform/tween/DisplayTween.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/display/Sprite.h"

using namespace platform::tween;
using platform::display::Sprite;

namespace {

class DisplayTweenTest : public ::testing::Test {
  protected:
    double now = 0;
    TweenManager tweens{[this] { return now; }};
    std::shared_ptr<Sprite> sprite = std::make_shared<Sprite>();

    void step(double ms) {
        now += ms;
        tweens.tick();
    }
    TweenVars linear() {
        TweenVars v;
        v.ease = &Ease::linear;
        return v;
    }
};

}  // namespace

TEST_F(DisplayTweenTest, MovesEveryNamedPropertyOfTheObject) {
    sprite->setX(10);
    DisplayTween::to(tweens, sprite, 1.0,
                     {{"x", 110},
                      {"y", -50},
                      {"scaleX", 2},
                      {"scaleY", 0},
                      {"alpha", 0},
                      {"rotation", 90},
                      {"color", 0x0000ff}},
                     linear());
    step(500);
    EXPECT_DOUBLE_EQ(sprite->x(), 60);
    EXPECT_DOUBLE_EQ(sprite->y(), -25);
    EXPECT_DOUBLE_EQ(sprite->scaleX(), 1.5);
    EXPECT_DOUBLE_EQ(sprite->scaleY(), 0.5);
    EXPECT_DOUBLE_EQ(sprite->alpha(), 0.5);
    EXPECT_DOUBLE_EQ(sprite->rotation(), 45);
    EXPECT_EQ(sprite->colorTransform().color(), 0x000080u);
    step(500);
    EXPECT_EQ(sprite->x(), 110);
    EXPECT_EQ(sprite->rotation(), 90);
    EXPECT_EQ(sprite->colorTransform().color(), 0x0000ffu);
}

TEST_F(DisplayTweenTest, FromShowsTheGivenValuesAtOnce) {
    sprite->setY(200);
    DisplayTween::from(tweens, sprite, 0.5, {{"y", -100}, {"alpha", 0.5}}, linear());
    EXPECT_EQ(sprite->y(), -100);
    EXPECT_EQ(sprite->alpha(), 0.5);
    step(500);
    EXPECT_EQ(sprite->y(), 200);
    EXPECT_EQ(sprite->alpha(), 1);
}

TEST_F(DisplayTweenTest, KillByObjectAndObjectsThatGoAway) {
    bool done = false;
    TweenVars options = linear();
    options.onComplete = [&] { done = true; };
    DisplayTween::to(tweens, sprite, 1.0, {{"x", 100}}, options);
    step(250);
    tweens.killTweensOf(sprite.get());
    step(1000);
    EXPECT_EQ(sprite->x(), 25);
    EXPECT_FALSE(done);

    auto gone = std::make_shared<Sprite>();
    DisplayTween::to(tweens, gone, 1.0, {{"x", 100}}, options);
    gone.reset();
    step(500);
    step(600);
    EXPECT_TRUE(done);  // ran to its end, writing nowhere
}

TEST_F(DisplayTweenTest, ThrowsAPropertyWithinItsLimits) {
    InertiaThrow::Params p;
    p.velocity = 5000;
    p.resistance = 300;
    p.min = 0;
    p.max = 400;
    DisplayTween::throwProperty(tweens, sprite, "y", p);
    for (int i = 0; i < 400; ++i) {
        step(16);
        EXPECT_LE(sprite->y(), 400);
    }
    EXPECT_EQ(sprite->y(), 400);
}

TEST_F(DisplayTweenTest, UnknownNamesAreRefused) {
    EXPECT_THROW(DisplayTween::to(tweens, sprite, 1, {{"z", 1}}), std::invalid_argument);
    EXPECT_EQ(tweens.activeCount(), 0u);
}
