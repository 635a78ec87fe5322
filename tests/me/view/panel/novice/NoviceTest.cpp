// The novice tutorial's tables and overlay: the per-step rows and chapter titles, request values,
// showing and starting at a stage, moving on (also before the start and past the end), the jump
// of the campaign step, the guide panel at steps without a line, closing and skipping.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "App.h"
#include "fw/net/ServiceBase.h"
#include "me/model/proxy/ServiceProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/view/panel/alert/useAlert/UIQuerryMsgPopup.h"
#include "me/view/panel/alert/useAlert/UIWaitSvcPopup.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/fight/arenas/UILevelScene.h"
#include "me/view/panel/mall/UIFarmPlantMap.h"
#include "me/view/panel/map/UIPetFeedMap.h"
#include "me/view/panel/map/UIPutBuildAlert.h"
#include "me/view/panel/novice/NoviceSteps.h"
#include "me/view/panel/novice/UINovice.h"
#include "me/view/panel/userface/UITopRightFace.h"
#include "me/view/ui/views/HandMovieUI.h"
#include "osvan/UiHarness.h"
#include "osvan/core/components/Button.h"
#include "osvan/core/components/ButtonBox.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/List.h"
#include "osvan/core/components/MyDialog.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "osvan/core/structure/UIPanelStruct.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "support/ProjectResources.h"

using me::view::panel::novice::NoviceSteps;
using me::view::panel::novice::UINovice;
namespace ua = me::view::panel::alert::useAlert;

namespace {

me::model::vo::Player& player() {
    return *me::model::proxy::UserProxy::getInstance().user();
}

class NoviceTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        uitest::ui();
        testsupport::installProjectLayouts();
        testsupport::installProjectSkins();
    }
    void SetUp() override {
        UINovice::onContinuePlay = [] { UINovice::getInstance()->stepMoved(); };
        UINovice::getInstance()->reset();
    }
    void TearDown() override {
        UINovice::getInstance()->reset();
        UINovice::onContinuePlay = nullptr;
        player().completed_tutorial = 0;
        // A finished tutorial saves its stage to the server, which is not here: the call and the
        // popups of its failure would cover the next test's screen.
        fw::net::ServiceBase::resetInstance();
        me::model::proxy::ServiceProxy::resetInstance();
        ua::UIWaitSvcPopup::hide();
        ua::UIQuerryMsgPopup::getInstance()->hide();
        ua::UIWarnMsgPopup::getInstance()->hide();
        // Closing the tutorial lets the notices it held back open: their covers would take the
        // next case's taps.
        osvan::core::structure::UIAlertStruct::instance()->closeAll();
        osvan::core::structure::UIPanelStruct::instance()->closeAll();
    }
    static UINovice& ui() { return *UINovice::getInstance(); }
    // A control drawn in the game's layer where the rectangle lies in the overlay, for the guide to
    // point at.
    static std::shared_ptr<platform::display::Sprite> drawnTarget(const platform::display::Rectangle& r) {
        const auto& main = *uitest::ui().main;
        const auto a = main.globalToLocal(ui().localToGlobal({r.x, r.y}));
        const auto b = main.globalToLocal(ui().localToGlobal({r.x + r.width, r.y + r.height}));
        auto control = std::make_shared<platform::display::Sprite>();
        control->graphics().beginFill(0x33aa33);
        control->graphics().drawRect(a.x, a.y, b.x - a.x, b.y - a.y);
        control->graphics().endFill();
        uitest::ui().main->addChildAt(control, 0);
        return control;
    }
    // Shown and started at the stage, as the login and the loaded islands do.
    static void startAt(std::int32_t stage) {
        player().completed_tutorial = stage;
        UINovice::show();
        ui().init2();
    }
};

