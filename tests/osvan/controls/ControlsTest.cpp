// Controls built from layout XML and checked by reading the tree.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "App.h"
#include "LayoutPacker.h"
#include "me/view/ui/Test/controlsUI.h"
#include "osvan/UiHarness.h"
#include "osvan/core/components/Button.h"
#include "osvan/core/components/ButtonBox.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/FrameClip.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/LinkButton.h"
#include "osvan/core/components/NumberClip.h"
#include "osvan/core/components/RadioButton.h"
#include "osvan/core/components/RadioGroup.h"
#include "osvan/core/components/Tab.h"
#include "osvan/core/components/TweenTab.h"
#include "osvan/core/components/View.h"
#include "osvan/core/utils/ObjectUtils.h"
#include "platform/amf/AmfFile.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/MovieClip.h"
#include "platform/events/MouseEvent.h"
#include "support/ProjectResources.h"
#include "support/SdlAllocations.h"

using me::view::ui::Test::controlsUI;
using namespace osvan::core::components;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::events::MouseEvent;

namespace {

class ControlsTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        uitest::ui();
        testsupport::installProjectSkins();
        testsupport::installLayouts(FIXTURE_LAYOUTS);
    }
    void SetUp() override {
        v = Component::create<controlsUI>();
        uitest::ui().main->addChild(v);
        uitest::frame();
    }
    void TearDown() override { uitest::ui().main->removeChild(v.get()); }
    std::shared_ptr<controlsUI> v;
};

TEST_F(ControlsTest, LabelCorrectsPositionAndSizeForItsEmbeddedFont) {
    ASSERT_TRUE(v->plain);
    EXPECT_DOUBLE_EQ(v->plain->x(), 11.5);
    EXPECT_DOUBLE_EQ(v->plain->y(), 7);
    v->plain->setX(v->plain->x() + 5);
    EXPECT_DOUBLE_EQ(v->plain->x(), 18);
    // Empty and without a size it measures nothing.
    EXPECT_EQ(v->plain->width(), 0);
    EXPECT_EQ(v->plain->height(), 0);
    EXPECT_EQ(v->plain->size(), 12);  // the initial size is not reduced
    v->plain->setSize(14);
    EXPECT_EQ(v->plain->size(), 13);
    v->plain->setFont("FZCuYuan-M03S");
    EXPECT_EQ(v->plain->font(), "Source Han Sans CN Medium");
}

TEST_F(ControlsTest, LabelSizeRuleAndTextEvents) {
    // A width without a height and without wrapping gives the height 18 at the default size.
    EXPECT_EQ(v->fixed->height(), 18);
    EXPECT_EQ(v->fixed->textField()->width(), 100);
    // Whatever the font size: 18 high, the field 18 less the vertical margins; a label whose
    // caption needs more states its height, and that height holds.
    for (double size : {12.0, 18.0, 24.0, 30.0}) {
        SCOPED_TRACE(size);
        auto big = Component::create<Label>(std::string("进入游戏"));
        big->setSize(size);
        big->setWidth(160);
        EXPECT_EQ(big->height(), Label::kDefaultHeight);
        EXPECT_EQ(big->textField()->height(), Label::kDefaultHeight);
        big->setMargin("0,3,0,2");
        big->commitMeasure();
        EXPECT_EQ(big->height(), Label::kDefaultHeight);
        EXPECT_EQ(big->textField()->height(), Label::kDefaultHeight - 5);
        big->setHeight(40);
        big->commitMeasure();
        EXPECT_EQ(big->height(), 40);
        EXPECT_EQ(big->textField()->height(), 35);
    }
    // With wrapping the height follows the lines.
    EXPECT_GT(v->wrapped->textField()->numLines(), 1);
    EXPECT_GT(v->wrapped->height(), 18);

    int changes = 0;
    v->fixed->addEventListener("change", [&](platform::events::Event&) { ++changes; });
    v->fixed->setText("定宽");
    EXPECT_EQ(changes, 0);  // the same text sends nothing
    v->fixed->setText("新的");
    EXPECT_EQ(changes, 1);
}

