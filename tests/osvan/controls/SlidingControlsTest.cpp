// The on/off switch and the sliding-bar tab strip, built from layout XML and slid on the manual
// clock.
#include <gtest/gtest.h>

#include "me/view/ui/Test/slidingUI.h"
#include "osvan/UiHarness.h"
#include "osvan/core/components/ButtonBox.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/SoundRadioButton.h"
#include "osvan/core/components/TweenTab.h"
#include "platform/display/ResourcePackageWriter.h"
#include "support/ProjectResources.h"

using me::view::ui::Test::slidingUI;
using namespace osvan::core::components;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;

namespace {

// Packs three bitmaps under each of two skin names; the suffixes "$down" and "$top" supply the
// switch's other two parts. Both names carry the same images, so a test can change the skin's name
// without changing a measured size.
void installSwitchSkins() {
    // Base 64 wide; the lower and knob strips are 48 wide, two frames of 24.
    const std::string comp = GAME_SOURCE_DIR "/res/skins/comp/";
    platform::display::ResourcePackageWriter w;
    w.addBitmap("test.switch", testsupport::readBytes(comp + "img_tipbg.png"));
    w.addBitmap("test.switch$down", testsupport::readBytes(comp + "btn_blue.png"));
    w.addBitmap("test.switch$top", testsupport::readBytes(comp + "btn_yellow.png"));
    w.addBitmap("test.other", testsupport::readBytes(comp + "img_tipbg.png"));
    w.addBitmap("test.other$down", testsupport::readBytes(comp + "btn_blue.png"));
    w.addBitmap("test.other$top", testsupport::readBytes(comp + "btn_yellow.png"));
    App::asset().loadPackage(w.bytes(), "switch skins");
}

// Resources are installed once for the suite, while each test gets a fresh view added to the
// shared stage and removed again afterwards. State set on one switch or strip therefore does not
// reach the next test.
class SlidingControlsTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        uitest::ui();
        testsupport::installProjectSkins();
        installSwitchSkins();
        testsupport::installLayouts(FIXTURE_LAYOUTS);
    }
    void SetUp() override {
        v = Component::create<slidingUI>();
        uitest::ui().main->addChild(v);
        // One frame lets the new view run its pending layout, so the tests can read sizes and tab
        // positions straight away.
        uitest::frame();
    }
    void TearDown() override { uitest::ui().main->removeChild(v.get()); }
    // An advance of 400 outlasts the slides measured here, so what is read after it is the resting
    // place. BarFollowsTheGivenEase uses a shorter advance to look at a slide partway.
    static void slide() { uitest::ui().harness.advance(400); }
    // Finds a tab by its name, "item" plus the index, and then its child named "clip". The result
    // is null when either is absent or of another type, and the tests dereference it directly, so
    // they pass only indexes of tabs that exist.
    static std::shared_ptr<Clip> labelClip(Group& g, int i) {
        auto box = std::dynamic_pointer_cast<ButtonBox>(g.getChildByName("item" + std::to_string(i)));
        return box ? std::dynamic_pointer_cast<Clip>(box->getChildByName("clip")) : nullptr;
    }
    std::shared_ptr<slidingUI> v;
};

TEST_F(SlidingControlsTest, SwitchTakesItsBaseSizeAndSlidesItsKnobWhenTurnedOn) {
    auto& s = *v->sound;
    ASSERT_TRUE(s.base() && s.lower() && s.knob());
    EXPECT_EQ(s.getChildIndex(s.base().get()), 0);
    EXPECT_EQ(s.getChildIndex(s.knob().get()), 2);
    EXPECT_EQ(s.width(), 64);
    EXPECT_EQ(s.height(), 64);
    EXPECT_EQ(s.appearEaseFunc(), 2);
    EXPECT_FALSE(s.ISON());

    s.setISON(true);
    // Both strips change to their second frame at once, before the clock moves; only the knob's x
    // waits for the slide.
    EXPECT_EQ(s.lower()->frame(), 1);
    EXPECT_EQ(s.knob()->frame(), 1);
    slide();
    // The base is 64 wide and one knob frame 24, so the knob rests at 40, its right edge on the
    // base's right edge.
    EXPECT_EQ(s.knob()->x(), 64 - 24);

    // The current value again starts no slide.
    s.knob()->setX(7);
    // The knob was put at 7, which is neither of its resting places, 0 and 40, so a slide started
    // by this call would carry it away from there.
    s.setISON(true);
    slide();
    EXPECT_EQ(s.knob()->x(), 7);

    s.setISON(false);
    EXPECT_EQ(s.knob()->frame(), 0);
    EXPECT_EQ(s.lower()->frame(), 0);
    slide();
    EXPECT_EQ(s.knob()->x(), 0);
}

