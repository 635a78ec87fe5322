// Territory expansion end to end against the development server: the guardian's panel, the fight
// button's checks, the team saved and the guardian battle through the battle host, the result
// panels of a victory and a defeat with the parcel and the map after each, and the tenth parcel
// opening the next island.

#include <string>

#include "ExpandLinkHarness.h"
#include "me/controller/command/constant/ConstCmdExpandMap.h"
#include "me/controller/command/expand/CmdExpandMap.h"
#include "me/controller/command/expand/CmdExpansionResults.h"
#include "me/controller/command/fight/CmdFightConfigTeam1.h"
#include "me/controller/command/fight/CmdFightScene.h"
#include "me/controller/command/fight/ConstCmdFightScene.h"
#include "me/controller/command/mall/CmdShop.h"
#include "me/events/expand/EventExpandMap.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/FightProxy.h"
#include "me/model/vo/map/MapItem.h"
#include "me/model/vo/map/Model_Mapshado.h"
#include "me/module/fight/GameGlobal.h"
#include "me/view/mediator/expand/MdiExpandMap.h"
#include "me/view/mediator/expand/MdiExpansionResults.h"
#include "me/view/mediator/fight/MdiFightScene.h"
#include "me/view/panel/expand/ExpandRewardCell.h"
#include "me/view/panel/expand/UIExpandMap.h"
#include "me/view/panel/expand/UIExpansionResults.h"
#include "me/view/panel/fight/teamConfiguration/UIFightConfigTeam1.h"
#include "me/view/scene/SceneBody.h"
#include "me/view/scene/map/MapGridCells.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/Label.h"

namespace linktest {
namespace {

using me::controller::command::constant::ConstCmdExpandMap;
using me::controller::command::fight::ConstCmdFightScene;
using me::model::proxy::BuildProxy;
using me::model::proxy::FightProxy;
using me::model::vo::map::Model_Mapshado;
using me::view::panel::expand::UIExpandMap;
using me::view::panel::expand::UIExpansionResults;
using me::view::scene::map::MapGridCells;
using Parcel = std::shared_ptr<Model_Mapshado>;

// A guardian side without units: the battle is won before any turn, so the server's answer to
// the upload alone decides the outcome.
constexpr const char* kQuickBattle =
    R"({"err": 0, "result": {"fightLogic": {"startInfo": {"members": [{"id": 3000, "posid": 1, "hp": 10,
        "maxhp": 10, "level": 1}]}}}})";

class ExpansionLinkTest : public ExpandLinkHarness {
  protected:
    void SetUp() override {
        ExpandLinkHarness::SetUp();
        auto& f = me::ApplicationFacade::getInstance();
        f.registerCommand<me::controller::command::expand::CmdExpandMap>(ConstCmdExpandMap::ConstCmdExpand);
        f.registerCommand<me::controller::command::expand::CmdExpansionResults>("ExpansionResultsCommand");
        f.registerCommand<me::controller::command::mall::CmdShop>("ShopPanelCommand");
        f.registerCommand<me::controller::command::fight::CmdFightScene>(ConstCmdFightScene::NAME);
        f.registerCommand<me::controller::command::fight::CmdFightConfigTeam1>("FightSelectDragonCommand1");
        shippedFixtures({"6831", "6503"});
        fixture("6832", kQuickBattle);
        fixture("6833", R"({"err": 0, "result": {"result": 1}})");
        FightProxy::getInstance()._expansionFight = {7, 0, 0};
        // The team's pet, on the island, so the team panel keeps it.
        auto pet = BuildProxy::getInstance().getDragonById("3000");
        pet->index = "7";
        pet->feedCount = 20;
        island->petArr().push_back(pet);
        user().level = 16;
        island->islandNumber = 1;
    }
    void TearDown() override {
        auto& f = me::ApplicationFacade::getInstance();
        if (f.hasMediator(me::view::mediator::fight::MdiFightScene::NAME))
            f.sendNotification(ConstCmdFightScene::NAME, Value::array(),
                               ConstCmdFightScene::FightSceneCommand_hide);
        f.sendNotification(ConstCmdExpandMap::ConstCmdExpand, Value::array(),
                           ConstCmdExpandMap::ConstCmdExpand_hide);
        if (resultsShown())
            f.sendNotification("ExpansionResultsCommand", Value::array(), "ExpansionResultsCommand_close");
        f.sendNotification("FightSelectDragonCommand1", Value::array(), "FightSelectDragonCommand1_hide");
        for (const char* c : {ConstCmdExpandMap::ConstCmdExpand, "ExpansionResultsCommand",
                              "ShopPanelCommand", ConstCmdFightScene::NAME, "FightSelectDragonCommand1"})
            f.removeCommand(c);
        me::module::fight::GameGlobal::AutoFight = false;
        map->removeMap(true);
        BuildProxy::getInstance().curExpansionShadow = nullptr;
        ExpandLinkHarness::TearDown();
    }

