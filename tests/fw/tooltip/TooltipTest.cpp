// Tips by dialog class and component name, with the pointer moved through the headless harness;
// the battle panel base that registers them at each show and listens while shown.
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "fw/utils/Tooltip.h"
#include "me/view/panel/fightNew/PanelBase.h"
#include "osvan/UiHarness.h"
#include "osvan/core/structure/UIPanelStruct.h"
#include "platform/display/Graphics.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

using fw::utils::Tooltip;
using platform::display::Sprite;

namespace {

// Two panel classes, as the battle panels would be.
struct FightPanel : Sprite {};
// Tip texts are kept by panel class as well as component name, so a second type is needed although
// it adds nothing to Sprite.
struct ArenaPanel : Sprite {};

// The filled rectangle gives the sprite its size and an area the pointer can hit; x and y are
// relative to the parent it is added to.
std::shared_ptr<Sprite> box(const std::string& name, double x, double y, double w, double h) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    s->graphics().beginFill(0x808080);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    s->setX(x);
    s->setY(y);
    return s;
}

// Tooltip and the UI harness are shared by the tests, so registered texts and the pointer position
// carry over from one to the next. SetUp and TearDown bring both back to a known state.
class TooltipTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto& u = uitest::ui();
        // The point 5,5 lies outside the three buttons, so a test's first move onto one of them
        // counts as entering it.
        u.harness.mouseMove(5, 5);
        panel = std::make_shared<FightPanel>();
        auto btn = box("fightBtn", 100, 200, 200, 100);
        // On the stage the picture covers 120 to 160 across and 220 to 260 down, so the points
        // 130,230 and 150,250 and 155,255 used below all fall on it rather than on the bare
        // button.
        btn->addChild(box("", 20, 20, 40, 40));  // an unnamed picture on the button
        panel->addChild(btn);
        panel->addChild(box("rightBtn", 1180, 200, 100, 100));
        panel->addChild(box("topBtn", 600, 0, 100, 40));
        u.main->addChildAt(panel, 0);  // below the layers, as a panel sits below the alert layer
        // The listener sits on the panel and passes on the event's target. For the unnamed picture
        // the name is empty, and handlerByName has to get from the target to the button it lies
        // on.
        panel->addEventListener(platform::events::MouseEvent::MOUSE_OVER, [this](platform::events::Event& e) {
            auto& m = static_cast<platform::events::MouseEvent&>(e);
            auto* t = dynamic_cast<platform::display::DisplayObject*>(e.target());
            Tooltip::handlerByName(*panel, t ? t->name() : "", m, t);
        });
        // Registering at each start also puts back a text that an earlier test replaced.
        ASSERT_TRUE(Tooltip::registerByName(*panel, "fightBtn", "出战"));
        ASSERT_TRUE(Tooltip::registerByName(*panel, "rightBtn", "右边"));
        ASSERT_TRUE(Tooltip::registerByName(*panel, "topBtn", "上边"));
    }
    void TearDown() override {
        Tooltip::close();
        // One test takes the panel off the stage itself, so the parent may already be null.
        if (panel->parent()) panel->parent()->removeChild(panel.get());
    }
    Tooltip& tip() { return *Tooltip::instance(); }
    bool tipShown() { return platform::render::TestHarness::shown(&tip()); }
    void pointer(double x, double y) { uitest::ui().harness.mouseMove(x, y); }
    void wait(int ms) { uitest::ui().harness.advance(ms); }

    std::shared_ptr<FightPanel> panel;
};

TEST_F(TooltipTest, EmptyTextRegistersNothing) {
    EXPECT_FALSE(Tooltip::registerByName(*panel, "fightBtn2", ""));
    pointer(150, 250);
    pointer(500, 500);
}