// A label whose text changes (a badge counting down, a caption growing and shrinking) measures
// as a label made with that text, whichever texts it showed before.
TEST_F(ControlsTest, ALabelGivenANewTextMeasuresAsOneMadeWithIt) {
    struct Shape {
        const char* name;
        double width;  // 0: none, the label hugs its text
        bool wrap;
    };
    const char* texts[] = {
        "2000", "1999", "7", "", "进入游戏进入游戏进入游戏", "1999", "一二三四五六七八九十一二三"};
    for (const auto& shape :
         {Shape{"hugging", 0, false}, Shape{"fixed", 100, false}, Shape{"wrapped", 60, true}}) {
        const auto make = [&shape](const std::string& text) {
            auto l = Component::create<Label>(text);
            if (shape.width > 0) l->setWidth(shape.width);
            if (shape.wrap) l->setWordWrap(true);
            return l;
        };
        auto label = make("");
        for (const char* text : texts) {
            label->setText(std::string(text));
            uitest::frame();
            auto fresh = make(text);
            uitest::frame();
            EXPECT_EQ(label->width(), fresh->width()) << shape.name << " " << text;
            EXPECT_EQ(label->height(), fresh->height()) << shape.name << " " << text;
            EXPECT_EQ(label->textField()->width(), fresh->textField()->width()) << shape.name << " " << text;
            EXPECT_EQ(label->textField()->height(), fresh->textField()->height())
                << shape.name << " " << text;
            EXPECT_EQ(label->textField()->numLines(), fresh->textField()->numLines())
                << shape.name << " " << text;
        }
    }
}

// A badge whose count changes its width is sized again at once, and those who follow its size
// hear it once a change (the same text: not at all), the new size read before any frame and after.
TEST_F(ControlsTest, ALabelWhoseTextChangesItsWidthIsSizedAgainAndHeardOnce) {
    auto label = Component::create<Label>(std::string("9"));
    uitest::frame();
    int resizes = 0;
    label->addEventListener(platform::events::Event::RESIZE, [&](platform::events::Event&) { ++resizes; });
    const struct {
        const char* text;
        bool heard;
    } steps[] = {{"10", true}, {"10", false}, {"1000", true}, {"7", true}, {"", true}};
    for (const auto& s : steps) {
        const int before = resizes;
        label->setText(std::string(s.text));
        auto fresh = Component::create<Label>(std::string(s.text));
        uitest::frame();
        EXPECT_EQ(label->width(), fresh->width()) << s.text;
        EXPECT_EQ(label->textField()->width(), fresh->textField()->width()) << s.text;
        EXPECT_EQ(resizes - before, s.heard ? 1 : 0) << s.text;
    }
    // Read before any frame, the size is already the new text's.
    label->setText(std::string("123456"));
    EXPECT_EQ(label->width(), Component::create<Label>(std::string("123456"))->width());
}

TEST_F(ControlsTest, LabelStrokeFillsItsDefaultsAndAnEmptyOneRemovesIt) {
    const auto& filters = v->stroked->textField()->filters();
    ASSERT_EQ(filters.size(), 1u);
    auto glow = std::dynamic_pointer_cast<platform::display::GlowFilter>(filters[0]);
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->color, 0x004080u);
    EXPECT_DOUBLE_EQ(glow->alpha, 0.8);
    EXPECT_DOUBLE_EQ(glow->blurX, 2);
    EXPECT_DOUBLE_EQ(glow->strength, 10);
    v->stroked->setStroke("");
    EXPECT_TRUE(v->stroked->textField()->filters().empty());
}

