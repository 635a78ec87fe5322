// The breeding panel's side lines against the development server: the player's diamonds, stones,
// breeder line and luck, the ranking box with its tabs and its 10 s loop, the contest notice, the
// rank rewards, the lucky box with its contents and refusal, the help, the breeding guide handing
// its pair to the slots, and the feature cards 6, 14, 15, 18 and 24.

#include <memory>
#include <string>
#include <vector>

#include "BreedPets.h"
#include "fw/utils/Sutil.h"
#include "me/controller/command/map/DragonBreedCommand.h"
#include "me/link/MenuLinkHarness.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/PetRankRewardProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/StoneVo.h"
#include "me/model/vo/map/MarketBuilding.h"
#include "me/model/vo/map/MateBuilding.h"
#include "me/view/panel/map/UIBreedGet.h"
#include "me/view/panel/map/UIPeiyuHelpAlert.h"
#include "me/view/panel/map/UIPeiyuSuijiAlert.h"
#include "me/view/panel/map/UIPeiyuXiangdaoAlert.h"
#include "me/view/panel/map/UIPeiyuXuanzeAlert.h"
#include "me/view/panel/map/UIPetBreedListAlert.h"
#include "me/view/panel/map/UIPetBreedMap.h"
#include "me/view/panel/map/UIPetRankRewardAlert.h"
#include "me/view/panel/novice/UINovice.h"
#include "me/view/scene/SceneBody.h"
#include "platform/mvc/Command.h"
#include "platform/runtime/DeviceClock.h"

