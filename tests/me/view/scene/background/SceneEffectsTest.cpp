// The ambient effects: the screen-effects cycle on the manual clock (its steps, the rainbow's
// step held while its data is missing, closing at any point), the sea effects, and the fit of the
// background holder to the screen.
#include <cmath>
#include <vector>

#include "SceneEffectsWorld.h"
#include "me/view/scene/SceneBackground.h"

using namespace scenefx;
using me::view::scene::SceneBackground;

namespace {

class ScreenEffectCycle : public SceneEffectsWorld {
  protected:
    // Seconds until the view reaches the step (at most limit), in tenths.
    static double untilStep(UIScreenEffectView& v, int step, double limit = 200) {
        double t = 0;
        while (v.step() != step && t < limit) {
            seconds(0.1);
            t += 0.1;
        }
        return t;
    }
    static std::vector<bool> shownOf(UIScreenEffectView& v) {
        return {shown(v.effect1), shown(v.effect2), shown(v.effect5), shown(v.effect3), shown(v.effect4)};
    }
};

TEST_F(ScreenEffectCycle, RunsItsStepsInOrderForTheirTimes) {
    auto v = make<UIScreenEffectView>(true);
    ASSERT_TRUE(v->effect3->textureParsed());
    v->showEffect();
    struct Step {
        int step;
        double seconds;           // how long the previous step lasted, fades included
        std::vector<bool> shown;  // effect1, effect2, effect5, effect3, effect4
    };
    const std::vector<Step> steps = {
        {1, 60, {false, true, true, false, false}},     // clouds, then sun rays and birds
        {2, 60.5, {true, false, false, false, false}},  // after the rays' half-second fade-out
        {3, 10, {false, false, false, true, false}},    // the rainbow
        {4, 6, {true, false, false, false, false}},     // when the rainbow's animation completes
        {5, 60, {false, false, false, false, true}},    // sparkles
        {0, 60.5, {true, false, false, false, false}},  // round again
        {1, 60, {false, true, true, false, false}},
    };
    EXPECT_EQ(v->step(), 0);
    EXPECT_EQ(shownOf(*v), (std::vector<bool>{true, false, false, false, false}));
    double spent = 0;  // seconds of the step already run by the checks of the previous one
    for (const auto& s : steps) {
        const double took = spent + untilStep(*v, s.step);
        spent = 0;
        EXPECT_NEAR(took, s.seconds, 0.25) << "into step " << s.step;
        EXPECT_EQ(shownOf(*v), s.shown) << "step " << s.step;
        if (s.step == 1 || s.step == 5) {
            const auto& faded = s.step == 1 ? v->effect2 : v->effect4;
            EXPECT_LT(faded->alpha(), 0.5);
            seconds(1.1);
            spent = 1.1;
            EXPECT_DOUBLE_EQ(faded->alpha(), 1);
            EXPECT_EQ(v->seconds(), 59);
        }
    }
    v->closeEffect();
}

TEST_F(ScreenEffectCycle, RainbowWithoutItsDataStaysAtItsStep) {
    auto v = make<UIScreenEffectView>(false);
    EXPECT_FALSE(v->effect3->textureParsed());
    v->showEffect();
    untilStep(*v, 3);
    ASSERT_EQ(v->step(), 3);
    seconds(600);
    EXPECT_EQ(v->step(), 3);
    EXPECT_TRUE(v->effect3->visible());
    EXPECT_FALSE(v->effect1->visible());
    // Closing and showing again still start the cycle afresh.
    v->closeEffect();
    EXPECT_EQ(v->step(), UIScreenEffectView::kClosed);
    v->showEffect();
    EXPECT_EQ(v->step(), 0);
    v->closeEffect();
}

TEST_F(ScreenEffectCycle, ClosingStopsEverythingWhereverTheCycleIs) {
    struct Case {
        const char* when;
        double after;  // seconds after showEffect
        int step;
    };
    const std::vector<Case> cases = {
        {"in step 0", 10, 0},
        {"while the sun rays fade in", 60.3, 1},
        {"while the sun rays fade out", 120.2, 1},
        {"while the rainbow plays", 132, 3},
        {"while the sparkles fade out", 60 + 60.5 + 10 + 6 + 60 + 60.2, 5},
    };
    auto v = make<UIScreenEffectView>(true);
    for (const auto& c : cases) {
        v->showEffect();
        seconds(c.after);
        ASSERT_EQ(v->step(), c.step) << c.when;
        v->closeEffect();
        EXPECT_EQ(v->step(), UIScreenEffectView::kClosed) << c.when;
        EXPECT_EQ(v->seconds(), 0) << c.when;
        EXPECT_EQ(shownOf(*v), std::vector<bool>(5, false)) << c.when;
        // No tick, fade or rainbow left running starts anything again.
        seconds(200);
        EXPECT_EQ(v->step(), UIScreenEffectView::kClosed) << c.when;
        EXPECT_EQ(shownOf(*v), std::vector<bool>(5, false)) << c.when;
    }
    v->showEffect();
    EXPECT_EQ(v->step(), 0);
    EXPECT_EQ(shownOf(*v), (std::vector<bool>{true, false, false, false, false}));
    v->initCard();
    EXPECT_EQ(v->step(), UIScreenEffectView::kClosed);
}

TEST_F(SceneEffectsWorld, EffectViewsTakeNoTouchesAndStayOnTheirParent) {
    auto screen = make<UIScreenEffectView>(true);
    auto sea = make<UIMapBGEffectView>(true);
    for (osvan::core::components::Component* v :
         std::initializer_list<osvan::core::components::Component*>{screen.get(), sea.get()}) {
        EXPECT_FALSE(v->mouseEnabled());
        EXPECT_FALSE(v->mouseChildren());
        v->remove();
        EXPECT_EQ(v->parent(), uitest::ui().main.get());
    }
    sea->showEffect();
    EXPECT_TRUE(shown(sea->effect1));
    EXPECT_TRUE(shown(sea->effect2));
    EXPECT_TRUE(sea->effect1->isPlayingAction());
    sea->closeEffect();
    EXPECT_FALSE(sea->effect1->visible() || sea->effect2->visible());
    EXPECT_FALSE(sea->effect1->isPlayingAction());
    sea->showEffect();
    sea->initView();
    EXPECT_FALSE(shown(sea->effect1) || shown(sea->effect2));
}

TEST(SceneEffectsFile, CommittedFileIsTheGenerators) {
    const auto committed = testsupport::readBytes(GAME_SOURCE_DIR "/res/anim/sceneeffect.png");
    EXPECT_TRUE(committed == skelgen::SampleSkeletons::ambient()) << "regenerate with skelgen";
}

TEST(SceneBackgroundFit, ScalesTheDesignToTheScreen) {
    struct Case {
        double w, h, u, holderHeight;
        bool valid;
        double p;
        int hh;
        double v, effect;
    };
    const std::vector<Case> cases = {
        {1920, 1080, 2.25, 1080, true, 1.07, 448, 0.93, 1.07},
        {1600, 960, 2, 480, true, 1, 480, 1, 1},
        {1600, 960, 2, 960, true, 1, 480, 1, 1},
        // A tall screen: the children stretch more than the holder, the effects follow the larger.
        {800, 600, 1, 480, true, 1, 600, 1.25, 1.25},
        // No screen or scale yet: nothing to divide by, nothing changes.
        {0, 0, 1, 0, false, 1, 480, 1, 1},
        {1280, 720, 0, 720, false, 1, 480, 1, 1},
        {1280, 720, NAN, 720, false, 1, 480, 1, 1},
    };
    for (const auto& c : cases) {
        const auto f = SceneBackground::fit(c.w, c.h, c.u, c.holderHeight);
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        EXPECT_EQ(f.valid, c.valid);
        EXPECT_DOUBLE_EQ(f.p, c.p);
        EXPECT_EQ(f.h, c.hh);
        EXPECT_DOUBLE_EQ(f.v, c.v);
        EXPECT_DOUBLE_EQ(f.effectScale, c.effect);
        EXPECT_TRUE(std::isfinite(f.p) && std::isfinite(f.v));
    }
}

}  // namespace