    static Parcel parcel(std::int32_t islandId, std::int32_t n) {
        return BuildProxy::getInstance().getShandowById(1, islandId, n);
    }
    // The island owns these parcels of island 1 and is laid out with them.
    void own(std::initializer_list<int> numbers) {
        for (int n : numbers)
            island->expansionsArr().push_back(parcel(1, n));
        map->dataInit(Value::object(), island);
    }
    bool owned(const Parcel& p) const {
        for (const auto& o : island->expansionsArr())
            if (o == p) return true;
        return false;
    }
    // The lock of the parcel's first cell.
    std::int32_t lockOf(const Parcel& p) {
        auto* t = map->cells().tile(std::stoi(p->xbegin), std::stoi(p->ybegin));
        return t ? t->isBuy() : 0;
    }
    static void openPanel(const Parcel& p) {
        auto body = std::make_shared<me::view::scene::SceneBody>();
        body->parcels.push_back(p);
        me::ApplicationFacade::getInstance().sendNotification(ConstCmdExpandMap::ConstCmdExpand, body,
                                                              ConstCmdExpandMap::ConstCmdExpand_show);
    }
    // The offer's fight button, then the fight button of the expansion team panel it opens.
    static void pressFight() {
        UIExpandMap::getInstance()->runCallbackWith(me::events::expand::EventExpandMap::buy_shandow,
                                                    Value::array());
        auto team = me::view::panel::fight::teamConfiguration::UIFightConfigTeam1::getInstance();
        if (team->isShown()) team->press("btnFight");
    }
    static bool resultsShown() { return UIExpansionResults::getInstance()->isShown(); }
    std::size_t callsOf(std::int64_t cmd) const {
        std::size_t n = 0;
        for (const auto& c : server->calls())
            n += c["cmd"].toInt() == cmd ? 1 : 0;
        return n;
    }
};

TEST_F(ExpansionLinkTest, ThePanelShowsTheGuardianAndMakesItsParcelTheOneFoughtFor) {
    own({1});
    const auto third = parcel(1, 3), seventh = parcel(1, 7);
    // The guardian's tap reaches the panel through the scene's command.
    auto tap = std::make_shared<me::view::scene::SceneBody>();
    tap->parcels.push_back(third);
    me::ApplicationFacade::getInstance().sendNotification("SceneCommand", tap,
                                                          "SceneCommand_open_buy_shandow");
    auto panel = UIExpandMap::getInstance();
    ASSERT_TRUE(panel->isShown());
    EXPECT_TRUE(
        me::ApplicationFacade::getInstance().hasMediator(me::view::mediator::expand::MdiExpandMap::NAME));
    EXPECT_EQ(BuildProxy::getInstance().curExpansionShadow, third);
    // Guardian 3002 (water, one element) of level 8, countered by plants; level 3 is needed.
    EXPECT_EQ(panel->petLv->text(), "8 级");
    EXPECT_TRUE(panel->elementMC1->visible());
    EXPECT_FALSE(panel->elementMC2->visible());
    EXPECT_TRUE(panel->restraintMC1->visible());
    EXPECT_FALSE(panel->restraintMC2->visible());
    EXPECT_EQ(panel->fightLv->text(), "解锁等级：3级");
    EXPECT_EQ(panel->fightLv->color(), UIExpandMap::kLevelMet);
    EXPECT_EQ(panel->itemList->length(), 2);

    // A second parcel replaces the first; guardian 7 has no counter and needs level 7.
    user().level = 6;
    openPanel(seventh);
    EXPECT_EQ(BuildProxy::getInstance().curExpansionShadow, seventh);
    EXPECT_FALSE(panel->restraintMC1->visible());
    EXPECT_FALSE(panel->restraintMC2->visible());
    EXPECT_EQ(panel->fightLv->color(), UIExpandMap::kLevelShort);

    me::ApplicationFacade::getInstance().sendNotification(ConstCmdExpandMap::ConstCmdExpand, Value::array(),
                                                          ConstCmdExpandMap::ConstCmdExpand_close_btn);
    EXPECT_FALSE(panel->isShown());
    EXPECT_EQ(panel->guardian(), nullptr);
    EXPECT_FALSE(
        me::ApplicationFacade::getInstance().hasMediator(me::view::mediator::expand::MdiExpandMap::NAME));
}