TEST(NoviceSteps, RowsFollowTheChaptersAndSixtyStepsSpeak) {
    int spoken = 0;
    for (int step = NoviceSteps::First; step <= NoviceSteps::Last; ++step) {
        const auto row = NoviceSteps::row(step);
        ASSERT_TRUE(row) << step;
        EXPECT_EQ(row->chapter, NoviceSteps::chapterOf(step)) << step;
        if (row->text) {
            ++spoken;
            EXPECT_GT(std::string(row->text).size(), 10u) << step;
        }
    }
    EXPECT_EQ(spoken, 60);
    EXPECT_FALSE(NoviceSteps::row(1));
    EXPECT_FALSE(NoviceSteps::row(78));
    struct Case {
        int step;
        const char* title;
    };
    const Case titles[] = {
        {0, "欢迎进入灵珀世界"}, {2, "欢迎进入灵珀世界"}, {3, "建造火系领地"}, {8, "购买火焰兽"},
        {14, "孵化火焰兽"},      {15, "放置火焰兽"},      {24, "建造农场"},    {25, "种植食物"},
        {31, "喂养火焰兽"},      {32, "进化火焰兽"},      {46, "培育新神兽"},  {61, "培育新神兽"},
        {62, "挑战副本"},        {74, "挑战副本"},        {75, "结语"},        {78, "结语"}};
    for (const auto& c : titles)
        EXPECT_STREQ(NoviceSteps::title(NoviceSteps::chapterOf(c.step)), c.title) << c.step;
    const struct {
        int step, x, y, portrait, caption;
        bool text;
    } rows[] = {{2, 0, 0, 2, 1, true},  {3, 0, 0, 1, 2, true},   {6, -1, 1, 3, 4, false},
                {9, 1, 1, 1, 4, true},  {39, 0, 0, 2, 3, false}, {59, 1, 1, 3, 3, false},
                {72, 0, 0, 1, 5, true}, {77, 0, 0, 4, 5, true}};
    for (const auto& r : rows) {
        const auto row = *NoviceSteps::row(r.step);
        EXPECT_EQ(row.anchorX, r.x) << r.step;
        EXPECT_EQ(row.anchorY, r.y) << r.step;
        EXPECT_EQ(row.portrait, r.portrait) << r.step;
        EXPECT_EQ(row.caption, r.caption) << r.step;
        EXPECT_EQ(row.text != nullptr, r.text) << r.step;
    }
    EXPECT_STREQ(NoviceSteps::caption(5), "开始探索之旅");
    EXPECT_EQ(NoviceSteps::caption(6), nullptr);
}

TEST(NoviceSteps, RequestValuesByStep) {
    std::map<int, int> expected;
    for (int s : {7, 8, 12, 14, 17, 21, 24, 26, 27, 31, 35, 37, 40, 57, 59, 61, 68})
        expected[s] = s + 1;
    expected[44] = 46;
    expected[49] = 51;
    expected[28] = 28;
    expected[70] = 75;
    for (int step = 0; step <= 80; ++step) {
        const auto v = NoviceSteps::requestValue(step);
        const auto it = expected.find(step);
        if (it == expected.end())
            EXPECT_FALSE(v) << step;
        else
            EXPECT_EQ(v.value_or(-1), it->second) << step;
    }
}

TEST(NoviceSteps, ListStepsPickTheirItemByCatalogIdWhereverItStands) {
    // The steps that choose from a list, and what they choose; every other step names nothing.
    const std::map<int, std::string> named = {{5, "5001"},  {19, "5014"}, {47, "5005"},
                                              {11, "3001"}, {34, "3001"}, {24, "2"}};
    for (int step = 0; step <= 80; ++step) {
        const char* id = NoviceSteps::itemOf(step);
        const auto it = named.find(step);
        if (it == named.end())
            EXPECT_EQ(id, nullptr) << step;
        else
            EXPECT_STREQ(id, it->second.c_str()) << step;
    }
    struct Case {
        std::vector<std::string> ids;
        std::string id;
        int index;
    };
    const Case cases[] = {
        {{"5000", "5001", "5002", "5014"}, "5001", 1},
        {{"5014", "5005", "5001"}, "5001", 2},  // another order: still the habitat's cell
        {{"3012", "3001", "3001"}, "3001", 1},  // the first of equal entries
        {{"5000", "5002"}, "5001", -1},         // not offered: no cell at all
        {{}, "2", -1},
        {{"20", "2"}, "2", 1},  // the whole id, not a prefix
    };
    for (const auto& c : cases)
        EXPECT_EQ(NoviceSteps::indexOf(c.ids, c.id), c.index) << c.id;
}

