// Icon-frame lookups, ellipse points, the input pattern, figure centring and the shared tweens.
#include <gtest/gtest.h>

#include "App.h"
#include "ErrorManager.h"
#include "fw/utils/ExternalUtil.h"
#include "fw/utils/JSFunction.h"
#include "fw/utils/PositionUtil.h"
#include "fw/utils/kvb/CommonReg.h"
#include "fw/utils/kvb/KvbUtil.h"
#include "fw/utils/kvb/TweenUtil.h"
#include "me/constant/AttributeTypeConst.h"
#include "me/constant/GetClipIndex.h"
#include "me/constant/ResTypeConst.h"
#include "me/model/vo/StoryShareVo.h"
#include "osvan/core/components/Box.h"
#include "platform/display/Graphics.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/render/TestHarness.h"

using fw::utils::kvb::KvbUtil;
using fw::utils::kvb::TweenUtil;
using me::constant::GetClipIndex;
using platform::display::Point;
using platform::display::Rectangle;
using platform::display::Sprite;

TEST(GetClipIndexTest, ElementAndResourceLetters) {
    using A = me::constant::AttributeTypeConst;
    using R = me::constant::ResTypeConst;
    // A clip of -1 means that no frame belongs to the letter. The skin falls back to 0 for unknown
    // letters, which is also the skin of Fire, so 0 alone does not tell a known letter from an
    // unknown one.
    struct Case {
        const char* letter;
        int clip, skin;
    } elements[] = {{A::StarSign, 0, 9}, {A::Earth, 1, 8}, {A::Water, 2, 7},     {A::Plant, 3, 6},
                    {A::Metal, 4, 4},    {A::Fire, 5, 0},  {A::Dark, 6, 3},      {A::Light, 7, 2},
                    {A::Ice, 8, 1},      {A::Ray, 9, 5},   {A::Flowers, 10, 10}, {A::common, -1, 0},
                    {"zz", -1, 0}};
    for (const auto& c : elements) {
        EXPECT_EQ(GetClipIndex::getPetAttributeAtClipIndex(c.letter), c.clip) << c.letter;
        EXPECT_EQ(GetClipIndex::GetElementIndexByPetAttribute(c.letter), c.skin) << c.letter;
    }
    // Yuanbao and Kixc share frame 4; letters without a frame, the empty one included, give -1.
    struct Res {
        const char* letter;
        int clip;
    } resources[] = {{R::Cash, 0}, {R::Food, 1}, {R::Gold, 2},    {R::Exp, 3},   {R::Yuanbao, 4},
                     {R::Kixc, 4}, {R::Egg, -1}, {R::Hammer, -1}, {R::Life, -1}, {"", -1}};
    for (const auto& c : resources)
        EXPECT_EQ(GetClipIndex::GetJinbizhuanshishiwuClipIndex(c.letter), c.clip) << c.letter;
}

TEST(KvbUtilTest, EllipsePointsAndDistinctItems) {
    auto p = KvbUtil::getEllipsePoint(10, 5, 4, {0, 0});
    // By default the first point lies at the left end, and the following ones go a quarter turn
    // each, by way of negative y, which is the upper side on screen.
    EXPECT_EQ(p, (std::vector<Point>{{-10, 0}, {0, -5}, {10, 0}, {0, 5}}));
    // Halves go up; the offset is added after rounding.
    auto q = KvbUtil::getEllipsePoint(2.5, 1.5, 1, {1, 1}, 0);
    // A start angle of 0 gives the right end (2.5, 0), which rounds to (3, 0) and moves by the
    // offset to (4, 1).
    EXPECT_EQ(q, (std::vector<Point>{{4, 1}}));
    EXPECT_EQ(KvbUtil::arrayUnique(std::vector<std::string>{"f", "f", "w"}).size(), 2u);
}

TEST(CommonRegTest, BlanksAreKeptOut) {
    platform::display::TextField field;
    field.setRestrict(fw::utils::kvb::CommonReg::NON_SPACE_REG);
    EXPECT_FALSE(field.allowsChar(U' '));
    EXPECT_FALSE(field.allowsChar(U'\u3000'));
    EXPECT_TRUE(field.allowsChar(U'a'));
    EXPECT_TRUE(field.allowsChar(U'神'));
    // The caret has a meaning of its own in a restrict pattern, so it is checked that it can still
    // be typed.
    EXPECT_TRUE(field.allowsChar(U'^'));
}