namespace linktest {
namespace {

using me::model::vo::PetVo;
using me::view::panel::map::UIPetBreedMap;
using me::view::scene::SceneBody;

// Keeps what reaches a feature's command.
struct Seen {
    std::string name, type;
    Value values;
    std::size_t buildings = 0;
    std::size_t records = 0;
};
std::vector<Seen>& seen() {
    static std::vector<Seen> s;
    return s;
}
class RecordingCommand : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override {
        Seen s{note.getName(), note.getType(), {}, 0, 0};
        if (const auto body = note.bodyAs<SceneBody>()) {
            s.values = body->values;
            s.buildings = body->buildings.size();
            s.records = body->records.size();
        } else {
            s.values = note.getBody();
        }
        seen().push_back(s);
    }
};

class BreedSideLinkTest : public MenuLinkHarness {
  protected:
    void SetUp() override {
        MenuLinkHarness::SetUp();
        Value t = islandtest::sampleTables();
        Value params = t["globalparam"];
        params.set("Open_LuckBox_Value", Value("100"));
        params.set("Luck_Box", Value("3001,3000,3011"));
        params.set("Breed_Help", Value("<b>培育规则</b><br/>两只不同属性的神兽可以培育出新的神兽。"));
        params.set("BreedMatch_Type", Value("7"));
        t.set("globalparam", params);
        t.set("breedRankReward", platform::data::Json::parse(R"({
            "1": {"id": "1", "rank": "0"},
            "10": {"id": "10", "rank": "4|10", "weekend": "周礼包|45101|5", "weekend1": "一|45101|1",
                   "weekend2": "二|45101|2", "weekend3": "三|45101|3", "weekend4": "四|45101|4",
                   "weekend5": "五|45101|5", "weekend6": "六|45101|6", "weekend7": "日|45101|7"},
            "2": {"id": "2", "rank": "1", "weekend": "冠军|45101|20", "weekend3": "冠军三|45101|9"}})"));
        t.set("activeCommon", platform::data::Json::parse(R"({
            "8": {"id": "8", "type": "7", "startTs": 1798000000, "endTs": 1798100000},
            "9": {"id": "9", "type": "3", "startTs": 1700000000, "endTs": 1900000000}})"));
        t.set("nurturing", platform::data::Json::parse(R"({
            "2": {"leve": "2", "plus": "25", "exp": "300", "ImgPath": "peiyu2", "subtype": "png"},
            "8": {"leve": "8", "plus": "120", "exp": "0", "ImgPath": "peiyu8", "subtype": "png"}})"));
        Value pets = t["dragonitems"];
        for (const char* id : {"3000", "3001", "3011"}) {
            pets[id].set("joinBreed", Value("1"));
            pets[id].set("canBirth", Value("1"));
        }
        t.set("dragonitems", pets);
        islandtest::loadSample(t);
        auto& f = me::ApplicationFacade::getInstance();
        f.registerCommand<me::controller::command::map::DragonBreedCommand>("DragonBreedCommand");
        ground = place<me::model::vo::map::MateBuilding>("10004", "304", "3", 0,
                                                         R"({"peiyuchitype":"*","BreedCategory":"3"})");
        earth = pet("1000001", "3000", "e", "1", 8);
        fire = pet("1000003", "3001", "f", "2", 16);
        seen().clear();
        fixture("6208", R"({"err": 0, "result": {"userOrder": 0, "breedRankDaily": 12, "breedRankWeekly": 40,
                            "rankArr": [{"rank": 1, "name": "甲", "score": 30}, {"order": 2, "name": "乙", "score": 20}]}})");
    }
    void TearDown() override {
        auto& f = me::ApplicationFacade::getInstance();
        f.sendNotification("DragonBreedCommand", std::make_shared<SceneBody>(), "DragonBreedCommand_hide");
        f.removeCommand("DragonBreedCommand");
        for (const char* c : recorded)
            f.removeCommand(c);
        me::view::panel::map::UIPeiyuXuanzeAlert::getInstance()->hide();
        me::view::panel::map::UIPeiyuXiangdaoAlert::getInstance()->hide();
        me::view::panel::map::UIPeiyuSuijiAlert::getInstance()->hide();
        me::view::panel::map::UIPeiyuHelpAlert::getInstance()->hide();
        me::view::panel::map::UIPetRankRewardAlert::getInstance()->hide();
        me::view::panel::map::UIBreedGet::getInstance()->hide();
        MenuLinkHarness::TearDown();
    }

    std::shared_ptr<PetVo> pet(const std::string& index, const std::string& id, const std::string& elements,
                               const std::string& category, int level) {
        return placeBreedPet(*island, index, id, elements, category, level);
    }
    void record(const char* command) {
        me::ApplicationFacade::getInstance().registerCommand<RecordingCommand>(command);
        recorded.push_back(command);
    }
    static UIPetBreedMap& panel() { return *UIPetBreedMap::getInstance(); }
    // Opens the panel and lets its ranking request through.
    void open() {
        const std::size_t n = server->calls().size();
        auto body = std::make_shared<SceneBody>();
        body->buildings.push_back(ground);
        me::ApplicationFacade::getInstance().sendNotification("DragonBreedCommand", body,
                                                              "DragonBreedCommand_show");
        // Reopened while shown it is filled twice, so two requests may wait.
        ASSERT_TRUE(pumpQueued([&] {
            return server->calls().size() >= n + 1 && queue().connection().callsInFlight() == 0 &&
                   queue().queueLength() == 0;
        }));
    }
    std::string lastParas() { return platform::data::Json::stringify(server->calls().back()["paras"]); }

    std::shared_ptr<me::model::vo::map::MateBuilding> ground;
    std::shared_ptr<PetVo> earth, fire;
    std::vector<const char*> recorded;
};