TEST_F(NoviceTest, ShowPreparesOnlyAStageAboveZero) {
    bool called = false;
    player().completed_tutorial = 0;
    UINovice::show([&] { called = true; });
    EXPECT_FALSE(called);
    EXPECT_FALSE(ui().isShown());
    EXPECT_EQ(UINovice::num, 0);
    ui().init2();
    EXPECT_FALSE(UINovice::isOpenNovice);

    player().completed_tutorial = 1;
    UINovice::show([&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_TRUE(ui().isShown());
    EXPECT_EQ(UINovice::num, 2);
    EXPECT_FALSE(ui().isBtnVisible());
    // Before the start a step forward only counts.
    UINovice::continuePlay();
    EXPECT_EQ(UINovice::num, 3);
    EXPECT_EQ(ui().guide().mask().form(), me::view::panel::novice::GuideMask::Form::Waiting);
    EXPECT_FALSE(ui().guide().hand().view()->visible());
}

TEST_F(NoviceTest, WelcomeShowsTheGuidePanelAndContinueMovesOnOncePerTap) {
    // Twice in one run: the second run's listeners are the only ones.
    for (int run = 0; run < 2; ++run) {
        startAt(1);
        ASSERT_TRUE(UINovice::isOpenNovice);
        EXPECT_TRUE(ui().isBtnVisible());
        EXPECT_TRUE(ui().clickClip->isPlaying());
        EXPECT_EQ(ui().txttilte->text(), "欢迎进入灵珀世界");
        EXPECT_EQ(ui().btnLable->text(), "进入灵珀的世界");
        EXPECT_TRUE(ui().heroNormal1->visible());
        EXPECT_FALSE(ui().heroNormal2->visible());
        EXPECT_TRUE(ui().desPanel->visible());
        EXPECT_FALSE(ui().guide().hand().view()->visible());
        // The skip button lies on top of everything.
        EXPECT_EQ(ui().getChildIndex(ui().jumpBtn.get()), ui().numChildren() - 1);
        ui().continueBtn->dispatchEvent(platform::events::MouseEvent(platform::events::MouseEvent::CLICK));
        EXPECT_EQ(UINovice::num, 3) << run;
        EXPECT_EQ(ui().btnLable->text(), "早就准备好了");
        ui().onJumpClick();
        EXPECT_EQ(UINovice::num, 0);
        EXPECT_EQ(player().completed_tutorial, 0);
    }
}

TEST_F(NoviceTest, StepsWithoutALineHideThePanelButRetitle) {
    startAt(5);
    EXPECT_TRUE(ui().desPanel->visible());
    UINovice::continuePlay();  // 6 has no line
    EXPECT_EQ(UINovice::num, 6);
    EXPECT_FALSE(ui().desPanel->visible());
    UINovice::num = 13;
    UINovice::continuePlay();  // 14: a new chapter, no line
    EXPECT_FALSE(ui().desPanel->visible());
    EXPECT_EQ(ui().txttilte->text(), "孵化火焰兽");
}

TEST_F(NoviceTest, MovingOnPastTheEndAndTheCampaignJump) {
    struct Case {
        int from, by, to;
        bool open;
    };
    const Case cases[] = {{65, 4, 69, true}, {76, 1, 77, true}, {77, 1, 0, false}, {78, 1, 0, false}};
    for (const auto& c : cases) {
        startAt(c.from);
        UINovice::num = c.from;
        UINovice::continuePlay(c.by);
        EXPECT_EQ(UINovice::num, c.to) << c.from;
        EXPECT_EQ(UINovice::isOpenNovice, c.open) << c.from;
        EXPECT_EQ(ui().isShown(), c.open) << c.from;
        ui().reset();
    }
}

TEST_F(NoviceTest, ResumeAtTheFeedCloseGoesBackToTheHabitat) {
    startAt(31);
    EXPECT_EQ(UINovice::num, 28);
    EXPECT_EQ(ui().txttilte->text(), "喂养火焰兽");
    // No island here: the habitat is missing, so the blocker lets the player through.
    EXPECT_EQ(ui().guide().mask().form(), me::view::panel::novice::GuideMask::Form::None);
    EXPECT_TRUE(uitest::logged("guide target missing, blocker cleared: fire habitat at step 28"));
}

TEST_F(NoviceTest, FightStepClearsTheBlockerAndTheFarewellHidesTheSkip) {
    startAt(71);
    EXPECT_EQ(ui().guide().mask().form(), me::view::panel::novice::GuideMask::Form::None);
    EXPECT_FALSE(ui().desPanel->visible());
    UINovice::num = 76;
    UINovice::continuePlay();
    EXPECT_EQ(UINovice::num, 77);
    EXPECT_EQ(player().completed_tutorial, 0);
    EXPECT_TRUE(ui().isBtnVisible());
    EXPECT_FALSE(ui().jumpBtn->visible());
    EXPECT_EQ(ui().btnLable->text(), "开始探索之旅");
    UINovice::continuePlay();
    EXPECT_EQ(UINovice::num, 0);
    EXPECT_FALSE(ui().isShown());
    EXPECT_TRUE(ui().jumpBtn->visible());
}

}  // namespace

namespace {

TEST_F(NoviceTest, TapsOutsideThePanelReachTheGameWhenTheStepLeavesItFree) {
    auto game = std::make_shared<platform::display::Sprite>();
    game->graphics().beginFill(0x336699);
    game->graphics().drawRect(600, 400, 80, 60);
    game->graphics().endFill();
    int taps = 0;
    struct Counter {
        int* n;
        void on(platform::events::MouseEvent&) { ++*n; }
    } counter{&taps};
    game->addEventListener(platform::events::MouseEvent::CLICK, &counter, &Counter::on);
    uitest::ui().main->addChild(game);
    startAt(5);
    uitest::frame();
    uitest::ui().harness.tap(640, 430);
    EXPECT_EQ(taps, 1);
    // Pointed at: the hole over it passes the tap, the rest of the game takes none.
    ui().updateByDisp(game.get(), "game");
    uitest::frame();
    uitest::ui().harness.tap(640, 430);
    EXPECT_EQ(taps, 2);
    uitest::ui().harness.tap(300, 100);
    EXPECT_EQ(taps, 2);
    // The waiting form takes every tap.
    ui().guide().mask().drawReset();
    uitest::ui().harness.tap(640, 430);
    EXPECT_EQ(taps, 2);
    game->removeEventListener(platform::events::MouseEvent::CLICK, &counter, &Counter::on);
    uitest::ui().main->removeChild(game.get());
}

TEST_F(NoviceTest, AControlUnderTheGuidePanelStillTakesTheTapThroughItsHole) {
    // The put-building popup's OK sits where the bottom-left guide panel stands at step 7.
    startAt(7);
    uitest::frame();
    ASSERT_TRUE(ui().desPanel->visible());
    const auto panel = ui().desPanel->getBounds(uitest::ui().main.get());
    const double x = panel.x + panel.width / 2, y = panel.y + panel.height / 2;
    auto ok = std::make_shared<platform::display::Sprite>();
    ok->graphics().beginFill(0x33aa33);
    ok->graphics().drawRect(x - 55, y - 30, 110, 60);
    ok->graphics().endFill();
    int taps = 0;
    struct Counter {
        int* n;
        void on(platform::events::MouseEvent&) { ++*n; }
    } counter{&taps};
    ok->addEventListener(platform::events::MouseEvent::CLICK, &counter, &Counter::on);
    uitest::ui().main->addChildAt(ok, 0);
    ui().updateByDisp(ok.get(), "okBtn");
    uitest::frame();
    const auto at = uitest::ui().main->localToGlobal({x, y});
    uitest::ui().harness.tap(at.x, at.y);
    EXPECT_EQ(taps, 1);
    ok->removeEventListener(platform::events::MouseEvent::CLICK, &counter, &Counter::on);
    uitest::ui().main->removeChild(ok.get());
}

// Every step's target as the real screens put it at 800 x 480: the guide panel and the skip button
// never lie over it, nor over each other, and both stay on the screen.
TEST_F(NoviceTest, ThePanelAndTheSkipButtonLeaveEveryStepsTargetInSight) {
    struct Case {
        std::int32_t step;
        const char* what;
        platform::display::Rectangle target;
    };
    const Case cases[] = {
        {4, "jianzhuBtn", {596, 410, 62.5, 60}},
        {5, "build mall cell", {218, 119, 176, 330}},
        {6, "buyBtn", {470, 384, 151.5, 50}},
        {7, "okBtn", {278, 378, 110, 60}},
        {10, "lastCard", {517.5, 316, 62, 68}},
        {11, "itemCell", {218, 119, 176, 330}},
        {12, "buyBtn", {490, 384, 151.5, 50}},
        {13, "menu card", {517.5, 316, 62, 68}},
        {14, "okBtn", {250, 286, 120, 50}},
        {15, "menu card", {517.5, 316, 62.5, 68}},
        {16, "btnPlace", {230, 322, 150, 54}},
        {18, "jianzhuBtn", {596, 410, 62.5, 60}},
        {19, "build mall cell", {222, 119, 176, 330}},
        {20, "buyBtn", {470, 384, 151.5, 50}},
        {21, "okBtn", {278, 378, 110, 60}},
        {23, "lastCard", {447.5, 316, 62, 68}},
        {24, "itemCell", {296, 100, 208, 300}},
        {25, "menu card", {517.5, 316, 62, 68}},
        {26, "okBtn", {250, 286, 120, 50}},
        {29, "firstPetCard", {733.5, 253, 62.5, 68}},
        {30, "btnFeed", {25, 407, 120, 50}},
        {31, "btnClose", {750.4, 31, 48.2, 48.2}},
        {33, "lastCard", {243.5, 316, 62, 68}},
        {34, "itemCell", {218, 119, 176, 330}},
        {35, "buyBtn", {490, 384, 151.5, 50}},
        {36, "menu card", {517.5, 316, 62, 68}},
        {37, "okBtn", {250, 286, 120, 50}},
        {38, "menu card", {517.5, 316, 62.5, 68}},
        {39, "btnPlace", {230, 322, 150, 54}},
        {42, "firstPetCard", {733.5, 253, 62.5, 68}},
        {43, "btnAdvance", {70, 407, 150, 50}},
        {44, "btnEvolve", {320, 385, 160, 54}},
        {45, "btnClose", {702, 7, 57.5, 56}},
        {46, "jianzhuBtn", {596, 410, 62.5, 60}},
        {47, "build mall cell", {402, 119, 176, 330}},
        {48, "buyBtn", {470, 384, 151.5, 50}},
        {49, "okBtn", {278, 378, 110, 60}},
        {52, "lastCard", {517.5, 316, 62, 68}},
        {53, "hitMC1", {60, 70, 200, 200}},
        {54, "petList#0", {190, 80, 410, 60}},
        {55, "hitMC2", {320, 70, 200, 200}},
        {56, "petList#1", {190, 144, 410, 60}},
        {57, "okBtn", {215, 384, 150, 54}},
        {58, "lastCard", {517.5, 316, 62, 68}},
        {59, "okBtn", {250, 286, 120, 50}},
        {62, "arenasBtn", {8, 374, 81.5, 80}},
        {63, "AreaCard", {52, 96, 167.5, 320}},
        {64, "img_1", {40, 60, 160, 120}},
        {65, "configBtn", {688, 406.4, 96, 48}},
        {66, "posList cell 0", {202, 105, 120, 92}},
        {67, "lookBtn of cell 1", {256, 322, 111.5, 34}},
        {68, "btnClose", {646, -1, 56, 56}},
        {69, "gate_1", {20, 302, 80, 80}},
        {70, "btnOK", {463, 340, 134, 56}},
        {72, "returnBtn", {530, 370, 120, 52}},
        {73, "returnBtn", {16, 406.4, 96, 48}},
        {74, "btn_home", {16, 400, 64, 64}},
        {75, "taskBtn", {7.5, 112, 60, 56}},
        {76, "closeButt", {732, -3, 56, 56}},
    };
    const platform::display::Rectangle screen{0, 0, 800, 480};
    const auto inside = [&](const platform::display::Rectangle& r) {
        return r.x >= screen.x && r.y >= screen.y && r.x + r.width <= screen.width &&
               r.y + r.height <= screen.height;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.step) + " " + c.what);
        startAt(c.step);
        UINovice::num = c.step;
        uitest::frame();
        const auto& r = c.target;
        auto control = drawnTarget(r);
        ui().updateByDisp(control.get(), c.what);
        ASSERT_TRUE(ui().guide().target());
        const auto target = *ui().guide().target();
        const auto jump = ui().jumpBtn->getBounds(&ui());
        EXPECT_TRUE(ui().jumpBtn->visible());
        EXPECT_FALSE(jump.intersects(target));
        EXPECT_TRUE(inside(jump));
        if (ui().desPanel->visible()) {
            const auto panel = ui().desPanel->getBounds(&ui());
            EXPECT_FALSE(panel.intersects(target));
            EXPECT_FALSE(panel.intersects(jump));
            EXPECT_TRUE(inside(panel));
        }
        uitest::ui().main->removeChild(control.get());
        ui().reset();
    }
}

