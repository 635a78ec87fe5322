// A panel shown and hidden through its base, and a tap in it reaching its mediator.
#include <gtest/gtest.h>

#include "LayoutPacker.h"
#include "me/view/mediator/MediatorBase.h"
#include "me/view/ui/Test/panelUI.h"
#include "osvan/UiHarness.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "osvan/core/structure/UIPanelStruct.h"
#include "osvan/core/utils/Context.h"
#include "platform/amf/AmfFile.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/events/MouseEvent.h"
#include "platform/mvc/Facade.h"
#include "support/ProjectResources.h"

using namespace osvan::core::components;
using osvan::core::structure::UIAlertStruct;
using osvan::core::structure::UIPanelStruct;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {

// Records its hooks; its one listener reports the close button by name, as feature panels do.
class TestPanel : public me::view::ui::Test::panelUI {
  public:
    std::vector<std::string> log;
    void initComponent(const std::optional<std::string>&) override { log.push_back("initComponent"); }
    void registListeners() override {
        log.push_back("registListeners");
        addEventListener(MouseEvent::CLICK, this, &TestPanel::onClick);
        addEventListener("AppearComplete", this, &TestPanel::onAppear);
    }
    void distroyListeners() override {
        log.push_back("distroyListeners");
        removeEventListener(MouseEvent::CLICK, this, &TestPanel::onClick);
    }
    void afterShow() override {
        log.push_back("afterShow");
        panelUI::afterShow();
    }
    void beforeHide() override { log.push_back("beforeHide"); }
    void afterHide() override { log.push_back("afterHide"); }

  private:
    void onAppear(platform::events::Event&) { log.push_back("AppearComplete"); }
    void onClick(MouseEvent& e) {
        auto* target = dynamic_cast<platform::display::DisplayObject*>(e.target());
        if (target && target->name() == "close") runCallback("TestCommand_close", 7, "关");
    }
};

class TestMediator : public me::view::mediator::MediatorBase {
  public:
    explicit TestMediator(std::shared_ptr<TestPanel> p) : MediatorBase("MdiTest", std::move(p)) {}
    void viewComponentCallback(const std::string& typeName, const Value& paras) override {
        heard.push_back(typeName + "|" + paras[0].toString() + "|" + paras[1].toString());
    }
    std::vector<std::string> heard;
};

class MyDialogTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        uitest::ui();
        testsupport::installProjectSkins();
        testsupport::installLayouts(FIXTURE_LAYOUTS);
    }
    void SetUp() override {
        panel = Component::create<TestPanel>();
        panel->log.clear();
    }
    void TearDown() override {
        UIPanelStruct::instance()->closeAll();
        UIAlertStruct::instance()->closeAll();
    }
    std::shared_ptr<TestPanel> panel;
};

TEST_F(MyDialogTest, ShowRunsTheHooksInOrderAndPutsTheCoverBelowThePanel) {
    panel->showCallback = [this] { panel->log.push_back("showCallback"); };
    panel->show(nullptr, true);
    EXPECT_EQ(panel->log, (std::vector<std::string>{"initComponent", "registListeners", "showCallback",
                                                    "afterShow", "AppearComplete"}));
    auto& box = *UIPanelStruct::instance()->box();
    ASSERT_EQ(panel->parent(), &box);
    ASSERT_TRUE(panel->modalCover());
    EXPECT_EQ(box.getChildIndex(panel->modalCover().get()) + 1, box.getChildIndex(panel.get()));
    // Design size 800 x 480 on a 1280 x 720 screen: scaled by 1.5, the layout size kept.
    EXPECT_DOUBLE_EQ(panel->scaleX(), 1.5);
    EXPECT_EQ(panel->width(), 400);
    // The "drag" child became the drag area; the wide-screen box was anchored.
    EXPECT_EQ(panel->dragArea(), "0,0,400,40");
    EXPECT_FALSE(panel->getChildByName("drag"));
    EXPECT_FALSE(std::isnan(panel->leftBox->left()));
}