TEST_F(ExpansionLinkTest, ARewardCellOfAnUnknownItemIsBlankedNotLeftShowingTheLastOne) {
    auto cell = osvan::core::components::Component::create<osvan::core::components::Box>();
    auto icon = osvan::core::components::Component::create<osvan::core::components::Box>();
    icon->setName("skillIcon");
    auto num = osvan::core::components::Component::create<osvan::core::components::Label>();
    num->setName("numText");
    cell->addChild(icon);
    cell->addChild(num);
    const me::model::vo::map::MapItem known("3001", 2, ""), unknown("77777", 5, "");
    me::view::panel::expand::ExpandRewardCell::render(*cell, &known);
    EXPECT_EQ(icon->numChildren(), 1);
    EXPECT_EQ(num->text(), "x2");
    me::view::panel::expand::ExpandRewardCell::render(*cell, &unknown);
    EXPECT_EQ(icon->numChildren(), 0);
    EXPECT_EQ(num->text(), "");
}

// The fight button's checks: the island test (only a complete island whose next one is not open
// warns), then the level test; what passes saves the team (6831).
TEST_F(ExpansionLinkTest, TheFightButtonWarnsOnlyForACompleteIslandOrAShortLevel) {
    struct Case {
        const char* name;
        int owned;         // parcels 1..owned of island 1
        int islandNumber;  // islands open
        int level;
        int fightFor;         // parcel number (island 1, or island 2 for the complete islands)
        const char* warning;  // none: the team is saved
    } cases[] = {
        {"no parcel bought yet", 0, 1, 16, 2, nullptr},
        {"island complete, next closed", 10, 1, 16, 2, "请购买新的岛屿"},
        {"island complete, next open", 10, 2, 16, 2, nullptr},
        {"level below the guardian's", 3, 1, 3, 4, "等级不足，无法进行岛屿扩张"},
        {"level exactly the guardian's", 3, 1, 4, 4, nullptr},
    };
    own({});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        island->expansionsArr().clear();
        for (int n = 1; n <= c.owned; ++n)
            island->expansionsArr().push_back(parcel(1, n));
        island->islandNumber = c.islandNumber;
        user().level = c.level;
        closePopups();
        const std::size_t saves = callsOf(6831);
        openPanel(parcel(c.owned == 10 ? 2 : 1, c.fightFor));
        pressFight();
        EXPECT_FALSE(UIExpandMap::getInstance()->isShown());
        ASSERT_TRUE(run([&] { return c.warning || callsOf(6832) > 0 || callsOf(6831) > saves; }, 50));
        settle(server->calls().size());
        if (c.warning) {
            EXPECT_TRUE(ua::UIWarnMsgPopup::getInstance()->isShown());
            EXPECT_EQ(ua::UIWarnMsgPopup::getInstance()->text(), c.warning);
            EXPECT_EQ(callsOf(6831), saves);
        } else {
            EXPECT_FALSE(ua::UIWarnMsgPopup::getInstance()->isShown());
            EXPECT_EQ(callsOf(6831), saves + 1);
        }
        auto& f = me::ApplicationFacade::getInstance();
        run([&] { return !f.hasMediator(me::view::mediator::fight::MdiFightScene::NAME) || resultsShown(); },
            3000);
        if (resultsShown())
            f.sendNotification("ExpansionResultsCommand", Value::array(), "ExpansionResultsCommand_close");
    }
}