// The real screens as the game lays them out, their nodes' bounds: the guide panel and the skip
// button leave the pointed control whole, the skip button covers none of the screen's controls and
// cards, and the guide panel leaves the placement bar's cancel beside its OK.
TEST_F(NoviceTest, TheRealScreensKeepTheirTargetAndControlsClearOfTheGuide) {
    using osvan::core::components::Component;
    using osvan::core::components::List;
    using platform::display::DisplayObject;
    using platform::display::Rectangle;
    const auto isCell = [](const DisplayObject& d) {
        const auto* content = d.parent();
        const auto* list = content ? dynamic_cast<const List*>(content->parent()) : nullptr;
        return list && list->content().get() == content;
    };
    // The shown controls and list cells of a window, as the player sees them.
    std::function<void(const DisplayObject&, std::vector<std::pair<std::string, Rectangle>>&)> collect;
    collect = [&](const DisplayObject& d, std::vector<std::pair<std::string, Rectangle>>& out) {
        if (!d.visible()) return;
        const bool control = dynamic_cast<const osvan::core::components::ButtonBox*>(&d) ||
                             dynamic_cast<const osvan::core::components::Button*>(&d);
        if (control || isCell(d)) {
            out.emplace_back(d.name(), d.getBounds(&ui()));
            return;
        }
        if (const auto* c = dynamic_cast<const platform::display::DisplayObjectContainer*>(&d))
            for (const auto& child : c->children())
                if (child) collect(*child, out);
    };
    struct Screen {
        std::int32_t step;
        const char* what;
        // The windows up at the step, the one that holds the target first.
        std::function<std::vector<std::shared_ptr<osvan::core::components::MyDialog>>()> open;
        std::function<DisplayObject*()> target;
        // What the guide panel leaves in sight besides the target.
        std::vector<std::string> inSight;
    };
    const auto plants = me::view::panel::mall::UIFarmPlantMap::getInstance();
    const auto feed = me::view::panel::map::UIPetFeedMap::getInstance();
    const auto placing = me::view::panel::map::UIPutBuildAlert::getInstance();
    const auto& resources = me::view::panel::userface::UITopRightFace::getInstance();
    using Windows = std::vector<std::shared_ptr<osvan::core::components::MyDialog>>;
    const Screen screens[] = {
        {UINovice::buyFarm4,
         "the placement bar's OK",
         [&] {
             placing->show();
             return Windows{placing};
         },
         [&] { return placing->okBtn.get(); },
         {"cancelBtn"}},
        {UINovice::plantFood3,
         "the second crop card",
         [&] {
             resources->show();
             plants->show();
             plants->listFarmPlant->setArray(platform::data::ValueArray(3, platform::data::Value(0.0)));
             return Windows{plants, resources};
         },
         [&] { return plants->listFarmPlant->getCell(1).get(); },
         {}},
        {UINovice::feedPet3,
         "the feed button",
         [&] {
             feed->show();
             feed->skillList->setArray(platform::data::ValueArray(4, platform::data::Value(0.0)));
             return Windows{feed};
         },
         [&] { return feed->btnFeed.get(); },
         {}},
    };
    for (const auto& s : screens) {
        SCOPED_TRACE(std::to_string(s.step) + " " + s.what);
        const auto windows = s.open();
        startAt(s.step);
        UINovice::num = s.step;
        uitest::frame();
        auto* target = s.target();
        ASSERT_TRUE(target);
        ui().updateByDisp(target, s.what);
        uitest::frame();
        const auto aim = target->getBounds(&ui());
        std::vector<std::pair<std::string, Rectangle>> controls;
        for (const auto& w : windows)
            collect(*w, controls);
        ASSERT_FALSE(controls.empty());
        const auto jump = ui().jumpBtn->getBounds(&ui());
        EXPECT_FALSE(jump.intersects(aim));
        for (const auto& [name, r] : controls) {
            if (!r.intersects(aim)) {
                EXPECT_FALSE(jump.intersects(r)) << "the skip button over " << name;
            }
        }
        if (ui().desPanel->visible()) {
            const auto panel = ui().desPanel->getBounds(&ui());
            EXPECT_FALSE(panel.intersects(aim));
            EXPECT_FALSE(panel.intersects(jump));
            for (const auto& [name, r] : controls) {
                if (std::find(s.inSight.begin(), s.inSight.end(), name) != s.inSight.end()) {
                    EXPECT_FALSE(panel.intersects(r)) << "the guide panel over " << name;
                }
            }
        }
        for (const auto& w : windows)
            w->hide();
        ui().reset();
    }
}