class DisplayUtilTest : public ::testing::Test {
  protected:
    void SetUp() override {
        App::timer();  // the frame ticker that drives the shared tweens
        // A sprite takes its size from what is drawn in it. This rectangle makes the holder 200 by
        // 100, the size the placement is worked out from; the figure stays empty.
        holder->graphics().beginFill(0);
        holder->graphics().drawRect(0, 0, 200, 100);
        holder->graphics().endFill();
        holder->setX(50);
        holder->setY(30);
        h.stage().addChild(holder);
        holder->addChild(figure);
    }
    // The tweens belong to the application, not to the fixture, so one left running would reach
    // into the next test.
    void TearDown() override { App::tween().tweens().killAll(); }
    platform::render::TestHarness h;
    std::shared_ptr<Sprite> holder = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> figure = std::make_shared<Sprite>();
};

TEST_F(DisplayUtilTest, FigureStandsAtTheBottomCentreOfItsHolder) {
    fw::utils::PositionUtil::putDragonMoveCenter(*figure);
    // Half of the width 200 and the full height 100. The figure has no drawing, so there is
    // nothing to scale or to fit.
    EXPECT_DOUBLE_EQ(figure->x(), 100);
    EXPECT_DOUBLE_EQ(figure->y(), 100);
    Sprite loose;
    try {
        fw::utils::PositionUtil::putDragonMoveCenter(loose);
        FAIL();
    } catch (const ErrorManager::Error& e) {
        EXPECT_STREQ(e.what(), "parent should not be null!");
    }
    // The holder stands at (50, 30) and the figure at (100, 100) inside it, so the local point (5,
    // 5) lands at (155, 135) on the stage.
    EXPECT_EQ(KvbUtil::getLocalized(*figure, {5, 5}, h.stage()), (Point{155, 135}));
}

TEST(PositionUtilTest, DrawnFigureFillsItsFrame) {
    platform::render::TestHarness h;
    auto frame = osvan::core::components::Component::create<osvan::core::components::Box>();
    frame->setWidth(200);
    frame->setHeight(100);
    h.stage().addChild(frame);
    // The scale is given without its sign; the check adds the minus for a mirrored figure.
    struct Case {
        const char* what;
        Rectangle drawn;
        bool flipped;
        double scale, x, y;
    };
    // A 200 x 100 frame: the drawing fills four fifths of its width or height, its foot on the
    // bottom margin (90), its middle on the frame's.
    for (const auto& c :
         {Case{"a wide figure, feet at its origin", {-20, -20, 40, 20}, false, 4, 100, 90},
          Case{"a tall one drawn right of its origin, facing left", {0, -40, 20, 40}, true, 2, 120, 90}}) {
        // Names the case in each failure message, as both run through the same lines.
        SCOPED_TRACE(c.what);
        auto figure = std::make_shared<Sprite>();
        figure->graphics().beginFill(0);
        figure->graphics().drawRect(c.drawn.x, c.drawn.y, c.drawn.width, c.drawn.height);
        figure->graphics().endFill();
        // The mirroring is set before the placement, which must change the size of the scale and
        // keep its sign.
        if (c.flipped) figure->setScaleX(-1);
        frame->addChild(figure);
        // The smaller of the two possible scales wins. The tall figure could grow by 160 / 20 = 8
        // in width but by 80 / 40 = 2 in height, so it gets 2. Mirrored and doubled, its drawing
        // reaches from -40 to 0 with its middle at -20, hence x = 120 to bring that middle to 100.
        fw::utils::PositionUtil::putDragonMoveCenter(*figure);
        EXPECT_DOUBLE_EQ(figure->scaleX(), c.flipped ? -c.scale : c.scale);
        EXPECT_DOUBLE_EQ(figure->scaleY(), c.scale);
        EXPECT_DOUBLE_EQ(figure->x(), c.x);
        EXPECT_DOUBLE_EQ(figure->y(), c.y);
        frame->removeChild(figure.get());
    }
}

TEST_F(DisplayUtilTest, EndlessBobbingUntilKilledOrRemoved) {
    figure->setX(100);
    TweenUtil::tweenPosition(figure, 0.5, 15);
    // The bounds start far outside the expected range, so the first frame replaces both. They are
    // followed frame by frame because the figure swings back and a single look could miss either
    // end.
    double lo = 1e9, hi = -1e9;
    for (int i = 0; i < 90; ++i) {
        h.step(1);
        lo = std::min(lo, figure->x());
        hi = std::max(hi, figure->x());
    }
    EXPECT_NEAR(lo, 100, 0.5);
    EXPECT_NEAR(hi, 115, 0.5);
    EXPECT_TRUE(App::tween().tweens().isTweening(figure.get()));
    // Taking the figure off the stage has to end its tween, as nothing else would stop an endless
    // one.
    holder->removeChild(figure.get());
    EXPECT_FALSE(App::tween().tweens().isTweening(figure.get()));

    // A finite count ends by itself.
    holder->addChild(figure);
    // With a count of 1 the scale goes to 1.2 and returns, so the figure ends at its own size. The
    // 500 ms leave ample room for both halves of 0.1 s.
    TweenUtil::tweenScale(figure, 0.1, 1.2, 1);
    h.advance(500);
    EXPECT_FALSE(App::tween().tweens().isTweening(figure.get()));
    EXPECT_DOUBLE_EQ(figure->scaleX(), 1);
}