TEST_F(ControlsTest, ImageShowsALibraryPictureAtOnceOffsetByItsAnchors) {
    ASSERT_TRUE(v->pic->bitmapData());
    EXPECT_EQ(v->pic->width(), 48);
    EXPECT_EQ(v->pic->bitmap()->x(), -24);
    int loaded = 0;
    v->pic->addEventListener("imageLoaded", [&](platform::events::Event&) { ++loaded; });
    v->pic->setUrl("png.comp.btn_yellow");
    EXPECT_EQ(loaded, 1);
    v->pic->setUrl(std::nullopt);  // none keeps the picture
    EXPECT_TRUE(v->pic->bitmapData());
}

TEST_F(ControlsTest, ClipCutsItsStripAndPlaysARange) {
    EXPECT_EQ(v->strip->totalFrame(), 8);
    EXPECT_EQ(v->strip->frame(), 3);
    EXPECT_EQ(v->strip->width(), 12);
    v->strip->setFrame(12);
    EXPECT_EQ(v->strip->frame(), 0);
    int done = 0;
    v->strip->playFromTo(-1, -1, Handler::make([&](const HandlerArgs&) { ++done; }));
    uitest::ui().harness.advance(2000);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(v->strip->frame(), 7);
    EXPECT_FALSE(v->strip->isPlaying());
    v->strip->playFromTo(3, 3, Handler::make([&](const HandlerArgs&) { ++done; }));
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(v->strip->isPlaying());
}

// A clip hears the stage only while it plays or starts by itself; the stage still stops a
// playing clip, starts an auto-playing one again and leaves a still one still.
TEST_F(ControlsTest, AClipHearsTheStageOnlyWhileItPlaysOrStartsByItself) {
    using platform::events::Event;
    struct Case {
        const char* name;
        bool autoPlay, play, stopAfter;
        bool hearsOff, playsAfterRemoval, playsAfterReturn;
    };
    const Case cases[] = {
        {"still", false, false, false, false, false, false},
        {"played", false, true, false, true, false, false},
        {"played then stopped", false, true, true, false, false, false},
        {"auto-playing", true, false, false, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto clip = Component::create<Clip>();
        clip->setClipX(4);
        clip->setClipY(2);
        clip->setUrl("png.loading.pic_5");
        ASSERT_EQ(clip->totalFrame(), 8);
        clip->setFrame(1);
        if (c.autoPlay) clip->setAutoPlay(true);
        if (c.play) clip->play();
        if (c.stopAfter) clip->stop();
        EXPECT_EQ(clip->hasEventListener(Event::REMOVED_FROM_STAGE), c.hearsOff);
        EXPECT_EQ(clip->hasEventListener(Event::ADDED_TO_STAGE), c.hearsOff);
        v->addChild(clip);
        v->removeChild(clip.get());
        EXPECT_EQ(clip->isPlaying(), c.playsAfterRemoval);
        v->addChild(clip);
        EXPECT_EQ(clip->isPlaying(), c.playsAfterReturn);
        // A frame later a playing clip has stepped; a still one shows the frame it was given.
        const int before = clip->frame();
        uitest::ui().harness.advance(1000);
        EXPECT_EQ(clip->frame() != before, c.playsAfterReturn);
        v->removeChild(clip.get());
        clip->dispose(false);
    }
}

// A clip let go while it plays leaves no step behind for the timer to run on it.
TEST_F(ControlsTest, AClipLetGoWhileItPlaysLeavesNoStepBehind) {
    auto& timer = App::timer();
    const int before = timer.count();
    auto clip = Component::create<Clip>();
    clip->setClipX(4);
    clip->setClipY(2);
    clip->setUrl("png.loading.pic_5");
    clip->play();
    uitest::ui().harness.advance(200);
    ASSERT_TRUE(clip->isPlaying());
    EXPECT_EQ(timer.count(), before + 1);
    clip.reset();
    EXPECT_EQ(timer.count(), before);
    uitest::ui().harness.advance(1000);
}

TEST_F(ControlsTest, FrameClipPlaysARangeThatWrapsToItsTargetOverTheTimeline) {
    auto clip = Component::create<FrameClip>();
    clip->setFrame(2);  // no timeline yet: only stored
    EXPECT_EQ(clip->frame(), 2);
    auto mc = std::make_shared<platform::display::MovieClip>();
    mc->setFrames(std::vector<platform::display::MovieClip::Frame>(4), {{"end", 4}});
    clip->setMc(mc);
    std::vector<int> seen;
    clip->addEventListener("frameChanged", [&](platform::events::Event&) { seen.push_back(clip->frame()); });
    int done = 0;
    clip->playFromTo(2, 0, Handler::make([&](const HandlerArgs&) { ++done; }));
    uitest::ui().harness.advance(1000);
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 0}));
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(mc->currentFrame(), 1);
    // A label as the target.
    clip->playFromTo(0, std::string("end"), Handler::make([&](const HandlerArgs&) { ++done; }));
    uitest::ui().harness.advance(1000);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(clip->frame(), 3);
}

