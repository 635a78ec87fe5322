/*
 * Tests tweens that write to a display object's named properties. The manager reads its time from
 * a variable of the test, so nothing moves until a step adds milliseconds and ticks; durations are
 * given in seconds. Tweens run through the manager, and a property can also be read and written by
 * itself. Neither keeps the object alive, and writes to one that has gone are dropped.
 */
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
    // The clock function reads the member above, which is declared first so that it has a value
    // before the manager is constructed.
    TweenManager tweens{[this] { return now; }};
    std::shared_ptr<Sprite> sprite = std::make_shared<Sprite>();

    void step(double ms) {
        now += ms;
        tweens.tick();
    }
    // With even easing the expected values are plain fractions: a quarter of the time gives a
    // quarter of the way.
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
    // Blue is half way from 0 to 255, and 127.5 rounds up to 128, which is 0x80.
    EXPECT_EQ(sprite->colorTransform().color(), 0x000080u);
    step(500);
    // The last step must land on the target exactly, hence no tolerance.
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
    // The tween ends at the values the sprite had when it was started: y 200 and the default alpha
    // 1.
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
    // The value stays where the kill left it, a quarter of the way to 100, and a killed tween does
    // not report completion.
    EXPECT_EQ(sprite->x(), 25);
    EXPECT_FALSE(done);

    auto gone = std::make_shared<Sprite>();
    DisplayTween::to(tweens, gone, 1.0, {{"x", 100}}, options);
    // Drops the last reference while the tween is still running.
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
    // 400 steps of 16 ms give 6.4 seconds for the throw to settle. The limit is checked after each
    // step, so overshooting and coming back would fail too.
    for (int i = 0; i < 400; ++i) {
        step(16);
        EXPECT_LE(sprite->y(), 400);
    }
    EXPECT_EQ(sprite->y(), 400);
}

TEST_F(DisplayTweenTest, UnknownNamesAreRefused) {
    EXPECT_THROW(DisplayTween::to(tweens, sprite, 1, {{"z", 1}}), std::invalid_argument);
    // The name is refused before anything is registered, so no half-made tween is left running.
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(DisplayTweenTest, APropertyReadsAndWritesItsObjectWhileItLives) {
    struct Case {
        const char* name;
        double value;
        double (*reads)(const Sprite&);
    };
    const Case cases[] = {
        {"x", 12, [](const Sprite& s) { return s.x(); }},
        {"y", -7, [](const Sprite& s) { return s.y(); }},
        {"scaleX", 1.5, [](const Sprite& s) { return s.scaleX(); }},
        {"scaleY", 0.25, [](const Sprite& s) { return s.scaleY(); }},
        {"alpha", 0.5, [](const Sprite& s) { return s.alpha(); }},
        {"rotation", 30, [](const Sprite& s) { return s.rotation(); }},
        {"color", 0x00ff00, [](const Sprite& s) { return double(s.colorTransform().color()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto held = std::make_shared<Sprite>();
        const TweenProperty p = DisplayTween::property(held, c.name, 99);
        EXPECT_EQ(p.name, c.name);
        EXPECT_EQ(p.value, 99);
        // Wrapped in a string_view so that the text is compared; two plain pointers would compare
        // addresses.
        EXPECT_EQ(p.colour, std::string_view(c.name) == "color");
        // The 99 is only the target carried along. Creating the property leaves the sprite
        // untouched, and current reads the sprite itself.
        EXPECT_EQ(p.current(), c.reads(*held));
        p.assign(c.value);
        EXPECT_EQ(c.reads(*held), c.value);
        EXPECT_EQ(p.current(), c.value);
        held.reset();
        // With the sprite gone, reading falls back to 0.
        EXPECT_EQ(p.current(), 0);
        p.assign(c.value + 1);  // writes nowhere
    }
}

TEST_F(DisplayTweenTest, ValuesKeptOrWrittenInTheCallTweenAlike) {
    // Used by two of the four combinations, so a call must leave the kept values as they were.
    const DisplayTween::Values kept{{"x", 100}, {"alpha", 0}};
    for (const bool from : {false, true}) {
        for (const bool inCall : {false, true}) {
            SCOPED_TRACE(testing::Message() << "from " << from << ", in the call " << inCall);
            auto s = std::make_shared<Sprite>();
            s->setX(20);
            // Spelled out as separate calls because a braced list has to be written in the call
            // itself to test that form.
            if (from && inCall)
                DisplayTween::from(tweens, s, 1.0, {{"x", 100}, {"alpha", 0}}, linear());
            else if (from)
                DisplayTween::from(tweens, s, 1.0, kept, linear());
            else if (inCall)
                DisplayTween::to(tweens, s, 1.0, {{"x", 100}, {"alpha", 0}}, linear());
            else
                DisplayTween::to(tweens, s, 1.0, kept, linear());
            EXPECT_EQ(s->x(), from ? 100 : 20);
            step(250);
            // x runs between 20 and 100. A quarter of the way is 100 - 20 = 80 when tweening from
            // the values and 20 + 20 = 40 when tweening to them.
            EXPECT_DOUBLE_EQ(s->x(), from ? 80 : 40);
            EXPECT_DOUBLE_EQ(s->alpha(), from ? 0.25 : 0.75);
            step(750);
            EXPECT_EQ(s->x(), from ? 20 : 100);
            EXPECT_EQ(s->alpha(), from ? 1 : 0);
            EXPECT_EQ(tweens.activeCount(), 0u);
        }
    }
}