// Won and lost: the server's answer to the upload decides; a victory opens the parcel at once,
// stores the reward and its results panel lists it, a defeat changes nothing.
TEST_F(ExpansionLinkTest, AWonFightOpensTheParcelAndALostOneLeavesItLocked) {
    for (bool win : {false, true}) {
        SCOPED_TRACE(win ? "won" : "lost");
        map->removeMap(true);
        island->expansionsArr().clear();
        own({1, 3, 4, 5, 6, 7, 8, 9});
        const auto second = parcel(1, 2);
        ASSERT_EQ(lockOf(second), MapGridCells::GRID_BUY_NO);
        fixture("6833",
                win ? R"({"err": 0, "result": {"result": 1}})" : R"({"err": 0, "result": {"result": 0}})");
        openPanel(second);
        pressFight();
        ASSERT_TRUE(run([] { return resultsShown(); }, 6000)) << "no results panel";
        EXPECT_EQ(FightProxy::getInstance()._currentMode, FightProxy::onExpansion);
        EXPECT_EQ(paras(lastCallOf(6831)), "[[7,0,0,0,0,0,0,0,0]]");
        EXPECT_EQ(paras(lastCallOf(6832)), "[[7,0,0,0,0,0,0,0,0],1,1,2]");
        EXPECT_EQ(paras(lastCallOf(6833)).substr(0, 20), "[[7,0,0,0,0,0,0,0,0]");
        auto results = UIExpansionResults::getInstance();
        EXPECT_EQ(results->won(), win);
        EXPECT_EQ(results->pic_win->visible(), win);
        EXPECT_EQ(results->pic_lose->visible(), !win);
        EXPECT_EQ(results->itemList->visible(), win);
        EXPECT_EQ(results->rewards().size(), win ? 2u : 0u);
        // The reward bundle "9601" goes to the store as its contents, once: the egg of 3001.
        const auto egg = island->getStorePetEggMapItemById("3001");
        EXPECT_EQ(egg ? egg->count : 0, win ? 1 : 0);
        EXPECT_FALSE(island->getStoreStoneMapItemById("9601")) << "the bundle is no stone";
        // The parcel opens when the victory is routed, before the return button.
        EXPECT_EQ(owned(second), win);
        EXPECT_EQ(lockOf(second), win ? MapGridCells::GRID_BUY_OK : MapGridCells::GRID_BUY_NO);

        results->pressReturn();
        auto& f = me::ApplicationFacade::getInstance();
        EXPECT_FALSE(results->isShown());
        EXPECT_FALSE(f.hasMediator(me::view::mediator::expand::MdiExpansionResults::NAME));
        EXPECT_FALSE(f.hasMediator(me::view::mediator::fight::MdiFightScene::NAME));
        // Returning plays the opening at the won parcel only.
        EXPECT_EQ(map->shadowVo() == second, win);
        EXPECT_EQ(island->expansionsArr().size(), win ? 9u : 8u);
    }
}

TEST_F(ExpansionLinkTest, WinningTheTenthParcelOpensTheNextIsland) {
    own({1, 2, 3, 4, 5, 6, 7, 8, 9});
    openPanel(parcel(1, 10));
    pressFight();
    ASSERT_TRUE(run([] { return resultsShown(); }, 6000));
    ASSERT_TRUE(run([&] { return callsOf(6503) > 0 && island->islandNumber == 2; }, 100));
    EXPECT_EQ(map->curOpenIslandId, 2);
    EXPECT_EQ(island->expansionsArr().size(), 11u);
    EXPECT_EQ(lockOf(parcel(2, 1)), MapGridCells::GRID_BUY_OK);
    EXPECT_EQ(lockOf(parcel(2, 2)), MapGridCells::GRID_BUY_NO);
    UIExpansionResults::getInstance()->pressReturn();
    // With the next island open the island test lets the next fight through.
    EXPECT_FALSE(me::controller::command::mall::CmdShop::islandComplete());
}

TEST_F(ExpansionLinkTest, ARefusedTeamSaveStartsNoBattleAndOpensNothing) {
    own({1});
    fixture("6831", R"({"err": 503, "result": null})");
    const auto second = parcel(1, 2);
    openPanel(second);
    pressFight();
    ASSERT_TRUE(run([&] { return callsOf(6831) > 0; }));
    settle(server->calls().size());
    run([] { return false; }, 20);
    EXPECT_EQ(callsOf(6832), 0u);
    EXPECT_FALSE(
        me::ApplicationFacade::getInstance().hasMediator(me::view::mediator::fight::MdiFightScene::NAME));
    EXPECT_FALSE(owned(second));
}

}  // namespace
}  // namespace linktest