TEST_F(ControlsTest, NumberClipDrawsOneDigitClipPerCharacter) {
    uitest::frame();
    // "+25" with twelve frames: "+" is frame 10, then 2 and 5, each a frame (4 px) apart.
    ASSERT_EQ(v->digits->numChildren(), 3);
    std::vector<int> frames;
    std::vector<double> xs;
    for (int i = 0; i < 3; ++i) {
        auto c = std::dynamic_pointer_cast<Clip>(v->digits->getChildAt(i));
        frames.push_back(c->frame());
        xs.push_back(c->x());
    }
    EXPECT_EQ(frames, (std::vector<int>{10, 2, 5}));
    EXPECT_EQ(xs, (std::vector<double>{0, 4, 8}));
    EXPECT_DOUBLE_EQ(v->digits->width(), 12);
    // With ten frames the sign has no frame and leaves its place empty.
    v->digits->setClipX(10);
    uitest::frame();
    ASSERT_EQ(v->digits->numChildren(), 2);
    EXPECT_EQ(v->digits->getChildAt(0)->x(), 4);  // the first cut (twelve frames) is shared
}

TEST_F(ControlsTest, ButtonBoxGrowsWhilePressedAndReportsItsClick) {
    auto& h = uitest::ui().harness;
    int clicks = 0;
    v->box->setClickHandler(Handler::make([&](const HandlerArgs&) { ++clicks; }));
    const auto c = v->box->localToGlobal({32, 20});
    h.app().input().mouseDown(c.x, c.y, h.clock().now());
    h.step();
    // 64 x 1.1 = 70.4, rounded up to 71: 7 halved and cut moves the content 3 left.
    EXPECT_DOUBLE_EQ(v->box->content()->scaleX(), 1.1);
    EXPECT_EQ(v->box->content()->x(), -3);
    EXPECT_EQ(v->box->width(), 64);  // the press scale leaves the measured size alone
    EXPECT_EQ(v->box->height(), 40);
    h.app().input().mouseUp(c.x, c.y, h.clock().now());
    h.step();
    EXPECT_DOUBLE_EQ(v->box->content()->scaleX(), 1);
    EXPECT_EQ(v->box->content()->x(), 0);
    EXPECT_EQ(clicks, 1);
    // Selected or disabled, it ignores the pointer.
    v->box->setSelected(true);
    h.tap(c.x, c.y);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, LabelSkinChangedToNothingOrAMissingNameDropsTheBackground) {
    auto label = Component::create<Label>(std::string("底"), std::string("png.comp.img_tipbg"));
    ASSERT_TRUE(label->bitmap()->bitmapData());
    label->setSkin(std::string());
    EXPECT_FALSE(label->bitmap()->bitmapData());
    label->setSkin(std::string("png.comp.img_tipbg"));
    ASSERT_TRUE(label->bitmap()->bitmapData());
    label->setSkin(std::nullopt);
    EXPECT_FALSE(label->bitmap()->bitmapData());
    label->setSkin(std::string("png.comp.img_tipbg"));
    label->setSkin(std::string("png.comp.no_such_picture"));
    EXPECT_FALSE(label->bitmap()->bitmapData());
    EXPECT_TRUE(uitest::logged("Miss Asset:"));
}

