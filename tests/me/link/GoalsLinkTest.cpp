// The goals list, the achievement list and the VIP gift against the development server, on the
// stage of a UI harness: a main and a daily claim with their pushes (the claim's callback sees the
// state before the push), refusals that change nothing and give the button back, a daily claim
// whose row is missing, the go routes by type and building state, achievement claims paying gold
// and a whole bundle, and the VIP gift's pull.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "MenuLinkHarness.h"
#include "me/ApplicationFacade.h"
#include "me/constant/game/GameConfigReply.h"
#include "me/controller/command/active/CmdGameAchievement.h"
#include "me/controller/command/goals/CmdGoalsList.h"
#include "me/controller/command/task/CmdAmbrelNovice.h"
#include "me/model/proxy/FightProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/vo/map/FarmBuilding.h"
#include "me/model/vo/map/MateBuilding.h"
#include "me/module/map/effect/RewardCollect.h"
#include "me/view/panel/alert/useAlert/UIInfoTipAlert.h"
#include "me/view/panel/chengjiu/UIPanelGameAchieve1.h"
#include "me/view/panel/goals/UIGoalsList.h"
#include "me/view/panel/task/UIAmbrelNovice.h"
#include "me/view/panel/userface/UIBuildOpeMenuFace.h"
#include "osvan/core/components/Label.h"
#include "platform/data/Json.h"
#include "platform/events/MouseEvent.h"
#include "support/NotificationRecorder.h"