TEST_F(BreedSideLinkTest, PanelShowsThePlayersLinesAndTheDailyRanking) {
    user().setCash(123456);
    user().nurturingDivisionLevel = 8;
    user().fortunateValue = 50;
    user().setTs(1798050000);  // inside the breeding contest
    auto stones = std::make_shared<me::model::vo::StoneVo>();
    stones->id = "45101";
    stones->count = 3;
    island->storeStones().push_back(stones);
    open();
    EXPECT_EQ(server->calls().back()["cmd"].toInt(), 6208);
    EXPECT_EQ(lastParas(), "[0]");
    EXPECT_EQ(panel().cashTf->text(), fw::utils::Sutil::getChineseNum(123456));
    EXPECT_EQ(panel().stoneTf->text(), "3");
    EXPECT_EQ(panel().peiyushiexp->text(), "--/--");
    EXPECT_EQ(panel().xingyunTf->text(), "50/100");
    EXPECT_DOUBLE_EQ(panel().fortunateProgress->value(), 0.5);
    // The reply: rows in order (an entry naming its rank "order" too), the own rank 0, the day's points.
    ASSERT_EQ(panel().rankList->array().size(), 2u);
    EXPECT_TRUE(panel().rankList->visible());
    uitest::frame();
    const auto cell = panel().rankList->getCell(1);
    ASSERT_TRUE(cell);
    EXPECT_EQ(
        std::dynamic_pointer_cast<osvan::core::components::Label>(cell->getChildByName("rankTxt"))->text(),
        "2");
    EXPECT_EQ(panel().myRankTxt->text(), "未上榜");
    EXPECT_EQ(panel().myNameTxt->text(), user().name);
    EXPECT_EQ(panel().myPointTxt->text(), "12");
    EXPECT_FALSE(panel().noticeTxt->visible());

    // The weekly tab asks for its own ranking and shows the week's points; outside every contest
    // window (a window of another type does not count) the notice shows.
    wallMs += 150'000'000;  // the server's clock moves on with the device's
    std::size_t n = server->calls().size();
    panel().tabBtn->setSelectedIndex(1);
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(lastParas(), "[1]");
    EXPECT_EQ(panel().myPointTxt->text(), "40");
    EXPECT_TRUE(panel().noticeTxt->visible());
    panel().press("refreshBtn");
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(lastParas(), "[1]");
}

TEST_F(BreedSideLinkTest, BreederLineAndRankingRefusal) {
    user().nurturingDivisionLevel = 2;
    user().nurturingDivisionExp = 30;
    fixture("6208", R"({"err": 503, "result": null})");
    open();
    closePopups();
    EXPECT_EQ(panel().peiyushiexp->text(), "30/300");
    EXPECT_EQ(panel().peiyushiAdd->text(), "培育成功率+2.5%");
    ASSERT_TRUE(panel().peiyushiBg->getChildByName("peiyuIcon"));
    // A refused ranking leaves the box empty and the panel working.
    EXPECT_TRUE(panel().rankList->array().empty());
    EXPECT_TRUE(panel().isShown());
}

TEST_F(BreedSideLinkTest, RankingLoopRunsWhileShownAndAsksNearTheEndOfTheDay) {
    wallMs = 1798040640LL * 1000;  // a Wednesday, 23:44 on the device
    open();
    EXPECT_TRUE(panel().rankLoopRunning());
    // Nothing asked: nothing waits in the queue or on the line.
    const auto quiet = [] { return queue().connection().callsInFlight() == 0 && queue().queueLength() == 0; };
    std::size_t n = server->calls().size();
    advance(10000);
    EXPECT_TRUE(quiet());          // 23:44: nothing yet
    wallMs = 1798041000LL * 1000;  // 23:50
    advance(10000);
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(lastParas(), "[0]");
    // The weekly tab on a Wednesday: no request.
    panel().tabBtn->setSelectedIndex(1);
    ASSERT_TRUE(settle(++n));
    advance(10000);
    EXPECT_TRUE(quiet());
    EXPECT_EQ(server->calls().size(), n);
    panel().press("closeBtn");
    EXPECT_FALSE(panel().isShown());
    EXPECT_FALSE(panel().rankLoopRunning());
}