TEST_F(DisplayUtilTest, BlinkEndsOpaqueAndRunsItsHandlerOnce) {
    int ran = 0;
    KvbUtil::tweenScale(figure, osvan::core::handlers::Handler::make([&](const auto&) { ++ran; }));
    h.advance(300);
    // The first look falls near the dimmest point. By 1000 ms the alpha is on its way again and
    // the handler has not run; by 1700 ms both are finished.
    EXPECT_NEAR(figure->alpha(), 0.4, 0.05);
    h.advance(700);
    EXPECT_LT(figure->alpha(), 1) << "still swinging";
    EXPECT_EQ(ran, 0);
    h.advance(700);
    EXPECT_DOUBLE_EQ(figure->alpha(), 1);
    EXPECT_EQ(ran, 1);
    h.advance(1000);
    // A further second passes to show that the end is not reported again.
    EXPECT_EQ(ran, 1);
}

TEST_F(DisplayUtilTest, BlinkStoppedEarlyStaysWhereItIsWithoutItsHandler) {
    int ran = 0;
    auto blink =
        KvbUtil::tweenScale(figure, osvan::core::handlers::Handler::make([&](const auto&) { ++ran; }));
    ASSERT_NE(blink, nullptr);
    h.advance(400);
    // Read before the kill, so the later comparison shows that stopping neither jumps to the end
    // value nor restores the alpha.
    const double stopped = figure->alpha();
    EXPECT_LT(stopped, 1);
    blink->kill();
    h.advance(2000);
    EXPECT_DOUBLE_EQ(figure->alpha(), stopped);
    EXPECT_EQ(ran, 0);
    EXPECT_FALSE(App::tween().tweens().isTweening(figure.get()));
}

TEST(WebBridgeTest, WithoutAPageEveryCallIsSilent) {
    // The log is shared by the whole program, so lines of earlier tests must go before it can be
    // expected to be empty.
    App::log().clearContents();
    bool called = false;
    fw::utils::ExternalUtil::addCallback("callWheelMouse", [&](const auto&) { called = true; });
    fw::utils::JSFunction::showSharePanel(me::model::vo::StoryShareVo{"m", "s", "t", "i", "b", "", "", ""});
    fw::utils::JSFunction::openAmbrelVip();
    fw::utils::JSFunction::closeFloatingDIV();
    fw::utils::JSFunction::showSendRequest("m", "p", "d", 1);
    // The name is the one registered above, yet the registered function does not run: call
    // addresses the page, while addCallback offers a function to it. With no page the answer is
    // undefined.
    EXPECT_TRUE(fw::utils::ExternalUtil::call("callWheelMouse", {platform::data::Value(3)}).isUndefined());
    EXPECT_FALSE(called);
    EXPECT_TRUE(App::log().lines().empty());
}

TEST_F(DisplayUtilTest, GreyOutToggleButtonsAndInputFocus) {
    // Greying adds one filter and blocks the mouse; the opposite call has to undo both, as
    // otherwise the object would look usable and not react.
    KvbUtil::blackEnableInteractDis(*holder, true);
    EXPECT_EQ(holder->filters().size(), 1u);
    EXPECT_FALSE(holder->mouseEnabled());
    KvbUtil::blackEnableInteractDis(*holder, false);
    EXPECT_TRUE(holder->filters().empty());
    EXPECT_TRUE(holder->mouseChildren());
    KvbUtil::initToggleBtn({holder});
    EXPECT_TRUE(holder->buttonMode());
    // With its children out of play, the holder itself receives the click wherever it falls.
    EXPECT_FALSE(holder->mouseChildren());

    auto field = std::make_shared<platform::display::TextField>();
    field->setType("input");
    field->setText("名字");
    h.stage().addChild(field);
    KvbUtil::focusTextInput(*field);
    EXPECT_EQ(h.stage().focus(), field.get());
    // The caret is placed after the last character. The index counts characters, so the two
    // Chinese ones give 2 and not their six bytes.
    EXPECT_EQ(field->selectionBeginIndex(), 2);
    KvbUtil::focusTextInput(*field, false);
    EXPECT_EQ(h.stage().focus(), nullptr);
}