TEST_F(MyDialogTest, HideRunsItsHooksAndTheCloseHandlerOnceAndOnlyWhenShown) {
    int closed = 0;
    panel->closeHandler =
        osvan::core::handlers::Handler::make([&](const osvan::core::handlers::HandlerArgs& a) {
            EXPECT_TRUE(a.empty());  // no close reason, only its own arguments
            ++closed;
        });
    panel->show(nullptr, true);
    panel->log.clear();
    panel->hide();
    EXPECT_EQ(panel->log, (std::vector<std::string>{"beforeHide", "distroyListeners", "afterHide"}));
    EXPECT_FALSE(panel->isShown());
    EXPECT_FALSE(panel->modalCover()->parent());
    EXPECT_EQ(closed, 1);
    panel->hide();  // hidden: nothing at all
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(panel->log.size(), 3u);
}

TEST_F(MyDialogTest, ShowingAgainRaisesThePanelAndANonModalShowDropsTheCover) {
    auto other = Component::create<TestPanel>();
    panel->show(nullptr, true);
    other->show();
    auto& box = *UIPanelStruct::instance()->box();
    EXPECT_GT(box.getChildIndex(other.get()), box.getChildIndex(panel.get()));
    panel->show(nullptr, false);
    EXPECT_GT(box.getChildIndex(panel.get()), box.getChildIndex(other.get()));
    EXPECT_FALSE(panel->modalCover()->parent());
    other->hide();
}

// The cover is kept drawn between shows: whatever the stage or the alpha did meanwhile, a shown
// cover is one rectangle over the whole stage with the panel's alpha.
TEST_F(MyDialogTest, TheCoverFitsTheStageAndAlphaAtEveryShowAndResize) {
    auto& stage = uitest::ui().harness.stage();
    const int w0 = stage.stageWidth(), h0 = stage.stageHeight();
    const int fw0 = stage.fullScreenWidth(), fh0 = stage.fullScreenHeight();
    // A show covers the whole screen, a resize the stage: both kept the same size here.
    auto resize = [&stage](int w, int h) {
        stage.setFullScreenSize(w, h);
        stage.setSize(w, h);
    };
    struct Step {
        const char* name;
        bool hideFirst;
        int w, h;
        double alpha;
    };
    const Step steps[] = {
        {"first show", false, w0, h0, 0.5},      {"resized while shown", false, 1000, 600, 0.5},
        {"shown again", true, 1000, 600, 0.5},   {"resized while hidden", true, 1100, 650, 0.5},
        {"another alpha", true, 1100, 650, 0.8}, {"back to the first size", true, w0, h0, 0.8},
    };
    for (const auto& s : steps) {
        if (s.hideFirst) panel->hide();
        resize(s.w, s.h);
        if (!panel->isShown()) panel->show(nullptr, true, s.alpha);
        ASSERT_TRUE(panel->modalCover() && panel->modalCover()->parent()) << s.name;
        platform::display::Rectangle r;
        std::uint32_t argb = 0;
        ASSERT_TRUE(panel->modalCover()->graphics().isSingleRect(r, argb)) << s.name;
        EXPECT_EQ(r, platform::display::Rectangle(0, 0, s.w, s.h)) << s.name;
        EXPECT_EQ(argb >> 24, std::uint32_t(std::lround(s.alpha * 255))) << s.name;
        EXPECT_EQ(argb & 0xFFFFFF, 0u) << s.name;
    }
    panel->hide();
    stage.setSize(w0, h0);
    stage.setFullScreenSize(fw0, fh0);
}