namespace linktest {
namespace {

using me::view::panel::goals::UIGoalsList;
using platform::data::Json;

// Reads one JSON file of the development server's fixtures under GAME_SOURCE_DIR and parses it
// whole. Binary mode hands the parser the bytes as they are stored. The result is the full reply
// envelope, so callers that want the payload index "result" themselves.
Value shipped(const std::string& file) {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/devserver/fixtures/" + file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str());
}

// Sets the goals, achievement and VIP commands on top of the menu harness and fills the user from
// a shipped login. The facade, proxies and panels are reached through getInstance() and outlive a
// test, so what SetUp registers or loads, TearDown has to take back.
class GoalsLinkTest : public MenuLinkHarness {
  protected:
    void SetUp() override {
        MenuLinkHarness::SetUp();
        // Goal ids, targets and reward sums in the tests come from this configuration; TearDown
        // calls loadSample() without an argument to leave it again.
        islandtest::loadSample(
            me::constant::game::GameConfigReply::unpack(shipped("6002@goaler.json")["result"]));
        auto& f = me::ApplicationFacade::getInstance();
        f.registerCommand<me::controller::command::goals::CmdGoalsList>("GoalsListCommand");
        f.registerCommand<me::controller::command::active::CmdGameAchievement>("GameAchievementCommand");
        f.registerCommand<me::controller::command::task::CmdAmbrelNovice>("AmbrelNoviceCommand");
        const Value login = shipped("6001@goaler.json")["result"];
        // Goals, achievements and private numbers come from one login reply, so they agree with
        // each other. In this state main goals 10, 20 and 30 and daily goal 2 can be claimed,
        // which the tests below count on.
        me::model::proxy::UserProxy::getInstance().resetGoalsInfo(login["goalState"].clone());
        user().achievement = login["achievementState"].clone();
        user().privateNumList = login["privateState"]["privateNumList"].clone();
        // Level 12 lies between the daily goals used below: goal 3 opens at level 1, goal 7 at
        // level 15 and so stays locked.
        user().level = 12;
        user().openid = Value("goaler");
        user().setGold(1000);
    }
    // Panels are hidden through their own commands, so the hide notifications must go out before
    // removeCommand; after it nothing would answer them and a panel could stay open into the next
    // test.
    void TearDown() override {
        auto& f = me::ApplicationFacade::getInstance();
        f.sendNotification("GoalsListCommand", Value::array(), "GoalsListCommand_hide");
        f.sendNotification("GameAchievementCommand", Value::array(), "GameAchievementCommand_hide");
        f.sendNotification("AmbrelNoviceCommand", Value::array(), "AmbrelNoviceCommand_hide");
        for (const char* c : {"GoalsListCommand", "GameAchievementCommand", "AmbrelNoviceCommand"})
            f.removeCommand(c);
        closePopups();
        if (warning().isShown()) warning().hide();
        if (query().isShown()) query().hide();
        islandtest::loadSample();
        MenuLinkHarness::TearDown();
    }
    // Short form for GoalsListCommand only; notifications to other commands go through the facade
    // directly.
    static void send(const char* type, const Value& body) {
        me::ApplicationFacade::getInstance().sendNotification("GoalsListCommand", body, type);
    }
    static std::shared_ptr<UIGoalsList> list() { return UIGoalsList::getInstance(); }
    // Opens the list and, for a tab other than 0, switches through callBackAfterGetRewards. Tab 0
    // holds the main goals and gets no second call; tab 1 holds the daily ones.
    void showList(int tab) {
        send("GoalsListCommand_show", Value());
        if (tab != 0) list()->callBackAfterGetRewards(tab);
    }
};

// Pins the order of a main claim: pay, mark and redraw first, then apply the state pushed in the
// reply's tag. The two steps can be told apart because the push changes goal 30, which the claim
// never touches.
TEST_F(GoalsLinkTest, MainClaimPaysOnceRedrawsFromItsOwnStateThenTakesThePush) {
    // The push also closes goal 30: the list drawn by the claim's callback still offers it.
    fixture("7501", R"({"err": 0, "result": "succeed!", "tag": {"userGoalState": {"ingGoals": {},
                        "dailyGoals": {}, "finishGoals": {"10": "ok", "20": "rewarded", "30": "rewarded"}}}})");
    showList(0);
    ASSERT_EQ(list()->records().front()->id, "10");
    // Counted after the list is open, so n + 1 stands for the claim's own call and not for one
    // made by showing the list.
    const std::size_t n = server->calls().size();
    const double gold = user().gold();
    // Goal 20 is claimed although goal 10 heads the list, so the id in the body decides and not
    // the row's place.
    send("GoalsListCommand_getMainGoalRewards", Value::array({Value("20")}));
    ASSERT_TRUE(settle(n + 1));
    EXPECT_EQ(Json::stringify(lastCallOf(7501)["paras"]), R"(["20"])");
    // Goal 20 pays 10000 gold, once, at the reply; the flight only shows it.
    EXPECT_EQ(user().gold(), gold + 10000);
    // Ends the reward flight at once. Gold is compared again afterwards because a second payment
    // on landing would show only here: 1000 becomes 11000 and must not become 21000.
    me::module::map::effect::RewardCollect::landAll();
    EXPECT_EQ(user().gold(), gold + 10000);
    EXPECT_EQ(user().finishGoals["20"].toString(), "rewarded");
    // Stops the test before records()[1] is read from a list that is too short.
    ASSERT_GE(list()->records().size(), 2u);
    EXPECT_EQ(list()->records()[1]->id, "30") << "redrawn without the claimed goal";
    // Two goals remain, 10 and 30. Had the list been drawn after the push, goal 30 would be closed
    // too and the count would differ.
    EXPECT_EQ(list()->mainTXT->text(), "2");
    EXPECT_EQ(user().finishGoals["30"].toString(), "rewarded") << "the push came after";
    // The pushed dailyGoals is empty, so goal 2 from the login must be gone: the push replaces the
    // daily state and does not merge into it. isObject() is asked first so that has() runs only on
    // an object.
    EXPECT_FALSE(user().goalsDaily.isObject() && user().goalsDaily.has("2"));
}

