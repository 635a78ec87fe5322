// The battle host: the loading picture by mode, the replay flag and kept outcome by mode, the
// result route by mode, and the command's routes (honour once, the expansion's bare outcome, a
// route without its result panel closing the scene).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App.h"
#include "URI.h"
#include "me/ApplicationFacade.h"
#include "me/constant/game/ConstGameConfig.h"
#include "me/controller/command/fight/CmdFightScene.h"
#include "me/controller/command/fight/ConstCmdFightScene.h"
#include "me/model/proxy/ArenasGateProxy.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/FightProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/module/fight/FightActData.h"
#include "me/module/fight/FightTeams.h"
#include "me/module/fight/GameGlobal.h"
#include "me/module/fight/Hero.h"
#include "me/module/fight/Monster.h"
#include "me/module/fight/UnitData.h"
#include "me/module/fight/UnitType.h"
#include "me/view/mediator/fight/MdiFightScene.h"
#include "me/view/panel/fightNew/EventFightScene.h"
#include "me/view/panel/fightNew/FightSceneNew.h"
#include "me/view/panel/fightNew/UIFightScene.h"
#include "me/view/panel/fightNew/fight/fightUnit/unit/FightUnitView.h"
#include "me/view/panel/fightNew/fight/scene/TopInfoLogic.h"
#include "me/view/panel/fightNew/load/UILoadFightSceneAlert.h"
#include "osvan/UiHarness.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/Image.h"
#include "platform/data/Json.h"
#include "platform/mvc/Command.h"
#include "platform/mvc/Mediator.h"
#include "support/ProjectResources.h"