// A panel shown again is scaled and centred for the screen it is shown on, also when the screen
// changed while it was hidden (nobody sizes a hidden panel) and when nothing changed at all.
TEST_F(MyDialogTest, APanelShownAgainIsScaledAndCentredForTheScreenOfThatShow) {
    auto& stage = uitest::ui().harness.stage();
    auto& ctx = osvan::core::utils::Context::getInstance();
    const int w0 = stage.stageWidth(), h0 = stage.stageHeight();
    const int fw0 = stage.fullScreenWidth(), fh0 = stage.fullScreenHeight();
    // The screen's size read before the stage tells its layers of the resize.
    auto screen = [&](int w, int h) {
        stage.setFullScreenSize(w, h);
        ctx.init(stage);
        stage.setSize(w, h);
    };
    struct Step {
        const char* name;
        int w, h;
        double scale;
    };
    const Step steps[] = {
        {"first show", 1280, 720, 1.5},         {"same screen", 1280, 720, 1.5},
        {"resized while hidden", 1600, 960, 2}, {"narrower while hidden", 1200, 960, 1.5},
        {"back to the first", 1280, 720, 1.5},
    };
    for (const auto& s : steps) {
        screen(s.w, s.h);
        panel->show(nullptr, true);
        EXPECT_DOUBLE_EQ(panel->scaleX(), s.scale) << s.name;
        EXPECT_DOUBLE_EQ(panel->scaleY(), s.scale) << s.name;
        EXPECT_DOUBLE_EQ(panel->x(), (s.w - 400 * s.scale) / 2) << s.name;
        EXPECT_DOUBLE_EQ(panel->y(), (s.h - 240 * s.scale) / 2) << s.name;
        panel->hide();
    }
    stage.setFullScreenSize(fw0, fh0);
    ctx.init(stage);
    stage.setSize(w0, h0);
}

TEST_F(MyDialogTest, ATapOnAButtonOfAShownPanelReachesTheMediator) {
    platform::mvc::Facade facade;
    auto mediator = std::make_shared<TestMediator>(panel);
    ASSERT_TRUE(facade.registerMediator(mediator));
    panel->show(nullptr, true);
    uitest::frame();
    auto& h = uitest::ui().harness;
    const auto b = panel->btn_close->localBounds();
    const auto p = panel->btn_close->localToGlobal({b.x + b.width / 2, b.y + b.height / 2});
    h.tap(p.x, p.y);
    EXPECT_EQ(mediator->heard, std::vector<std::string>{"TestCommand_close|7|关"});
    // A tap on the cover outside the panel reaches nothing.
    h.tap(5, 5);
    EXPECT_EQ(mediator->heard.size(), 1u);
    panel->hide();
    h.tap(p.x, p.y);
    EXPECT_EQ(mediator->heard.size(), 1u);
}

TEST_F(MyDialogTest, CloseAllHidesPanelsAndRemovesOtherNodes) {
    int closed = 0;
    panel->closeHandler = osvan::core::handlers::Handler::make([&](const auto&) { ++closed; });
    panel->show(UIAlertStruct::instance().get(), true);
    UIAlertStruct::instance()->addChild(std::make_shared<platform::display::Sprite>());
    UIAlertStruct::instance()->closeAll();
    EXPECT_EQ(UIAlertStruct::instance()->box()->numChildren(), 0);
    EXPECT_EQ(closed, 1);
    UIAlertStruct::instance()->closeAll();  // empty: nothing
}

TEST_F(MyDialogTest, AFullScreenPanelAnchorsItsChildrenInUnscaledUnits) {
    auto dialog = Component::create<MyDialog>();
    dialog->fullScreen = true;
    dialog->setScale(1.5);
    auto child = Component::create<Box>();
    child->setWidth(100);
    child->setRight(0);
    dialog->addChild(child);
    dialog->show();
    // 1280 x 720 at scale 1.5 leaves 853.3 units: 853.3 - 100.
    EXPECT_NEAR(child->x(), 753.3, 0.05);
    dialog->hide();
}

TEST_F(MyDialogTest, AScaledPanelSnapshotsItsDisplayedSize) {
    panel->appear.direction = TweenContainer::DIRECTION_TOP;
    panel->show();
    ASSERT_TRUE(panel->snapshot());
    // 400 x 240 shown at 1.5, plus the one pixel every snapshot adds.
    EXPECT_EQ(panel->snapshot()->bitmapData()->width(), 601);
    EXPECT_EQ(panel->snapshot()->bitmapData()->height(), 361);
    panel->hide();
}

}  // namespace