// Sends one main and one daily claim to a server that answers 301, then checks that marks and the
// main claim's gold are as before.
TEST_F(GoalsLinkTest, RefusedClaimsChangeNothingAndGiveTheButtonBack) {
    fixture("7501", R"({"err": 301, "result": null})");
    fixture("7502", R"({"err": 301, "result": null})");
    showList(0);
    // One frame lets the list build its cells; the button is looked up in cell 0 right after.
    uitest::frame();
    const std::size_t n = server->calls().size();
    const double gold = user().gold();
    // The press itself: the button stops answering until the tab is drawn again.
    auto ok = list()->goalsList->getCell(0)->getChildByName("okBtn");
    // Dispatches the click on the button itself, where the other claim tests send the
    // notification. Only this way is the disabling of the button covered.
    ok->dispatchEvent(platform::events::MouseEvent(platform::events::MouseEvent::CLICK, true));
    EXPECT_FALSE(ok->mouseEnabled());
    ASSERT_TRUE(settle(n + 1));
    EXPECT_EQ(Json::stringify(lastCallOf(7501)["paras"]), R"(["10"])");
    closePopups();
    EXPECT_EQ(user().finishGoals["10"].toString(), "ok");
    EXPECT_EQ(user().gold(), gold);
    uitest::frame();
    // The cell is fetched again after the frame and the old pointer is not reused, because a
    // redraw may put another button in its place.
    EXPECT_TRUE(list()->goalsList->getCell(0)->getChildByName("okBtn")->mouseEnabled());
    send("GoalsListCommand_getDailyGoalRewards", Value::array({Value("2")}));
    // n still dates from before the first claim, so this second call is n + 2.
    ASSERT_TRUE(settle(n + 2));
    closePopups();
    // The two kinds are marked differently: a main goal's value turns from "ok" to "rewarded",
    // while a daily goal keeps its entry and gains a "rewarded" member.
    EXPECT_FALSE(user().goalsDaily["2"].has("rewarded"));
}

TEST_F(GoalsLinkTest, DailyClaimMarksTheGoalAndItsPushFollows) {
    // The harness takes the reply as text, so the parsed file is turned back into a string.
    fixture("7502", Json::stringify(shipped("7502@goaler.json")));
    showList(1);
    ASSERT_EQ(list()->records().front()->id, "2");
    const std::size_t n = server->calls().size();
    const double gold = user().gold();
    send("GoalsListCommand_getDailyGoalRewards", Value::array({Value("2")}));
    ASSERT_TRUE(settle(n + 1));
    EXPECT_EQ(user().gold(), gold + 2000);
    EXPECT_TRUE(user().goalsDaily["2"].has("rewarded"));
    // The redraw after a daily claim must stay on the daily tab and not fall back to tab 0.
    EXPECT_EQ(list()->selectedTab(), 1);
    const auto& rows = list()->records();
    ASSERT_GE(rows.size(), 2u);
    // Second from the end, as one claimed goal with a higher id comes after it.
    EXPECT_EQ(rows[rows.size() - 2]->id, "2") << "the claimed goals go last, by id";
    // A claim whose row is missing is still marked.
    fixture("7502", R"({"err": 0, "result": "succeed!"})");
    // Goal 99 is written straight into the state and the list is not redrawn. The reply carries no
    // tag either, so the mark checked below can come only from the claim itself.
    user().goalsDaily["99"] = Value::object({{"tag", Value("ok")}});
    send("GoalsListCommand_getDailyGoalRewards", Value::array({Value("99")}));
    ASSERT_TRUE(settle(n + 2));
    EXPECT_TRUE(user().goalsDaily["99"].has("rewarded"));
}