namespace {

using C = me::controller::command::fight::ConstCmdFightScene;
using me::model::proxy::FightProxy;
using me::module::fight::GameGlobal;
using me::view::panel::fightNew::EventFightScene;
using me::view::panel::fightNew::UIFightScene;
using me::view::panel::fightNew::load::UILoadFightSceneAlert;
using platform::data::Json;
using platform::data::Value;

// The battle's mode and the replay flag live in shared objects that outlast a test, so the fixture
// sets them back after each one. Without that, a test would start in the mode its predecessor left
// behind.
class BattleHostTest : public ::testing::Test {
  protected:
    // Runs once for the whole suite. The tests look up controls by name and compare skin names, so
    // the project's layouts and skins have to be installed before any scene is built.
    static void SetUpTestSuite() {
        uitest::ui();
        testsupport::installProjectLayouts();
        testsupport::installProjectSkins();
    }
    void TearDown() override {
        FightProxy::getInstance()._currentMode = FightProxy::onRace;
        GameGlobal::isWatch = false;
    }
};

// Only the race mode looks at the gate: 30 and 31 give different pictures. The other modes have
// one picture each, whatever the gate is.
TEST_F(BattleHostTest, TheLoadingPictureFollowsTheMode) {
    me::model::proxy::ArenasGateProxy::getInstance().initArenasGate(
        Json::parse(R"({"30": {"id": "30"}, "31": {"id": "31"}})"));
    auto& race = FightProxy::getInstance().dragRace;
    const std::string root = URI::picUrl() + "fight/";
    struct Case {
        const char* mode;
        std::int32_t gate;
        const char* picture;
    } cases[] = {
        {FightProxy::onRace, 31, "img_arenas_bg2.jpg"},
        {FightProxy::onRace, 30, "img_arenas_bg1.jpg"},
        // A gate the table lacks shows the first island.
        {FightProxy::onRace, 95, "img_arenas_bg1.jpg"},
        {FightProxy::onMatch, 1, "liansai.jpg"},
        {FightProxy::onRank, 1, "zhengbadaicj.jpg"},
        {FightProxy::onWatchKingFight, 1, "zhengbadaicj.jpg"},
        {FightProxy::onWatchGuildBattle, 1, "img_zhandoubj2.jpg"},
        {FightProxy::onSneak_NormalFight, 1, "img_zhandoubj2.jpg"},
        {FightProxy::onAttackSaintTree, 1, "img_zhandoubj2.jpg"},
        {FightProxy::onExpansion, 1, "img_zhandoubj2.jpg"},
    };
    for (const auto& c : cases) {
        // The gate is set before each call because the picture is chosen from the shared race
        // record; pictureUrl itself receives just the mode.
        race._curFightGateId = c.gate;
        EXPECT_EQ(UILoadFightSceneAlert::pictureUrl(c.mode), root + c.picture) << c.mode << " " << c.gate;
    }
    // The gate table sits in a shared proxy, so the two test gates are replaced with an empty
    // value before other tests run.
    me::model::proxy::ArenasGateProxy::getInstance().initArenasGate(Value());
}

// Three members and one skill go in and two addresses come out: 3000 and 3001 are known kinds,
// while member 99999 and skill 424242 are left out. A missing entry must not stop the battle from
// loading, it only leaves a line in the log.
TEST_F(BattleHostTest, FightersAndSkillsTheConfigurationLacksAreSkippedWhileLoading) {
    auto& build = me::model::proxy::BuildProxy::getInstance();
    // The kinds have to be loaded from the real configuration first, or 3000 and 3001 would be
    // unknown as well.
    build.initDragons(me::constant::game::ConstGameConfig::GameConfigObj()["result"]["dragonitems"]);
    // Emptying the log makes sure the two ids found below were written by this call.
    App::log().clearContents();
    const auto urls = UILoadFightSceneAlert::assetUrls(Json::parse(
        R"({"startInfo": {"members": [{"id": 3000, "level": 4}, {"id": 99999, "level": 4}, {"id": 3001, "hp": 0}]},
            "skillInfo": [424242]})"));
    // A fallen member's animation is still loaded; the unknown kind and the unknown skill are not.
    EXPECT_EQ(urls.size(), 2u);
    EXPECT_TRUE(uitest::logged("99999"));
    EXPECT_TRUE(uitest::logged("424242"));
    // Without any battle data there is simply nothing to load, and the call must cope with the
    // null value.
    EXPECT_TRUE(UILoadFightSceneAlert::assetUrls(Value()).empty());
    build.initDragons(Value());
}

// The strip has FightShowMaxNum slots and is filled from the front of the queue. The frame name is
// made of the unit's kind and a number, 1 for the front slot, which is the acting unit, and 2 for
// the slots behind it.
TEST_F(BattleHostTest, TheTurnStripShowsTheFirstUnitsWithTheActingFrameOnlyInFront) {
    using me::module::fight::UnitType;
    auto& show = me::view::panel::fightNew::FightSceneNew::instance()->fightShow();
    // The units take a reference to the teams, so the teams are declared before the vector that
    // owns the units and are destroyed after it.
    me::module::fight::FightTeams teams;
    std::vector<std::unique_ptr<me::module::fight::Unit>> owned;
    const auto unit = [&](std::int32_t type) {
        auto d = std::make_shared<me::module::fight::UnitData>();
        d->type = type;
        if (type == UnitType::Hero)
            owned.push_back(std::make_unique<me::module::fight::Hero>(d, teams));
        else
            owned.push_back(std::make_unique<me::module::fight::Monster>(d, teams));
        // The queue works with raw pointers. They stay valid while the vector grows, since only
        // the owning pointers move and not the units.
        return owned.back().get();
    };
    const auto slot = [&](int i) {
        return std::dynamic_pointer_cast<osvan::core::components::Box>(
            show.parts().roundPanel->getChildByName("headIcon" + std::to_string(i)));
    };
    const auto frame = [&](int i) {
        auto img =
            std::dynamic_pointer_cast<osvan::core::components::Image>(slot(i)->getChildByName("iconBg"));
        // The picture's own name: the control may name the library by the screen's density.
        const std::string skin = img->skin().value_or("");
        // Keeps what follows the last dot. If there is no dot, rfind gives npos, adding 1 wraps to
        // 0 and the whole name is returned.
        return skin.substr(skin.rfind('.') + 1);
    };
    const auto pictureShown = [&](int i) { return slot(i)->getChildByName("iconBox")->visible(); };
    std::vector<me::module::fight::Unit*> queue;
    // Two more units than there are slots, heroes at even and monsters at odd positions, so the
    // refresh also has to deal with a queue that is too long.
    for (int i = 0; i < GameGlobal::FightShowMaxNum + 2; ++i)
        queue.push_back(unit(i % 2 ? UnitType::Monster : UnitType::Hero));
    show.topInfoLogic().refreshIcon(queue);
    EXPECT_EQ(frame(0), "img_herobox1");
    EXPECT_EQ(frame(1), "img_monsterbox2");
    EXPECT_EQ(frame(2), "img_herobox2");
    // The last slot is filled, so the extra units do not push anything out.
    EXPECT_TRUE(pictureShown(GameGlobal::FightShowMaxNum - 1));
    // A shorter queue hides the pictures of the slots beyond it and leaves their frames.
    show.topInfoLogic().refreshIcon({queue[1], queue[2]});
    // queue[1] is a monster and now stands in front, so slot 0 changes both kind and number, from
    // img_herobox1 to img_monsterbox1.
    EXPECT_EQ(frame(0), "img_monsterbox1");
    EXPECT_EQ(frame(1), "img_herobox2");
    EXPECT_TRUE(pictureShown(1));
    EXPECT_FALSE(pictureShown(2));
    // Slot 2 is beyond the two units left: its picture is hidden, but the frame from the first
    // refresh remains.
    EXPECT_EQ(frame(2), "img_herobox2");
    // Clears the show while the units it was given still exist; they are destroyed when the test
    // returns.
    show.clear();
}

// An act is played through once and then a second time broken off in the middle. The end callback
// moves the battle on to the next turn, so a call after the break would end a turn twice. The
// round banner is held to the same rule.
TEST_F(BattleHostTest, AnActEndsItsTurnOnceAndASkipInItsBannerNeverDoes) {
    using me::module::fight::UnitType;
    using me::view::panel::fightNew::fight::fightUnit::unit::FightUnitView;
    const auto& scene = me::view::panel::fightNew::FightSceneNew::instance();
    auto& show = scene->fightShow();
    me::module::fight::FightTeams teams;
    const auto data = [](std::int32_t type, std::int32_t pos) {
        auto d = std::make_shared<me::module::fight::UnitData>();
        d->type = type;
        d->posID = pos;
        d->hpMax = 100;
        d->setHp(100);
        return d;
    };
    me::module::fight::Hero hero(data(UnitType::Hero, 1), teams);
    me::module::fight::Monster enemy(data(UnitType::Monster, 10), teams);
    // The views are built on the scene's own cells for places 1 and 10, which lets the test follow
    // where the show moves box10.
    FightUnitView heroView(hero, scene->box1), enemyView(enemy, scene->box10);
    heroView.doBurn();
    enemyView.doBurn();
    // The show finds a fighter's view through this function. It is pointed at the two local views
    // for the length of the test, so the scene needs no battle of its own.
    show.viewAt = [&](std::int32_t pos) -> FightUnitView* {
        return pos == 1 ? &heroView : pos == 10 ? &enemyView : nullptr;
    };
    me::module::fight::FightActData act;
    act.attPosiID = 1;
    act.skillID = 0;
    act.init(1);
    act.accPosiID = {10};
    act.damageNums = {5};
    // Counts the calls of the end callback across both acts; it must reach 1 and stay there.
    int ended = 0;
    show.startSkillShow(hero, act, [&] { ++ended; });
    // 300 ms in, the act is still running: the target is marked and its cell has been moved from
    // the standing layer into the skill show's fightLayer.
    uitest::ui().harness.advance(300);
    EXPECT_TRUE(enemyView.acceptMarked());
    EXPECT_TRUE(show.parts().skillFight->visible());
    EXPECT_EQ(scene->box10->parent(), show.parts().skillFight->getChildByName("fightLayer").get());
    // Long enough for the act to finish. Afterwards the cell has to be back in the standing layer
    // and the mark gone, or the next act would start from a wrong state.
    uitest::ui().harness.advance(6000);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(enemyView.acceptMarked());
    EXPECT_FALSE(show.parts().skillFight->visible());
    EXPECT_EQ(scene->box10->parent(), show.parts().fightStandLayer.get());

    show.startSkillShow(hero, act, [&] { ++ended; });
    uitest::ui().harness.advance(500);
    // Breaks the second act off 500 ms after its start. The 6000 ms that follow were enough for
    // the first act to end, so a count still at 1 shows that the callback was dropped and not just
    // late.
    show.breakOffShow();
    uitest::ui().harness.advance(6000);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(show.parts().skillFight->visible());

    // A round banner calls back once; broken off, never.
    int rounds = 0;
    // The round number is already set when the banner starts, without waiting for the callback.
    show.roundBanner(2, [&] { ++rounds; });
    EXPECT_EQ(show.topInfoLogic().roundNum(), 2);
    uitest::ui().harness.advance(900);
    show.roundBanner(3, [&] { ++rounds; });
    // The second banner gets the same 900 ms in which the first one called back, so the count
    // staying at 1 comes from the break alone.
    show.breakOffShow();
    uitest::ui().harness.advance(900);
    EXPECT_EQ(rounds, 1);

    // The test's function refers to local views, so it must be replaced before they go. The new
    // one captures a raw pointer and thus does not keep the scene alive by itself.
    show.viewAt = [s = scene.get()](std::int32_t pos) { return s->viewAt(pos); };
    // The views refer to the hero and the monster, so they are disposed of while both still exist.
    heroView.dispose();
    enemyView.dispose();
    show.clear();
}

// Each case runs a whole battle through the host: set the mode, hand over the battle data, report
// the driver's outcome, then look at what is sent. The race and the expansion pass on the driver's
// outcome; the other named modes pass on the fightLogic they were started with.
TEST_F(BattleHostTest, ReplayFlagKeptOutcomeAndRouteFollowTheMode) {
    const auto& host = UIFightScene::getInstance();
    std::vector<std::pair<std::string, std::string>> calls;
    // The callback stands in for the mediator and stores each call as a name and its arguments in
    // text form, so that the order of the fields is compared too.
    host->setMcToMediatorCallback(
        [&](const std::string& name, const Value& args) { calls.emplace_back(name, Json::stringify(args)); });
    // The grade of 3 occurs in no fightLogic below, so a body that contains it can only come from
    // the driver.
    const Value driverOutcome = Value::object({{"result", "1"}, {"grade", 3}});
    struct Case {
        const char* mode;
        const char* logic;
        bool watch;
        const char* route;
        const char* body;
    } cases[] = {
        {FightProxy::onRace, R"({})", false, EventFightScene::onRaceOvered, R"([{"result":"1","grade":3}])"},
        {FightProxy::onExpansion, R"({})", false, EventFightScene::onExpansionOvered,
         R"([{"result":"1","grade":3}])"},
        {FightProxy::onRank, R"({"result": "1", "honour": 7})", true, EventFightScene::onRankOverd,
         R"([{"result":"1","honour":7}])"},
        {FightProxy::onWatchKingFight, R"({"result": 0})", true, EventFightScene::close_btn,
         R"([{"result":0}])"},
        {FightProxy::onWatchGuildBattle, R"({"result": 1})", true, EventFightScene::close_btn,
         R"([{"result":1}])"},
        // Decided by the server: its outcome ends the battle, whatever the simulation came to; a
        // league battle and the raid battles in their own result routes, the others by closing.
        {FightProxy::onMatch, R"({"result": 1})", false, EventFightScene::onMatchOverd, R"([{"result":1}])"},
        {FightProxy::onSneak_NormalFight, R"({"result": "0"})", false, EventFightScene::onSneakOvered,
         R"([{"result":"0"}])"},
        {FightProxy::onSneak_StealBeArrest, R"({"result": 1, "stealFoodNum": 20})", false,
         EventFightScene::onStealBeArrestOvered, R"([{"result":1,"stealFoodNum":20}])"},
        // A holy-tree attack ends on its own route, which reloads the tree's detail.
        {FightProxy::onAttackSaintTree, R"({"result": 1})", false, EventFightScene::onAttackSaintTreeOverd,
         R"([{"result":1}])"},
        {"someOtherMode", R"({"result": 1})", false, EventFightScene::close_btn, R"([{"result":null}])"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // The mode has to be set before initDatas, which derives the replay flag from it.
        FightProxy::getInstance()._currentMode = c.mode;
        calls.clear();
        host->initDatas(Value::object({{"fightLogic", Json::parse(c.logic)}}));
        EXPECT_EQ(GameGlobal::isWatch, c.watch);
        host->onOverFighted(driverOutcome);
        // A battle must report its end exactly once. The check is an ASSERT because the next lines
        // read calls[0].
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].first, c.route);
        EXPECT_EQ(calls[0].second, c.body);
        // Each case closes its battle before the next begins. Whatever closing may send is dropped
        // by the clear at the start of the next case.
        host->closeFightScene();
    }
    // Closed while it loaded, the last battle never enters afterwards: its time-out starts nothing
    // and the scene's cells stay as they are.
    EXPECT_FALSE(UILoadFightSceneAlert::getInstance()->loading());
    const auto& cell = me::view::panel::fightNew::FightSceneNew::instance()->box10;
    // The cell is made visible by hand, so that a late entry of the closed battle could be noticed
    // on it.
    cell->setVisible(true);
    // Goes one second past the loading time-out, the last moment at which the closed battle could
    // still be started.
    uitest::ui().harness.advance(static_cast<std::int64_t>(UILoadFightSceneAlert::kLoadTimeoutMs) + 1000);
    EXPECT_TRUE(cell->visible());
    // The host outlives the test and the callback refers to a local vector, so it is taken out
    // here.
    host->setMcToMediatorCallback({});
}