TEST_F(BreedSideLinkTest, RankRewardsListTheBandsAboveTheLowestWithTodaysReward) {
    wallMs = 1798041000LL * 1000;  // a Wednesday, 23:50 at the server (UTC+8)
    // On a device at UTC+10 it is already Thursday; today's row is the server's day.
    platform::runtime::DeviceClock::setUtcOffsetSeconds(10 * 3600);
    user().setTs(1798041000);
    open();
    panel().press("chakanBtn");
    auto& popup = *me::view::panel::map::UIPetRankRewardAlert::getInstance();
    ASSERT_TRUE(popup.isShown());
    ASSERT_EQ(popup.rewardkList1->array().size(), 2u);
    const auto text = [](const std::shared_ptr<osvan::core::components::Box>& cell, const char* name) {
        return std::dynamic_pointer_cast<osvan::core::components::Label>(cell->getChildByName(name))->text();
    };
    const auto daily = popup.rewardkList1->getCell(0);
    const auto weekly = popup.rewardkList2->getCell(1);
    ASSERT_TRUE(daily && weekly);
    EXPECT_EQ(text(daily, "rankTxt"), "1");
    EXPECT_EQ(text(daily, "nameTxt"), "冠军三");
    EXPECT_EQ(text(weekly, "rankTxt"), "4~10");
    EXPECT_EQ(text(weekly, "nameTxt"), "周礼包");
    EXPECT_EQ(text(weekly, "pointTxt").substr(text(weekly, "pointTxt").size() - 2), "*5");
}

TEST_F(BreedSideLinkTest, LuckyBoxShowsItsContentsBelowTheThresholdAndOpensAtIt) {
    user().fortunateValue = 99;
    open();
    std::size_t n = server->calls().size();
    panel().press("baoxiangBtn");
    auto& contents = *me::view::panel::map::UIPeiyuSuijiAlert::getInstance();
    ASSERT_TRUE(contents.isShown());
    EXPECT_EQ(contents.ids(), (std::vector<std::string>{"3001", "3000", "3011"}));
    contents.hide();

    // A refused opening keeps the luck.
    user().fortunateValue = 150;
    server->pushFault(errFault(me::rpc::ErrCode::err_interact_requestcount));
    panel().press("baoxiangBtn");
    ASSERT_TRUE(settle(++n));
    closePopups();
    EXPECT_EQ(server->calls().back()["cmd"].toInt(), 6221);
    EXPECT_EQ(user().fortunateValue, 150);

    fixture("6221", R"({"err": 0, "result": {"itemId": "3001"}})");
    const std::size_t eggs = island->storeZumbraEggs().size();
    panel().press("baoxiangBtn");
    ASSERT_TRUE(settle(++n));
    EXPECT_TRUE(me::view::panel::map::UIBreedGet::getInstance()->isShown());
    EXPECT_EQ(island->storeZumbraEggs().size(), eggs + 1);
    EXPECT_EQ(user().fortunateValue, 50);
    EXPECT_EQ(panel().xingyunTf->text(), "50/100");
    EXPECT_DOUBLE_EQ(panel().fortunateProgress->value(), 0.5);
}

TEST_F(BreedSideLinkTest, HelpShowsTheServersTextFromTheTop) {
    open();
    for (int i = 0; i < 2; ++i) {
        panel().press("helpBtn");
        auto& help = *me::view::panel::map::UIPeiyuHelpAlert::getInstance();
        ASSERT_TRUE(help.isShown());
        EXPECT_NE(help.myText->text().find("培育规则"), std::string::npos);
        EXPECT_DOUBLE_EQ(help.panel->content()->y(), 0);
        help.hide();
    }
}