TEST_F(TooltipTest, ShownAfterTheDelayAtTheLastPointerPositionAndThenStays) {
    pointer(130, 230);  // the unnamed picture: the button's tip
    wait(100);
    pointer(150, 250);  // still on the picture
    wait(150);
    // 250 ms after the pointer entered, the tip is still pending; at 350 ms it is shown. The other
    // tests therefore wait 350 ms for a tip.
    EXPECT_FALSE(tipShown());
    EXPECT_TRUE(tip().isPending());
    wait(100);
    ASSERT_TRUE(tipShown());
    EXPECT_EQ(tip().label()->text(), "出战");
    // 147 is 3 left of the last position, 150; the place of entry, 130, would have given 127. The
    // tip's lower edge lies 6 above the pointer.
    EXPECT_DOUBLE_EQ(tip().x(), 147);
    EXPECT_DOUBLE_EQ(tip().y(), 250 - tip().bgSprite()->height() - 6);
    EXPECT_DOUBLE_EQ(tip().bgSprite()->width(), tip().label()->width() + 30);
    pointer(155, 255);
    wait(50);
    EXPECT_DOUBLE_EQ(tip().x(), 147) << "a shown tip does not follow";
    // Leaving closes the tip at once, with no time passing on the clock.
    pointer(500, 500);  // out
    EXPECT_FALSE(tipShown());
}

TEST_F(TooltipTest, LeavingBeforeTheDelayShowsNothing) {
    pointer(150, 250);
    wait(200);
    // 200 ms is within the delay, and the 300 ms that follow go well past its end, so a tip that
    // had not been cancelled would show.
    pointer(500, 500);
    wait(300);
    EXPECT_FALSE(tipShown());
}

TEST_F(TooltipTest, OpensLeftAtTheRightEdgeAndBelowAtTheTop) {
    // The button ends at 1280, so at 1250 the tip opens to the left, its right edge 3 past the
    // pointer.
    pointer(1250, 250);
    wait(350);
    ASSERT_TRUE(tipShown());
    EXPECT_DOUBLE_EQ(tip().x(), 1250 - tip().width() + 3);
    EXPECT_LT(tip().y(), 250);
    pointer(500, 500);
    // At a height of 10 there is no room above, so the tip opens 20 below the pointer, at 30, and
    // across at 650 - 3 = 647.
    pointer(650, 10);
    wait(350);
    ASSERT_TRUE(tipShown());
    EXPECT_EQ(tip().label()->text(), "上边");
    EXPECT_DOUBLE_EQ(tip().x(), 647);
    EXPECT_DOUBLE_EQ(tip().y(), 30);
}

TEST_F(TooltipTest, PanelClassesKeepSeparateTextsAndReRegisteringReplaces) {
    // This panel never goes on the stage; its class alone decides the key.
    ArenaPanel other;
    EXPECT_TRUE(Tooltip::registerByName(other, "fightBtn", "竞技"));
    EXPECT_NE(Tooltip::keyOf(other, "fightBtn"), Tooltip::keyOf(*panel, "fightBtn"));
    EXPECT_TRUE(Tooltip::registerByName(*panel, "fightBtn", "再战"));
    pointer(150, 250);
    wait(350);
    EXPECT_EQ(tip().label()->text(), "再战");
    // The table outlives the test, and SetUp registers nothing for ArenaPanel that would replace
    // this entry.
    Tooltip::unregisterByName(other, "fightBtn");
}

TEST_F(TooltipTest, APendingTipOfAHiddenPanelIsNotShown) {
    pointer(150, 250);
    wait(100);
    // The pointer does not move, so the pending tip has to be dropped because its panel is gone,
    // and isPending() must turn false as well.
    panel->parent()->removeChild(panel.get());
    wait(400);
    EXPECT_FALSE(tipShown());
    EXPECT_FALSE(tip().isPending());
}

// A battle panel that registers its tips in the base's hook.
struct TippedPanel : me::view::panel::fightNew::PanelBase {
    // A text may be absent or empty; both are handed to registToolTip unchanged, and added counts
    // how often the base called the hook.
    std::vector<std::pair<std::string, std::optional<std::string>>> tips;
    int added = 0;
    void addToolTip() override {
        ++added;
        for (const auto& [name, message] : tips)
            registToolTip(name, message);
    }
};