// Records what reaches a result panel's command, and the bare hide the scene's mediator gets.
struct Recorder : platform::mvc::Mediator {
    Recorder() : platform::mvc::Mediator("BattleHostTestRecorder") {}
    // The hide command is the only interest, so the handler can count without looking at the name.
    std::vector<std::string> listNotificationInterests() const override {
        return {C::FightSceneCommand_hide};
    }
    void handleNotification(const platform::mvc::Notification&) override { ++hides; }
    int hides = 0;
};
// Commands are created by a factory that takes no arguments and cannot be handed a test's local
// variable, so they write to this shared list.
std::vector<std::pair<std::string, std::string>> routed;
// Takes the place of a result panel's command and notes the name, the type and the body it was
// sent.
struct ResultPanelCommand : platform::mvc::Command {
    void execute(const platform::mvc::Notification& note) override {
        routed.emplace_back(note.getName() + " " + note.getType(), Json::stringify(note.getBody()));
    }
};

// The first half runs with no result panel registered and the second with all three, since the
// command picks its way by whether the panel's command is there. Honour is added in both halves,
// but only for a won ladder battle.
TEST_F(BattleHostTest, ResultRoutesAddHonourOnceAndCloseWithoutTheirPanel) {
    using me::controller::command::fight::CmdFightScene;
    auto& facade = me::ApplicationFacade::getInstance();
    facade.registerCommand(C::NAME, platform::mvc::Command::factory<CmdFightScene>());
    auto recorder = std::make_shared<Recorder>();
    facade.registerMediator(recorder);
    auto& user = *me::model::proxy::UserProxy::getInstance().user();
    user.honour = 100;
    // The notification's type selects the route and the body carries the outcome, wrapped in an
    // array as the host sends it.
    const auto send = [&](const char* type, const char* body) {
        facade.sendNotification(C::NAME, Json::parse(body), type);
    };

    // No result panel yet: each route closes the scene.
    send(C::FightSceneCommand_RankResult, R"([{"result": 1, "honour": 7}])");
    // A win worth 7 takes the honour from 100 to 107 even though no panel is there to show it.
    EXPECT_EQ(user.honour, 107);
    EXPECT_EQ(recorder->hides, 1);
    send(C::FightSceneCommand_RankResult, R"([{"result": "0", "honour": 7}])");
    send(C::FightSceneCommand_RankResult, R"([{"result": "1"}])");
    // Neither the loss with honour 7 nor the win without an honour field may change the balance.
    EXPECT_EQ(user.honour, 107);
    send(C::FightSceneCommand_AreanasResult, R"([{"result": "1"}])");
    send(C::FightSceneCommand_close, R"([])");
    // One hide for each of the five notifications so far: three ladder results, the arena result
    // and the plain close.
    EXPECT_EQ(recorder->hides, 5);

    // With the panels there, the routes reach them and the scene stays open behind.
    for (const char* cmd : {CmdFightScene::ArenasResultCommand, CmdFightScene::ExpansionResultsCommand,
                            CmdFightScene::RankResultCommand})
        facade.registerCommand(cmd, platform::mvc::Command::factory<ResultPanelCommand>());
    // The arena result does not carry its gate, so the command takes it from the race record; it
    // has to be set before sending.
    FightProxy::getInstance().dragRace._curFightGateId = 31;
    routed.clear();
    send(C::FightSceneCommand_AreanasResult, R"([{"result": "1", "grade": 2}])");
    send(C::FightSceneCommand_ExpansionResult, R"([{"result": 0, "reward": ""}])");
    send(C::FightSceneCommand_RankResult, R"([{"result": "1", "honour": 3}])");
    ASSERT_EQ(routed.size(), 3u);
    EXPECT_EQ(routed[0].first, "ArenasResultCommand ArenasResultCommand_show");
    // The gate comes first and the outcome second, the order in which the arena panel's command
    // gets them.
    EXPECT_EQ(routed[0].second, R"([31,{"result":"1","grade":2}])");
    EXPECT_EQ(routed[1].second, R"({"result":0,"reward":""})");  // bare, not in an array
    EXPECT_EQ(routed[2].second, R"([{"result":"1","honour":3}])");
    // 107 plus 3: the honour is added once, and passing the result on to the panel does not add it
    // again.
    EXPECT_EQ(user.honour, 110);
    // Still the five from before, so none of the three routed results closed the scene.
    EXPECT_EQ(recorder->hides, 5);

    for (const char* cmd : {CmdFightScene::ArenasResultCommand, CmdFightScene::ExpansionResultsCommand,
                            CmdFightScene::RankResultCommand})
        facade.removeCommand(cmd);
    facade.removeMediator(recorder->getMediatorName());
    facade.removeCommand(C::NAME);
}

}  // namespace