TEST_F(BreedSideLinkTest, GuideOffersAFreePairAndPutsItIntoTheSlots) {
    open();
    panel().press("xiangdaoBtn");
    auto& guide = *me::view::panel::map::UIPeiyuXiangdaoAlert::getInstance();
    auto& chooser = *me::view::panel::map::UIPeiyuXuanzeAlert::getInstance();
    ASSERT_TRUE(guide.isShown());
    ASSERT_TRUE(chooser.isShown());
    EXPECT_FALSE(guide.peiyuBtn->visible());
    EXPECT_FALSE(guide.peiyuList->visible());
    // The filter is on: the species the player has on the island are left out of their block.
    for (const auto& b : chooser.blocks())
        for (const auto& k : b.kinds)
            EXPECT_TRUE(k->id != "3000" && k->id != "3001") << k->id;
    chooser.press("selectBtn");
    EXPECT_FALSE(chooser.filter());
    // The filter is kept for the run: turned over again, it is on for the next opening.
    chooser.press("selectBtn");
    EXPECT_TRUE(chooser.filter());

    // The earth-and-fire kind of category 1: fire (2, the higher level, found first) and earth (1).
    chooser.choose(me::model::proxy::BuildProxy::getInstance().getDragonById("3011"));
    EXPECT_FALSE(chooser.isShown());
    ASSERT_EQ(guide.petVo1(), fire);
    EXPECT_EQ(guide.petVo2(), earth);
    EXPECT_TRUE(guide.peiyuBtn->visible());
    guide.press("peiyuBtn");
    EXPECT_FALSE(guide.isShown());
    EXPECT_EQ(panel().slotPet(1), fire);
    EXPECT_EQ(panel().slotPet(2), earth);

    // A fire-and-dark kind of category 3 with the earth pet away working: no pair; fire covers
    // half in category 2, nothing the dark in 1, and the ladder's foot leads to the mall.
    earth->work_id = 10009;
    record("ShopPanelCommand");
    panel().press("xiangdaoBtn");
    chooser.choose(me::model::proxy::BuildProxy::getInstance().getDragonById("3019"));
    EXPECT_FALSE(guide.petVo1());
    ASSERT_EQ(guide.rows().size(), 2u);
    EXPECT_EQ(guide.rows()[0].num, 1);
    guide.press("buyBtn", static_cast<int>(guide.rows().size()) - 1);
    EXPECT_FALSE(guide.isShown());
    ASSERT_EQ(seen().size(), 1u);
    EXPECT_EQ(seen()[0].type, "ShopPanelCommand_show");
}

TEST_F(BreedSideLinkTest, FeatureCardsSendTheirNotificationOrLogAndShowNothing) {
    const auto card = [](const std::shared_ptr<me::model::vo::map::GameMapItem>& b, int type) {
        auto body = std::make_shared<SceneBody>();
        body->buildings.push_back(b);
        body->values = Value::array({type});
        me::ApplicationFacade::getInstance().sendNotification("BuildOpeMenuCommand", body,
                                                              "BuildOpeMenuCommand_card_click");
    };
    const auto habitat = place("10001", "301", "2", 0);
    habitat->itemBuild()->elemType = "f";
    const auto hatchery = place("10002", "302", "3", 0);
    record("ShopPanelCommand");
    card(habitat, 6);
    card(hatchery, 6);
    ASSERT_EQ(seen().size(), 2u);
    EXPECT_EQ(seen()[0].type, "ShopPanelCommand_back");
    EXPECT_EQ(platform::data::Json::stringify(seen()[0].values), R"([1,"f"])");
    EXPECT_EQ(platform::data::Json::stringify(seen()[1].values), R"([1])");

    // The tavern has no command: no friends are asked for, nothing opens.
    const auto pub = place("10003", "307", "3", 0);
    App::log().clearContents();
    const std::size_t n = server->calls().size();
    card(pub, 14);
    EXPECT_NE(App::log().outputAll().find("no command for PubCommand"), std::string::npos);
    advance(1000);
    EXPECT_EQ(server->calls().size(), n);

    // Past rankings: the super king's building is kind 10, an element statue its element's
    // tournament (0 for an element without one); a building of another kind opens nothing.
    record("KingFightCommand_Record");
    const auto king = place("10005", "312", "3", 0);
    king->itemBuild()->id = "130700";
    card(king, 18);
    card(hatchery, 18);
    ASSERT_EQ(seen().size(), 3u);
    EXPECT_EQ(seen()[2].type, "RecordKingFightCommand_show");
    EXPECT_EQ(seen()[2].values.toInt(), 10);
    const struct {
        const char* element;
        std::int64_t kind;
    } statues[] = {{"m", 1}, {"l", 6}, {"r", 9}, {"c", 0}};
    for (const auto& st : statues) {
        king->itemBuild()->id = "130701";
        king->itemBuild()->elemType = st.element;
        const std::size_t before = seen().size();
        card(king, 18);
        ASSERT_EQ(seen().size(), before + 1) << st.element;
        EXPECT_EQ(seen().back().values.toInt(), st.kind) << st.element;
    }
    king->itemBuild()->id = "130700";

    // An idle market opens the goods selection with the building's record, then its show.
    record("MarketSelectCommand");
    const auto market = place<me::model::vo::map::MarketBuilding>("10007", "306", "3", 0);
    card(market, 15);
    ASSERT_EQ(seen().size(), 9u);
    EXPECT_EQ(seen()[7].type, "MarketSelectCommand_callback");
    EXPECT_EQ(seen()[7].records, 1u);
    EXPECT_EQ(seen()[8].type, "MarketSelectCommand_show");
}