TEST_F(SlidingControlsTest, SwitchRebuildsOffWhenGivenANewSkin) {
    auto& s = *v->sound;
    s.setISON(true);
    slide();
    // Holding this pointer keeps the old knob alive, so a rebuilt one cannot land on the same
    // address and the comparisons below stay meaningful.
    const auto oldKnob = s.knob();
    s.setSkin(std::string("test.switch"));  // the same name keeps the parts
    EXPECT_EQ(s.knob(), oldKnob);
    s.setSkin(std::string(""));  // so does an empty one
    EXPECT_EQ(s.knob(), oldKnob);
    s.setSkin(std::string("test.other"));
    EXPECT_NE(s.knob(), oldKnob);
    // Three children, not six: the parts of the old skin were taken out when the new ones went in.
    EXPECT_EQ(s.numChildren(), 3);
    // The switch was on before the skin changed, so off, x 0 and frame 0 come from the rebuild
    // itself.
    EXPECT_FALSE(s.ISON());
    EXPECT_EQ(s.knob()->x(), 0);
    EXPECT_EQ(s.knob()->frame(), 0);
    EXPECT_EQ(s.lower()->frame(), 0);
}

TEST_F(SlidingControlsTest, SwitchWithoutSkinOnlyStoresItsState) {
    auto s = Component::create<SoundRadioButton>();
    s->setISON(true);
    EXPECT_TRUE(s->ISON());
    EXPECT_EQ(s->numChildren(), 0);
}

TEST_F(SlidingControlsTest, EaseNamesMapToTheirIndexAndUnknownOnesToTheDefault) {
    // The unknown "bounce" comes right after a name with index 3, so a setter that merely ignored
    // it would still report 3 and fail.
    const std::pair<const char*, int> cases[] = {{"ease_smooth", 0},  {"ease_backin", 1},
                                                 {"ease_backout", 2}, {"ease_backinout", 3},
                                                 {"bounce", 0},       {"", 0}};
    for (const auto& [name, index] : cases) {
        v->sound->setAppearEaseFunc(name);
        v->tabs->setAppearEaseFunc(name);
        EXPECT_EQ(v->sound->appearEaseFunc(), index) << name;
        EXPECT_EQ(v->tabs->appearEaseFunc(), index) << name;
    }
}

TEST_F(SlidingControlsTest, BarSlidesUnderTheSelectedTabToAWholeNumber) {
    auto& t = *v->tabs;
    ASSERT_EQ(t.items().size(), 3u);
    EXPECT_EQ(t.getChildAt(0), t.bar());
    EXPECT_EQ(t.bar()->skin(), std::optional<std::string>("png.comp.btn_blue"));
    // Tabs 48 wide, 2.5 apart: the second stands at 50.5.
    auto item1 = std::dynamic_pointer_cast<Component>(t.items()[1]);
    EXPECT_DOUBLE_EQ(item1->x(), 50.5);
    EXPECT_EQ(t.bar()->x(), 0);

    std::vector<int> picked;
    t.selectHandler = Handler::make([&](const HandlerArgs& a) { picked.push_back(Handler::arg<int>(a, 0)); });
    t.setSelectedIndex(1);
    // As with the switch, the label frames change at once and only the bar takes time.
    EXPECT_EQ(labelClip(t, 1)->frame(), 1);
    EXPECT_EQ(labelClip(t, 0)->frame(), 0);
    slide();
    // The tab stands at 50.5 and the bar ends at 50: the half is dropped, not rounded up.
    EXPECT_EQ(t.bar()->x(), 50);

    t.setSelectedIndex(2);
    EXPECT_EQ(labelClip(t, 1)->frame(), 0);
    EXPECT_EQ(labelClip(t, 2)->frame(), 1);
    slide();
    // The third tab stands at 2 * (48 + 2.5) = 101, already a whole number.
    EXPECT_EQ(t.bar()->x(), 101);

    // No item selected: the bar stays where it was.
    t.setSelectedIndex(-1);
    // The last tab is index 2, so 7 names none, yet it is accepted as a selection like -1 and is
    // passed to the handler.
    t.setSelectedIndex(7);
    slide();
    EXPECT_EQ(t.bar()->x(), 101);
    EXPECT_EQ(labelClip(t, 2)->frame(), 0);
    // The handler runs once for each change, in order, including the two that select no tab.
    EXPECT_EQ(picked, (std::vector<int>{1, 2, -1, 7}));
}