TEST_F(ControlsTest, ALinkButtonFromItsTagIsAnUnderlinedCaptionWithAHandCursor) {
    ASSERT_TRUE(v->link);
    uitest::frame();
    EXPECT_EQ(v->link->label(), "更多");
    EXPECT_TRUE(v->link->btnLabel()->underline());
    EXPECT_EQ(v->link->btnLabel()->color(), 0x0080C0u);
    EXPECT_TRUE(v->link->buttonMode());
    EXPECT_TRUE(v->link->useHandCursor());
    EXPECT_FALSE(v->link->skin());
}

TEST_F(ControlsTest, AButtonCaptionIsAsHighAsOneLineOfItsFontInAField) {
    auto b = Component::create<Button>(std::nullopt, std::string("确定"));
    b->setWidth(100);
    b->setHeight(40);
    uitest::frame();
    auto& label = *b->btnLabel();
    const double probe = osvan::core::utils::ObjectUtils::getTextField(label.format(), "Test").height();
    EXPECT_EQ(label.height(), probe);
    EXPECT_DOUBLE_EQ(label.y(), (40 - probe) / 2 - 3);
    EXPECT_DOUBLE_EQ(label.x(), 1.5);
}

TEST_F(ControlsTest, LayoutAttributesOfTheSelectionControlsReachTheirProperties) {
    auto radio = Component::create<RadioButton>(std::nullopt, std::string("甲"));
    EXPECT_TRUE(radio->setProperty("value", platform::data::Value("a")));
    EXPECT_EQ(radio->value().asString(), "a");

    auto group = Component::create<RadioGroup>(std::string("甲,乙,丙"));
    uitest::frame();
    EXPECT_TRUE(group->setProperty("selectedValue", platform::data::Value("乙")));
    EXPECT_EQ(group->selectedIndex(), 1);

    auto tweened = Component::create<TweenTab>();
    EXPECT_TRUE(tweened->setProperty("appearEffectTime", platform::data::Value("0.8")));
    EXPECT_DOUBLE_EQ(tweened->appearEffectTime, 0.8);
}

TEST_F(ControlsTest, TabMakesItsItemsFromLabelsAndReportsEverySelection) {
    ASSERT_EQ(v->tabs->items().size(), 3u);
    EXPECT_TRUE(v->tabs->getChildByName("item2"));
    std::vector<int> picked;
    v->tabs->selectHandler =
        Handler::make([&](const HandlerArgs& a) { picked.push_back(Handler::arg<int>(a, 0)); });
    std::vector<std::string> events;
    v->tabs->addEventListener("change", [&](platform::events::Event&) { events.push_back("change"); });
    v->tabs->addEventListener("select", [&](platform::events::Event&) { events.push_back("select"); });
    v->tabs->setSelectedIndex(1);
    v->tabs->setSelectedIndex(1);  // the current index again calls nothing
    v->tabs->setSelectedIndex(5);
    v->tabs->setSelectedIndex(-1);
    EXPECT_EQ(picked, (std::vector<int>{1, 5, -1}));
    EXPECT_EQ(events.size(), 6u);
    EXPECT_EQ(events[0], "change");
    EXPECT_EQ(events[1], "select");

    // A tap on an item selects it through the group.
    uitest::frame();
    auto item0 = std::dynamic_pointer_cast<Button>(v->tabs->getChildByName("item0"));
    auto item1 = std::dynamic_pointer_cast<Button>(v->tabs->getChildByName("item1"));
    ASSERT_TRUE(item0 && item1);
    EXPECT_EQ(item1->x(), item0->x() + item0->width() + 10);
    item1->dispatchEvent(MouseEvent(MouseEvent::CLICK));
    EXPECT_EQ(v->tabs->selectedIndex(), 1);
    EXPECT_TRUE(item1->selected());
}