// The claim button shows on a full bar: the server's "ok", or a count that has reached its
// target; a claimed goal shows its stamp; a goal above the player's level only its lock.
TEST_F(GoalsLinkTest, DailyEntriesDrawByStateAndLevel) {
    fixture("7502", R"({"err": 0, "result": "succeed!"})");
    // The rows also fix which rule wins. With level 12, goal 7 shows its lock even when tagged
    // "ok". "rewarded" beats both a full count and "ok". "ok" beats the count, so 0/1 still shows
    // the claim button. A count past its target is full and is printed uncapped, as in 4/1.
    struct Case {
        const char* id;  // goal 3 wants 1 breeding at level 1, goal 7 three fights at level 15
        const char* entry;
        const char* shown;  // the one of okBtn, goBtn, receiveStamp, Vs that shows
        const char* page;
    } cases[] = {
        {"3", R"({"num":0,"tag":""})", "goBtn", "0/1"},
        {"3", R"({"num":1,"tag":""})", "okBtn", "1/1"},
        {"3", R"({"num":4,"tag":""})", "okBtn", "4/1"},
        {"3", R"({"num":0,"tag":"ok"})", "okBtn", "0/1"},
        {"3", R"({"num":1,"tag":"ok","rewarded":true})", "receiveStamp", "1/1"},
        {"3", R"({"num":1,"tag":"","rewarded":true})", "receiveStamp", "1/1"},
        {"7", R"({"num":3,"tag":"ok"})", "Vs", "3/3"},
        {"7", R"({"num":0,"tag":""})", "Vs", "0/3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + c.entry);
        // Replaces the goals state with this one entry, for example {"3":{"num":0,"tag":""}} under
        // dailyGoals, so the list has exactly one row and cell 0 is the goal under test.
        me::model::proxy::UserProxy::getInstance().resetGoalsInfo(
            Json::parse(std::string(R"({"ingGoals":{},"finishGoals":{},"dailyGoals":{")") + c.id +
                        "\":" + c.entry + "}}"));
        showList(1);
        uitest::frame();
        ASSERT_EQ(list()->records().size(), 1u);
        const auto cell = list()->goalsList->getCell(0);
        ASSERT_TRUE(cell);
        // All four children are checked in every case, so a second one left visible fails as well.
        for (const char* child : {"okBtn", "goBtn", "receiveStamp", "Vs"})
            EXPECT_EQ(cell->getChildByName(child)->visible(), std::string(child) == c.shown) << child;
        EXPECT_EQ(std::dynamic_pointer_cast<osvan::core::components::Label>(cell->getChildByName("pageTXT"))
                      ->text(),
                  c.page);
        // The centred description keeps its box in the cell: below it, taps are the next cell's.
        const auto title = cell->getChildByName("describeTXT")->getBounds(cell.get());
        EXPECT_LE(title.y + title.height, cell->height());
        if (std::string(c.shown) == "okBtn") {
            // The shown button claims.
            const std::size_t n = server->calls().size();
            // The id sent must be the row's own, which shows that the button is bound to the goal
            // it was drawn for.
            cell->getChildByName("okBtn")->dispatchEvent(
                platform::events::MouseEvent(platform::events::MouseEvent::CLICK, true));
            ASSERT_TRUE(settle(n + 1));
            EXPECT_EQ(Json::stringify(lastCallOf(7502)["paras"]), std::string("[\"") + c.id + "\"]");
            me::module::map::effect::RewardCollect::landAll();
        }
        // Closes the list so that the next case starts with a full show on its own state.
        send("GoalsListCommand_hide", Value::array());
    }
}

// Walks the go routes one after another on one scene. Each part leaves popups closed and reopens
// the list if the part before closed it. The body is the goal id and the id of the building to go
// to, or null when there is none.
TEST_F(GoalsLinkTest, GoRoutesByTypeAndBuildingState) {
    using T = me::model::vo::map::FarmBuilding;
    // No farm: the query; OK opens the build shop and closes the list.
    showList(1);
    send("GoalsListCommand_goToDailyGoal", Value::array({Value("1"), Value::null()}));
    EXPECT_EQ(query().text(), "你的岛屿暂时还未拥有一个农场,赶快去建造一个吧!");
    query().hide();
    // All farms busy.
    auto busy = place<T>("20001", "301", "3", 4);
    // The last argument of place is the building's state: 4 is busy here and 0 is free. A busy
    // farm is no target, so the lookup gives null and the text differs from the one for having no
    // farm.
    EXPECT_EQ(UIGoalsList::executeGoalByType(1), nullptr);
    send("GoalsListCommand_goToDailyGoal", Value::array({Value("1"), Value::null()}));
    EXPECT_EQ(query().text(), "当前无空闲农场，试着收集食物或建造一个新农场吧!");
    query().hide();
    // A free farm is picked; the list closes.
    auto freeFarm = place<T>("20002", "301", "3", 0);
    // The busy farm was placed first, so the lookup has to pass over it and not just take the
    // first farm.
    ASSERT_EQ(UIGoalsList::executeGoalByType(1), freeFarm.get());
    send("GoalsListCommand_goToDailyGoal", Value::array({Value("1"), Value("20002")}));
    EXPECT_FALSE(list()->isShown());
    // A breeding goal while the only breeding ground breeds: the list closes, the tip shows, and the
    // ground stays selected with its menu open.
    auto ground = place<me::model::vo::map::MateBuilding>("30001", "304", "3", 8,
                                                          R"({"peiyuchitype":"*","BreedCategory":"3"})");
    // The scene holds a plain pointer while the test's ground owns the building, so it is set back
    // to null further down, before ground goes out of scope.
    me::view::scene::SceneBase::getInstance()->mateBuilding = ground.get();
    showList(1);
    // Unlike the farm lookup, type 3 returns the ground even while it is breeding; the refusal
    // comes later, as the tip.
    ASSERT_EQ(UIGoalsList::executeGoalByType(3), ground.get());
    send("GoalsListCommand_goToDailyGoal", Value::array({Value("3"), Value("30001")}));
    EXPECT_FALSE(list()->isShown());
    EXPECT_TRUE(me::view::panel::alert::useAlert::UIInfoTipAlert::getInstance()->isShown());
    EXPECT_TRUE(me::view::panel::userface::UIBuildOpeMenuFace::getInstance()->isShown());
    me::view::panel::alert::useAlert::UIInfoTipAlert::getInstance()->hide();
    me::ApplicationFacade::getInstance().sendNotification("BuildOpeMenuCommand", Value(),
                                                          "BuildOpeMenuCommand_hide");
    me::view::scene::SceneBase::getInstance()->mateBuilding = nullptr;
    // Level and time refusals keep the list open.
    showList(1);
    user().level = 1;
    // params() is read-only, hence the cast. With the limit at 10 and the player at level 1, the
    // refusal does not hang on the loaded configuration.
    const_cast<me::model::vo::GlobalParams&>(me::model::proxy::GameProxy::getInstance().params())
        .Rank_Open_PlayerLevel = 10;
    send("GoalsListCommand_goToDailyGoal", Value::array({Value("7"), Value::null()}));
    EXPECT_EQ(warning().text(), "等级不足，尚未开启争霸赛");
    warning().hide();
    send("GoalsListCommand_goToDailyGoal", Value::array({Value("8"), Value::null()}));
    EXPECT_EQ(warning().text(), "天天爱抽奖活动尚未尚未开启,不好意思哦~");
    warning().hide();
    EXPECT_TRUE(list()->isShown());
    // The guild route asks the membership with text keys.
    user().level = 60;
    // The key is null here, yet the call below must carry two empty texts and no null.
    user().openkey = Value();
    const std::size_t n = server->calls().size();
    send("GoalsListCommand_goToDailyGoal", Value::array({Value("9"), Value::null()}));
    ASSERT_TRUE(settle(n + 1));
    EXPECT_EQ(Json::stringify(lastCallOf(7318)["paras"]), R"(["",""])");
    // Read only after the call has settled, since the answer about the membership decides whether
    // this warning appears.
    EXPECT_EQ(warning().text(), "尚未加入公会，不能参与此任务，赶快去加入一个工会吧~");
    warning().hide();
    // The fight gate opens the frontier's island.
    testsupport::NotificationRecorder notes({"ArenasSceneCommand", "FightArenasModelCommand"});
    // With raceLevel 31 the scene notification carries [2]. The recorder listens to two names, and
    // the scene's must come second, after the first recorded one.
    me::model::proxy::FightProxy::getInstance().dragRace.raceLevel = 31;
    send("GoalsListCommand_goToDailyGoalFight", Value::array());
    ASSERT_EQ(notes.seen.size(), 2u);
    EXPECT_EQ(notes.seen[1].name, "ArenasSceneCommand");
    EXPECT_EQ(Json::stringify(notes.seen[1].body), "[2]");
    (void)busy;
}

// Claims one level through the server, pays one bundle directly, then has a claim refused, all
// against the same starting gold.
TEST_F(GoalsLinkTest, AchievementClaimsPayGoldAndAWholeBundle) {
    shippedFixtures({"6724"});
    me::ApplicationFacade::getInstance().sendNotification("GameAchievementCommand", Value(),
                                                          "GameAchievementCommand_show");
    auto panel = me::view::panel::chengjiu::UIPanelGameAchieve1::getInstance();
    ASSERT_TRUE(panel->isShown());
    const double gold = user().gold();
    const std::size_t n = server->calls().size();
    me::ApplicationFacade::getInstance().sendNotification(
        "GameAchievementCommand", Value::array({Value("2"), Value("p"), Value("1"), Value(60)}),
        "GameAchievementCommand_reward_btn");
    ASSERT_TRUE(settle(n + 1));
    // The body holds four values but only the first three are sent; the 60 stays on the client.
    EXPECT_EQ(Json::stringify(lastCallOf(6724)["paras"]), R"(["2","p","1"])");
    EXPECT_EQ(user().gold(), gold + 1000);
    // A claimed level's entry becomes null, which is the mark the refused claim at the end must
    // not leave.
    EXPECT_TRUE(user().privateNumList["2"]["1"].isNull());
    // Level 2's bundle holds diamonds only; a bundle of gold and diamonds pays both.
    me::controller::command::active::CmdGameAchievement::payReward(
        *me::model::proxy::BuildProxy::getInstance().getGameitemById("80203"));
    // Measured from the start of the test: 1000 from the claim of level 1 and 2000 from this
    // bundle. payReward is called without the server, so the next claim is still call n + 2.
    EXPECT_EQ(user().gold(), gold + 3000);
    // A refused claim keeps the level.
    fixture("6724", R"({"err": 301, "result": null})");
    me::ApplicationFacade::getInstance().sendNotification(
        "GameAchievementCommand", Value::array({Value("2"), Value("p"), Value("2"), Value(60)}),
        "GameAchievementCommand_reward_btn");
    ASSERT_TRUE(settle(n + 2));
    closePopups();
    // Level 2 still names its bundle; a paid claim would have cleared it to null as it did for
    // level 1.
    EXPECT_EQ(user().privateNumList["2"]["2"].toString(), "80202");
}

// Follows the gift from the pull button to the payment, then shows the panel again in its other
// form.
TEST_F(GoalsLinkTest, VipGiftPullClosesFirstAndClaimsWithTextKeys) {
    shippedFixtures({"8803"});
    user().is_ambrel_vip = 1;
    user().vipNewerGift = true;
    user().openkey = Value("key");
    auto panel = me::view::panel::task::UIAmbrelNovice::getInstance();
    me::ApplicationFacade::getInstance().sendNotification("AmbrelNoviceCommand", Value(true),
                                                          "AmbrelNoviceCommand_show");
    ASSERT_TRUE(panel->isShown());
    // The body of the show notification picks the button: true gives pull, false gives open.
    EXPECT_TRUE(panel->pullBtn->visible());
    EXPECT_FALSE(panel->openBtn->visible());
    const double gold = user().gold();
    const std::size_t n = server->calls().size();
    me::ApplicationFacade::getInstance().sendNotification("AmbrelNoviceCommand", Value::array(),
                                                          "AmbrelNoviceCommand_pull");
    // Checked before settle on purpose: the panel must close on the pull itself and not wait for
    // the reply.
    EXPECT_FALSE(panel->isShown());
    ASSERT_TRUE(settle(n + 1));
    const Value paras = lastCallOf(8803)["paras"];
    EXPECT_EQ(paras[0].toString(), "key");
    // The first three arguments must be strings, whatever type the user's fields have.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(paras[i].isString()) << i;
    // The flag drops together with the payment, so the gift no longer counts as waiting.
    EXPECT_FALSE(user().vipNewerGift);
    EXPECT_EQ(user().gold(), gold + 30000);
    closePopups();
    me::ApplicationFacade::getInstance().sendNotification("AmbrelNoviceCommand", Value(false),
                                                          "AmbrelNoviceCommand_show");
    // is_ambrel_vip was set to 1 above and the test does not reset it, yet the open button shows,
    // in line with the false in the body.
    EXPECT_TRUE(panel->openBtn->visible());
    EXPECT_FALSE(panel->pullBtn->visible());
}

}  // namespace
}  // namespace linktest