// The guide panel is drawn above the hole: at its step's corner it would hide a control that lies
// there (the breeding card at 52, the breeding start at 57), so it goes where it leaves the
// control in sight, and stays at its corner when the control is elsewhere or nowhere is free.
TEST_F(NoviceTest, TheGuidePanelKeepsClearOfThePointedControl) {
    enum class Place { UnderThePanel, TopMiddle, WholeOverlay, ContinueButton };
    struct Case {
        const char* what;
        std::int32_t step;
        Place place;
        bool moves;
    };
    const Case cases[] = {
        {"bottom-left panel over the card", 52, Place::UnderThePanel, true},
        {"bottom-right panel over the start button", 57, Place::UnderThePanel, true},
        {"bottom-right panel over the fight button", 62, Place::UnderThePanel, true},
        {"a control clear of the panel", 52, Place::TopMiddle, false},
        {"a control that nowhere leaves free", 57, Place::WholeOverlay, false},
        {"the panel's own continue button", 3, Place::ContinueButton, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startAt(c.step);
        uitest::frame();
        const auto row = NoviceSteps::row(c.step);
        ASSERT_TRUE(row && row->text);
        ui().desPanel->setCenterDivX(row->anchorX);
        ui().desPanel->setCenterDivY(row->anchorY);
        ui().desPanel->resetPosition();
        const auto own = ui().desPanel->getBounds(&ui());
        if (c.place == Place::ContinueButton) {
            ui().updateByDisp(ui().continueBtn.get(), "continueBtn");
            EXPECT_EQ(ui().desPanel->getBounds(&ui()), own);
            continue;
        }
        platform::display::Rectangle r;
        if (c.place == Place::UnderThePanel)
            r = {own.x + own.width / 2 - 50, own.y + own.height / 2 - 25, 100, 50};
        else if (c.place == Place::TopMiddle)
            r = {350, 10, 100, 50};
        else
            r = {0, 0, 800, 480};
        auto control = drawnTarget(r);
        ui().updateByDisp(control.get(), "control");
        ASSERT_TRUE(ui().guide().target());
        ASSERT_TRUE(ui().desPanel->visible());
        const auto now = ui().desPanel->getBounds(&ui());
        EXPECT_EQ(now != own, c.moves);
        if (c.moves) {
            EXPECT_FALSE(now.intersects(*ui().guide().target()));
            // Nor does it go under the skip button, which stays on top.
            EXPECT_FALSE(now.intersects(ui().jumpBtn->getBounds(&ui())));
        }
        uitest::ui().main->removeChild(control.get());
    }
}

}  // namespace