// Awaken: a pet of level 25 or more that has an awakened form and is not awakened, whose species'
// category the island's tower allows; else the warning and nothing sent.
TEST_F(BreedSideLinkTest, AwakenCardOpensOnlyForAPetTheTowerCanAwaken) {
    record("ConstCmdPetAwake");
    const auto grand = pet("1000007", "3007", "e,m", "3", 25);  // catalog category 3
    grand->awaken_to = "30071";
    const struct {
        const char* name;
        int level, awakeState;
        const char* limit;
        bool opens;
    } cases[] = {
        {"level 25, limit 3", 25, 0, "3", true},
        {"level 24", 24, 0, "3", false},
        {"already awakened", 25, 1, "3", false},
        {"limit 2", 25, 0, "2", false},
    };
    int index = 0;
    for (const auto& c : cases) {
        grand->level = c.level;
        grand->feedCount = PetVo::TIMES_FEED * (c.level - 1);
        grand->awakeState = c.awakeState;
        const auto tower = place("1001" + std::to_string(index++), "320", "3", 0,
                                 std::string(R"({"CategoryNum":")") + c.limit + "\"}");
        SceneBase::getInstance()->awakeTowerBuilding = tower.get();
        seen().clear();
        closePopups();
        auto body = std::make_shared<SceneBody>();
        body->buildings.push_back(tower);
        body->values = Value::array({24});
        me::ApplicationFacade::getInstance().sendNotification("BuildOpeMenuCommand", body,
                                                              "BuildOpeMenuCommand_card_click");
        EXPECT_EQ(seen().size(), c.opens ? 1u : 0u) << c.name;
        EXPECT_EQ(warning().isShown(), !c.opens) << c.name;
        if (!c.opens) {
            EXPECT_NE(warning().text().find("您当前没有可觉醒的神兽"), std::string::npos) << c.name;
        }
    }
    SceneBase::getInstance()->awakeTowerBuilding = nullptr;
}

// The tutorial's slot steps: tapping slot 1 at 53 and slot 2 at 55, and each chosen pet at 54 and 56.
TEST_F(BreedSideLinkTest, SlotsMoveTheTutorialOnOnlyAtTheirSteps) {
    using me::view::panel::novice::UINovice;
    open();
    auto& picker = *me::view::panel::map::UIPetBreedListAlert::getInstance();
    const auto pick = [&](const std::shared_ptr<PetVo>& p) {
        const auto& rows = picker.pets();
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i] == p) picker.pick(static_cast<int>(i));
    };
    UINovice::num = UINovice::breedPet3;
    panel().press("hitMC1");
    EXPECT_EQ(UINovice::num, UINovice::breedPet4);
    pick(fire);
    EXPECT_EQ(UINovice::num, UINovice::breedPet5);
    panel().press("hitMC2");
    EXPECT_EQ(UINovice::num, UINovice::breedPet6);
    pick(earth);
    EXPECT_EQ(UINovice::num, 57);
    // Off its steps the tutorial stays.
    UINovice::num = 10;
    panel().press("hitMC1");
    pick(fire);
    EXPECT_EQ(UINovice::num, 10);
    UINovice::num = 0;
    picker.hide();
}

}  // namespace
}  // namespace linktest