TEST_F(ControlsTest, GroupCollectsItemsUpToTheFirstMissingName) {
    EXPECT_EQ(v->hand->items().size(), 2u);
    v->hand->setDataSource(platform::data::Value("1"));
    EXPECT_EQ(v->hand->selectedIndex(), 1);
}

}  // namespace

namespace {

// Layout attributes out of any sensible range: a cut into more frames than any animation has,
// a frame narrower than a pixel, a number or a group longer than a screen.
// A clip cut clipX x clipY (and clipWidth px wide, unless NaN) from a strip, and the frames the
// cut must give.
struct ClipCut {
    int clipX, clipY;
    double clipWidth;
    int frames;
};
std::shared_ptr<Clip> cutClip(const ClipCut& c, const char* url) {
    auto clip = Component::create<Clip>();
    clip->setClipX(c.clipX);
    clip->setClipY(c.clipY);
    if (!std::isnan(c.clipWidth)) clip->setClipWidth(c.clipWidth);
    clip->setUrl(url);
    return clip;
}

TEST_F(ControlsTest, LayoutCountsAreBoundedByWhatAScreenShows) {
    const ClipCut cases[] = {
        {4, 2, NAN, 8},            // the 400 x 240 picture in eight
        {1, 3, 100, 12},           // four across, 100 px each
        {100000, 100000, NAN, 0},  // ten billion frames
        {200, 200, NAN, 0},        // past the frame limit
        {1, 1, 1e-300, 0},         // frames wider apart than a double reaches
        {0x7fffffff, 0x7fffffff, NAN, 0},
    };
    for (const ClipCut& c : cases) {
        SCOPED_TRACE(std::to_string(c.clipX) + " x " + std::to_string(c.clipY));
        auto clip = cutClip(c, "png.loading.pic_5");
        EXPECT_EQ(clip->totalFrame(), c.frames);
        clip->playFromTo();  // its last frame is clipX x clipY - 1
        clip->stop();
        clip->dispose(false);
    }

    v->digits->setLabels(std::string(5000, '1'));
    uitest::frame();
    EXPECT_EQ(v->digits->numChildren(), int(NumberClip::kMaxDigits));
    EXPECT_DOUBLE_EQ(v->digits->width(), 4.0 * NumberClip::kMaxDigits);

    std::string labels = "a";
    for (int i = 1; i < 5000; ++i)
        labels += ",a";
    v->hand->setLabels(labels);
    EXPECT_EQ(v->hand->items().size(), std::size_t(Group::kMaxItems));
    EXPECT_EQ(v->hand->items().back(), std::dynamic_pointer_cast<ISelect>(v->hand->getChildByName(
                                           "item" + std::to_string(Group::kMaxItems - 1))));
}

// Frames are cut once per strip name and shared: a later clip of the strip takes the same frames
// without copying the picture again, and the bounds on the counts still hold for it.
TEST_F(ControlsTest, ClipsOfAStripCutBeforeShareItsFramesWithinTheBounds) {
    auto first = Component::create<Clip>();
    first->setClipX(4);
    first->setClipY(2);
    first->setUrl("png.loading.pic_2");
    ASSERT_EQ(first->totalFrame(), 8);
    const ClipCut cases[] = {
        {4, 2, NAN, 8},      // the frames cut before
        {200, 200, NAN, 0},  // past the frame limit
        {1, 1, 1e-300, 0},   // frames wider apart than a double reaches
    };
    for (const ClipCut& c : cases) {
        SCOPED_TRACE(std::to_string(c.clipX) + " x " + std::to_string(c.clipY));
        auto clip = cutClip(c, "png.loading.pic_2");
        ASSERT_EQ(clip->totalFrame(), c.frames);
        if (c.frames) {
            EXPECT_EQ(clip->clips(), first->clips());
        }
    }
    for (const auto& f : first->clips())
        EXPECT_FALSE(f->disposed());
    first->dispose(false);
}

// Cutting a library picture frees the copy it cuts, never the picture an image of the same name
// shows from the asset cache.
TEST_F(ControlsTest, AClipCutFromThePictureOfAnImageLeavesTheImageItsPicture) {
    auto image = Component::create<Image>();
    image->setUrl("png.loading.pic_1");
    ASSERT_TRUE(image->bitmapData());
    auto clip = Component::create<Clip>();
    clip->setClipX(4);
    clip->setClipY(2);
    clip->setUrl("png.loading.pic_1");
    ASSERT_EQ(clip->totalFrame(), 8);
    EXPECT_FALSE(image->bitmapData()->disposed());
    clip->dispose(false);
    image->dispose(false);
}

// An Image stretched to 40000 x 40000, with and without a nine-slice grid: the grid's copy
// stays within a bitmap's pixels and drawing only fills what the screen shows.
TEST_F(ControlsTest, AHugelyStretchedImageDrawsWithinBounds) {
    for (bool grid : {true, false}) {
        SCOPED_TRACE(grid);
        v->pic->setSizeGrid(grid ? std::optional<std::string>("4,4,4,4") : std::nullopt);
        v->pic->setWidth(40000);
        v->pic->setHeight(40000);
        testsupport::SdlAllocations watch;
        EXPECT_NO_THROW(uitest::frame());
        auto shown = v->pic->bitmap()->bitmapData();
        ASSERT_TRUE(shown);
        EXPECT_LE(long(shown->width()) * shown->height(), platform::display::BitmapData::kMaxPixels);
        EXPECT_NEAR(shown->width() * v->pic->bitmap()->scaleX(), 40000, 1);
        EXPECT_LT(watch.largest(), std::size_t(64) << 20);
    }
}

// Every frame of a clip gets its own nine-slice copy: 2000 frames stretched to 2048 x 2048 would
// be 33 GB of copies, so the copies together keep to a budget and the node stretches them.
TEST_F(ControlsTest, NineSliceCopiesOfAClipKeepToABudget) {
    auto clip = Component::create<Clip>();
    clip->setClipX(50);
    clip->setClipY(40);
    clip->setUrl("png.loading.pic_4");
    clip->bitmap()->setSizeGrid(
        platform::data::Value::array({std::int64_t(1), std::int64_t(1), std::int64_t(1), std::int64_t(1)}));
    clip->setWidth(2048);
    clip->setHeight(2048);
    ASSERT_EQ(clip->totalFrame(), 2000);
    uitest::frame();
    long pixels = 0;
    for (int i = 0; i < 2000; ++i) {
        clip->setFrame(i);
        auto shown = clip->bitmap()->bitmapData();
        ASSERT_TRUE(shown);
        pixels += long(shown->width()) * shown->height();
        EXPECT_NEAR(shown->width() * clip->bitmap()->scaleX(), 2048, 1);
    }
    EXPECT_LE(pixels, AutoBitmap::kAllCopiesPixels);
    clip->dispose(false);
}

// A bitmap's queued resize is named by the bitmap's address alone: one that goes before the pass
// takes its call along (else the pass would call into freed memory), and the next one, often made
// where it stood, still gets a resize of its own.
TEST_F(ControlsTest, AQueuedResizeGoesWithItsBitmap) {
    auto& render = App::render();
    const auto picture = platform::display::BitmapData::create(10, 10, true, 0xff0000ffu);
    const std::size_t before = render.pendingCount();
    const void* stood = nullptr;
    {
        auto gone = std::make_shared<AutoBitmap>();
        gone->setBitmapData(picture);
        gone->setWidth(30);
        stood = gone.get();
        EXPECT_EQ(render.pendingCount(), before + 1);
    }
    EXPECT_EQ(render.pendingCount(), before);
    auto again = std::make_shared<AutoBitmap>();
    again->setBitmapData(picture);
    again->setWidth(20);
    EXPECT_EQ(render.pendingCount(), before + 1)
        << (again.get() == stood ? "same address" : "another address");
    uitest::frame();
    EXPECT_EQ(again->scaleX(), 2);
    EXPECT_EQ(again->scaleY(), 1);
}

}  // namespace