namespace {

// The level map's notice that its gates are laid out serves three steps: at the line-up step it
// jumps to the first gate for a player who had left the tutorial there, else points at the
// line-up button; at the gate and the leaving steps it points; at any other step it does nothing.
TEST_F(NoviceTest, LevelMapNoticeServesOnlyItsSteps) {
    struct Case {
        const char* what;
        std::int32_t step, loginStage, after;
        const char* pointed;  // the control the notice aims at; none: no pointing
    };
    const Case cases[] = {
        {"line-up step, left at the gate before", 65, 69, 69, nullptr},
        {"line-up step", 65, 65, 65, "configBtn at step 65"},
        {"first gate", 69, 69, 69, "txtLevel of gate_1 at step 69"},
        {"leaving the map", 73, 69, 73, "returnBtn at step 73"},
        {"a step it does not serve", 70, 69, 70, nullptr},
    };
    const auto& map = me::view::panel::fight::arenas::UILevelScene::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startAt(c.step);
        UINovice::num = c.step;
        player().completed_yindaoSet = c.loginStage;
        const std::size_t before = App::log().lines().size();
        platform::events::Event notice(me::view::panel::fight::arenas::UILevelScene::kMapHasBeComplet);
        map->dispatchEvent(notice);
        EXPECT_EQ(UINovice::num, c.after);
        // The map is not on the stage here: a step that points finds no control and says so.
        std::string said;
        const auto& lines = App::log().lines();
        for (std::size_t i = before; i < lines.size(); ++i)
            if (lines[i].find("guide target missing") != std::string::npos) said += lines[i];
        if (c.pointed)
            EXPECT_NE(said.find(c.pointed), std::string::npos) << said;
        else
            EXPECT_EQ(said.find("at step " + std::to_string(c.step)), std::string::npos) << said;
        ui().reset();
    }
    player().completed_yindaoSet = 0;
}

}  // namespace