// Unlike TooltipTest, this fixture adds no mouse listener: PanelBase has to do so itself when
// shown.
class PanelBaseTipTest : public ::testing::Test {
  protected:
    void SetUp() override {
        uitest::ui().harness.mouseMove(5, 5);
        panel = osvan::core::components::Component::create<TippedPanel>();
        auto btn = box("skillBtn", 100, 100, 200, 100);
        picture = box("", 20, 20, 40, 40);  // unnamed, on the button
        btn->addChild(picture);
        panel->addChild(btn);
    }
    void TearDown() override {
        Tooltip::close();
        panel->hide();
        if (panel->parent()) panel->parent()->removeChild(panel.get());
        // The entry belongs to the class, so without this the next test's new TippedPanel would
        // find the old text.
        Tooltip::unregisterByName(*panel, "skillBtn");
    }
    void show() { panel->show(osvan::core::structure::UIPanelStruct::instance().get()); }
    // Over the picture, then away, with the tip's delay in between.
    bool tipOverPicture() {
        auto& h = uitest::ui().harness;
        // 20,20 is the middle of the picture, converted to stage coordinates because showing the
        // panel decides where it sits.
        const auto p = picture->localToGlobal({20, 20});
        h.mouseMove(p.x, p.y);
        h.advance(350);
        // The state is read before the pointer moves away, since leaving closes the tip.
        const bool shown = platform::render::TestHarness::shown(Tooltip::instance().get());
        h.mouseMove(5, 5);
        return shown;
    }
    bool listening() const { return panel->hasEventListener(platform::events::MouseEvent::MOUSE_OVER); }

    std::shared_ptr<TippedPanel> panel;
    std::shared_ptr<Sprite> picture;
};

TEST_F(PanelBaseTipTest, EachShowRegistersAndListensAndHidingStopsListening) {
    panel->tips = {{"skillBtn", "技能"}};
    show();
    EXPECT_EQ(panel->added, 1);
    EXPECT_TRUE(panel->usedTooltip);
    ASSERT_TRUE(tipOverPicture()) << "an unnamed child shows its button's tip";
    EXPECT_EQ(Tooltip::instance()->label()->text(), "技能");

    panel->hide();
    EXPECT_FALSE(listening());
    EXPECT_TRUE(panel->usedTooltip) << "only the next show clears it";
    // The registration outlives the hide: the table still answers for the panel.
    uitest::ui().main->addChild(panel);
    EXPECT_FALSE(tipOverPicture()) << "not listening";
    const auto p = picture->localToGlobal({20, 20});
    // A hand-made event takes the place of the missing listener. With an empty name, the text is
    // found by way of the picture and its button.
    platform::events::MouseEvent over(platform::events::MouseEvent::MOUSE_OVER);
    over.stageX = p.x;
    over.stageY = p.y;
    Tooltip::handlerByName(*panel, "", over, picture.get());
    EXPECT_TRUE(Tooltip::instance()->isPending());
    Tooltip::close();
    uitest::ui().main->removeChild(panel.get());

    // The hook runs again at the second show, and the new text replaces the one still in the
    // table.
    panel->tips = {{"skillBtn", "新技能"}};
    show();
    EXPECT_EQ(panel->added, 2);
    ASSERT_TRUE(tipOverPicture());
    EXPECT_EQ(Tooltip::instance()->label()->text(), "新技能");
}

TEST_F(PanelBaseTipTest, NoTextRegistersNothingAndDoesNotListen) {
    // An absent text and an empty one must act alike: nothing is registered, so the panel does not
    // listen either.
    for (const std::optional<std::string>& message :
         {std::optional<std::string>(), std::optional<std::string>("")}) {
        panel->tips = {{"skillBtn", message}};
        show();
        EXPECT_FALSE(panel->usedTooltip);
        EXPECT_FALSE(listening());
        EXPECT_FALSE(tipOverPicture());
        panel->hide();
    }
}

}  // namespace