TEST_F(SlidingControlsTest, BarFollowsTheGivenEase) {
    // Back-in first pulls away from its target: a moment in, the bar stands left of its start.
    auto& t = *v->backin;
    t.setSelectedIndex(1);
    // Short enough to catch the slide while it is still pulling back.
    uitest::ui().harness.advance(60);
    EXPECT_LT(t.bar()->x(), 0);
    slide();
    EXPECT_EQ(t.bar()->x(), 48);
}

TEST_F(SlidingControlsTest, BarSlidesToWhereALaterLayoutPassPutsTheItem) {
    auto& t = *v->tabs;
    t.setSpace(20);  // waits for the next render; selecting runs it first
    t.setSelectedIndex(2);
    slide();
    // With the new gap the third tab stands at 2 * (48 + 20) = 136. A target worked out before the
    // pending layout would have been the old 101.
    EXPECT_EQ(t.bar()->x(), 136);
}

TEST_F(SlidingControlsTest, NewLabelsKeepTheBarAndReplaceTheTabs) {
    auto& t = *v->tabs;
    t.setLabels(std::string("png.comp.btn_yellow"));
    ASSERT_EQ(t.items().size(), 1u);
    // One label gives one tab, which with the bar makes two children; the three earlier tabs are
    // gone.
    EXPECT_EQ(t.numChildren(), 2);
    EXPECT_EQ(t.getChildAt(0), t.bar());
    auto bg = std::dynamic_pointer_cast<Image>(
        std::dynamic_pointer_cast<ButtonBox>(t.getChildByName("item0"))->getChildByName("bg"));
    ASSERT_TRUE(bg);
    // The tab has its background image, but it is fully transparent here; compare the alpha of 1
    // on the hand-placed tabs below.
    EXPECT_EQ(bg->alpha(), 0);
    t.setLabels(std::string(""));
    EXPECT_TRUE(t.items().empty());
    // The bar survives even without a tab to stand under.
    EXPECT_EQ(t.numChildren(), 1);
}

TEST_F(SlidingControlsTest, HandPlacedTabsAreCollectedUpToTheFirstGapAndGetTheSkin) {
    auto& t = *v->hand;
    ASSERT_EQ(t.items().size(), 2u);
    // The index set by the layout before the items existed marks the right one.
    EXPECT_TRUE(t.items()[1]->selected());
    EXPECT_FALSE(t.items()[0]->selected());
    EXPECT_EQ(t.bar()->x(), 0);

    t.setSkin(std::string("png.comp.btn_blue"));
    EXPECT_EQ(t.bar()->skin(), std::optional<std::string>("png.comp.btn_blue"));
    // The bar's skin can be read at once, but the tabs are looked at only after a frame has
    // passed.
    uitest::frame();
    auto box = std::dynamic_pointer_cast<ButtonBox>(t.getChildByName("item0"));
    auto bg = std::dynamic_pointer_cast<Image>(box->getChildByName("bg"));
    ASSERT_TRUE(bg);
    // Index 0 puts the background behind the tab's other children.
    EXPECT_EQ(box->getChildIndex(bg.get()), 0);
    EXPECT_EQ(bg->alpha(), 1);
    // The pass lines the hand-placed tabs up from 0.
    EXPECT_EQ(std::dynamic_pointer_cast<Component>(t.items()[1])->x(), 48);
}

}  // namespace
