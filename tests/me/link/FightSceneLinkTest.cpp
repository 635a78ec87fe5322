// An arena battle end to end against the development server: the entry call, the host, the
// loading with its time-outs, the fight (automatic, by hand, skipped), the upload and the route.
// Nothing here is drawn; every wait of the battle ends on the timer service.

#include <fstream>
#include <sstream>

#include "LinkHarness.h"
#include "me/ApplicationFacade.h"
#include "me/constant/game/GameConfigReply.h"
#include "me/controller/command/fight/CmdDebugFight.h"
#include "me/controller/command/fight/CmdFightScene.h"
#include "me/controller/command/fight/ConstCmdFightScene.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/FightProxy.h"
#include "me/model/vo/map/Model_Mapshado.h"
#include "me/module/fight/BattleTables.h"
#include "me/module/fight/GameGlobal.h"
#include "me/module/fight/UnitType.h"
#include "me/view/mediator/fight/MdiFightScene.h"
#include "me/view/panel/fightNew/FightSceneNew.h"
#include "me/view/panel/fightNew/UIFightScene.h"
#include "me/view/panel/fightNew/fight/fightUnit/unit/FightUnitView.h"
#include "me/view/panel/fightNew/fight/scene/TopInfoLogic.h"
#include "me/view/panel/start/UIWaitLoadPopup.h"
#include "platform/mvc/Command.h"

namespace linktest {
namespace {

using me::controller::command::fight::CmdDebugFight;
using me::controller::command::fight::CmdFightScene;
using me::controller::command::fight::ConstCmdFightScene;
using me::model::proxy::FightProxy;
using me::module::fight::GameGlobal;
using me::view::panel::fightNew::FightSceneNew;

// Plays whole battles through the registered commands, the mediator, the scene and its driver. A
// test opens a battle, taps the scene and lets run() move time until a condition holds, then reads
// the uploaded arguments from the server's call list. The facade, the proxies and GameGlobal
// outlive a test, so set-up and tear-down bring the parts used here back to a known state.
class FightSceneLinkTest : public LinkHarness {
  protected:
    void SetUp() override {
        LinkHarness::SetUp();
        // The macro is joined to the file name at compile time, so it has to be a string literal.
        std::ifstream in(DEVSERVER_FIXTURES_DIR "/6002@battle.json", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // The file holds a whole reply; the battle tables are built from its result part, and they
        // have to be there before a scene opens.
        me::module::fight::BattleTables::load(
            me::constant::game::GameConfigReply::unpack(platform::data::Json::parse(text.str())["result"]));
        shippedFixtures({"6801", "6827"});
        auto& facade = me::ApplicationFacade::getInstance();
        facade.registerCommand(ConstCmdFightScene::NAME, platform::mvc::Command::factory<CmdFightScene>());
        facade.registerCommand(CmdDebugFight::NAME, platform::mvc::Command::factory<CmdDebugFight>());
        // The proxy is shared between tests, so a list left by an earlier battle would otherwise
        // be carried into this one.
        FightProxy::getInstance()._fightDragonArr = {};
    }
    // The order matters: the hide note is handled by CmdFightScene, so it is sent before that
    // command is removed. A test that stopped half-way leaves its scene open, and this closes it.
    void TearDown() override {
        auto& facade = me::ApplicationFacade::getInstance();
        if (isOpen())
            facade.sendNotification(ConstCmdFightScene::NAME, Value::array(),
                                    ConstCmdFightScene::FightSceneCommand_hide);
        facade.removeCommand(ConstCmdFightScene::NAME);
        facade.removeCommand(CmdDebugFight::NAME);
        me::model::proxy::BuildProxy::getInstance().initDragons(Value());
        LinkHarness::TearDown();
    }
    // A scene counts as open while its mediator is registered, whether or not the fight has
    // started. The tests wait for this to turn false as the sign that the route has finished.
    static bool isOpen() {
        return me::ApplicationFacade::getInstance().hasMediator(
            me::view::mediator::fight::MdiFightScene::NAME);
    }
    // The pointer is dereferenced unchecked, so a call needs the scene instance to exist.
    static FightSceneNew& scene() { return *FightSceneNew::instance(); }
    // Enters arena 31 the way the debug command does and returns once the loading is over and the
    // driver is fighting. A failed ASSERT here leaves this helper only; the test that called it
    // goes on.
    void open() {
        me::ApplicationFacade::getInstance().sendNotification(CmdDebugFight::NAME, Value::array({31}),
                                                              CmdDebugFight::arena);
        ASSERT_TRUE(run([] { return scene().driver().fighting(); })) << "the battle never started";
        // The army is the first argument of 6801, so the arena's id is looked for at index 1.
        EXPECT_EQ(lastCallOf(6801)["paras"][1].toInt(), 31);
        EXPECT_EQ(FightProxy::getInstance()._currentMode, FightProxy::onRace);
    }
    // True when the battle stands still for the player: a hero has the turn, it is locked for its
    // attack, and no show is playing. The null check covers the moments in which no unit has the
    // turn.
    bool heroWaits() {
        auto* u = scene().driver().currentUnit();
        return u && u->data().type == me::module::fight::UnitType::Hero && u->attackLock &&
               !scene().fightShow().showing();
    }
};

// Nobody taps a target here: the battle runs itself from the state change to the upload.
TEST_F(FightSceneLinkTest, AnAutomaticArenaBattleUploadsAndRoutesItsResult) {
    open();
    EXPECT_EQ(scene().driver().fighters().size(), 6u);
    EXPECT_TRUE(scene().viewAt(1) && scene().viewAt(18));
    // The tap turns on a global flag that the next battle would inherit; the last check of this
    // test is that closing the scene has turned it off again.
    scene().tapStateChange();
    EXPECT_TRUE(GameGlobal::AutoFight);
    // A whole battle has to be played out on the timer before the upload goes, hence a limit of
    // its own for this wait.
    ASSERT_TRUE(run([&] { return !lastCallOf(6827).isUndefined(); }, 20000)) << "no upload";
    // The arguments follow AllFightResult: arena, army, actions, result, standing. Index 2 is
    // therefore the list of actions, which must hold at least one entry after a fought battle.
    const Value sent = lastCallOf(6827)["paras"];
    EXPECT_EQ(sent[0].toInt(), 31);
    EXPECT_TRUE(sent[2].isArray());
    EXPECT_GE(sent[2].size(), 1u);
    const std::int64_t result = sent[3].toInt(), standing = sent[4].toInt();
    // The test does not fix who wins, it only asks that the two numbers agree. Result 1 with
    // standing 2 passes, and so does 0 with 0; 0 with 2 fails.
    EXPECT_EQ(result == 0, standing == 0);
    // The route to the arena result: without its panel the scene closes and the island is back.
    ASSERT_TRUE(run([] { return !isOpen(); }));
    // This value arrives in the reply to the upload, so finding it in the proxy shows that the
    // reply was stored and not just awaited.
    EXPECT_EQ(FightProxy::getInstance().dragRace.arenasTs, 1700000000);
    EXPECT_FALSE(GameGlobal::AutoFight);
}

// The battle's own wait cover, transparent, stands while its background and fighters load and
// comes down when the fight starts.
TEST_F(FightSceneLinkTest, TheWaitCoverStandsUntilTheFightStarts) {
    using me::view::panel::start::UIWaitLoadPopup;
    // Remembers that the cover was seen at least once. At the end it is down again, and a look at
    // that moment could not tell a cover that came down from one that never stood.
    bool covered = false;
    // The note is sent directly, because open() returns only when the fight has started and the
    // cover is gone.
    me::ApplicationFacade::getInstance().sendNotification(CmdDebugFight::NAME, Value::array({31}),
                                                          CmdDebugFight::arena);
    // The condition doubles as a probe: it looks at the cover each time run() evaluates it. EXPECT
    // is used inside because ASSERT returns without a value, which does not compile in a lambda
    // that returns bool.
    ASSERT_TRUE(run([&] {
        if (UIWaitLoadPopup::shown()) {
            covered = true;
            EXPECT_EQ(UIWaitLoadPopup::coverAlpha(), 0);
        }
        return scene().driver().fighting();
    }));
    EXPECT_TRUE(covered);
    EXPECT_FALSE(UIWaitLoadPopup::shown());
}

TEST_F(FightSceneLinkTest, APlayersTapPlaysTheTurnAndASkipEndsTheBattleAtOnce) {
    open();
    // Other units may act before the first hero, so the test waits for a turn that is the
    // player's.
    ASSERT_TRUE(run([&] { return heroWaits(); }));
    auto* hero = scene().driver().currentUnit();
    // A tap on an empty cell or on an own unit with an enemy skill does nothing.
    scene().tapBox(11);
    scene().tapBox(hero->data().posID);
    EXPECT_TRUE(hero->attackLock);
    // Cell 13 holds an enemy, so this tap is taken. The action is recorded within the tap itself:
    // the list is read below with no wait in between.
    scene().tapBox(13);
    const auto& acts = scene().driver().actionList();
    // Both checks guard the back() calls that follow; back() on an empty container is undefined
    // behaviour.
    ASSERT_FALSE(acts.empty());
    ASSERT_FALSE(acts.back().empty());
    // The newest action names the hero's cell as the attacker and the tapped cell 13 as the first
    // target.
    EXPECT_EQ(acts.back().back()->attPosiID, hero->data().posID);
    EXPECT_EQ(acts.back().back()->accPosiID.front(), 13);
    // The tap's own show has to finish first, so that the skip starts from a battle at rest.
    ASSERT_TRUE(run([&] { return !scene().fightShow().showing(); }));

    // The skip computes the remaining turns at once, so the driver has stopped fighting when the
    // call returns; the upload and the closing still need the timer.
    scene().tapSkip();
    EXPECT_FALSE(scene().driver().fighting());
    // The end view counts the rounds the skip ran without banners.
    EXPECT_GT(scene().driver().round(), 1);
    // The driver counted rounds that were never shown, so the display has to be brought up to the
    // driver's number at the end.
    EXPECT_EQ(scene().fightShow().topInfoLogic().roundNum(), scene().driver().round());
    ASSERT_TRUE(run([] { return !isOpen(); }));
    const Value sent = lastCallOf(6827)["paras"];
    EXPECT_GE(sent[2].size(), 1u);
}

TEST_F(FightSceneLinkTest, FailedUploadsStillCloseTheScene) {
    // The fault is bound to the upload's code, so the entry call 6801 is still accepted and the
    // battle can open.
    server->setCommandFault(6827, errFault(505));
    open();
    scene().tapSkip();
    ASSERT_TRUE(run([] { return !isOpen(); }));
    // 6833 is the upload of expansion battles; a refused arena upload must not fall through to it.
    EXPECT_TRUE(lastCallOf(6833).isUndefined());
    closePopups();
    server->clearFaults();
}

// The server decided a league battle: nothing is uploaded, and skipping it closes the scene.
TEST_F(FightSceneLinkTest, ALeagueBattleClosesWithoutUpload) {
    shippedFixtures({"6802"});
    auto& fight = FightProxy::getInstance();
    // The scene is opened here without the entry command that open() relies on, so the test sets
    // the mode itself, before the show note.
    fight._currentMode = FightProxy::onMatch;
    Value reply;
    fight.matchFight({1}, 1, [&](const Value& r) { reply = r; });
    ASSERT_TRUE(run([&] { return !reply.isUndefined(); }));
    // The note's body is a list whose first element is the whole reply, as the proxy handed it on.
    me::ApplicationFacade::getInstance().sendNotification(ConstCmdFightScene::NAME, Value::array({reply}),
                                                          ConstCmdFightScene::FightSceneCommand_show);
    ASSERT_TRUE(run([] { return scene().driver().fighting(); }));
    scene().tapSkip();
    EXPECT_TRUE(isOpen());  // the route runs on the next frame, out of the battle's own step
    ASSERT_TRUE(run([] { return !isOpen(); }));
    // An undefined value means that no call with this code was recorded.
    EXPECT_TRUE(lastCallOf(6827).isUndefined());
}

// A guardian battle whose guardian side is empty is won before any turn; its upload names the parcel.
TEST_F(FightSceneLinkTest, TheExpansionUploadNamesTheParcelAndARefusalClosesPlainly) {
    shippedFixtures({"6833"});
    // Three different numbers, so that a swap among map, island and parcel would show in the
    // uploaded arguments.
    auto parcel = std::make_shared<me::model::vo::map::Model_Mapshado>();
    parcel->mapid = 1;
    parcel->islandId = 2;
    parcel->id = 3;
    me::model::proxy::BuildProxy::getInstance().curExpansionShadow = parcel;
    auto& fight = FightProxy::getInstance();
    fight._currentMode = FightProxy::onExpansion;
    // The upload takes its army from this field, which is why [7] comes first in the expected text
    // although the reply does not mention it.
    fight._expansionFight = {7};
    const Value reply = platform::data::Json::parse(
        R"({"fightLogic": {"startInfo": {"members": [{"id": 3000, "posid": 1, "hp": 10, "maxhp": 10, "level": 1}]}}})");
    // The same battle runs twice, accepted and then refused. The fault is set in the second pass
    // alone and cleared at the end of the loop body.
    for (bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "accepted");
        if (refused) server->setCommandFault(6833, errFault(505));
        // Taken before the show, because isOpen() is also false before the scene appears; without
        // the count the wait could end before anything has happened.
        const std::size_t before = server->calls().size();
        // The route is recognised by its log line, so the line of the accepted pass must be gone
        // before the refused one is judged.
        App::log().clearContents();
        me::ApplicationFacade::getInstance().sendNotification(ConstCmdFightScene::NAME, Value::array({reply}),
                                                              ConstCmdFightScene::FightSceneCommand_show);
        ASSERT_TRUE(run([&] { return server->calls().size() > before && !isOpen(); }));
        // Army [7], no actions, result 1 for the win, then map 1, island 2 and parcel 3.
        EXPECT_EQ(platform::data::Json::stringify(lastCallOf(6833)["paras"]), "[[7],[],1,1,2,3]");
        // Accepted: the expansion result route; refused: the plain closing.
        bool routed = false;
        for (const auto& line : App::log().lines())
            routed = routed || line.find("battle result: ExpansionResultsCommand") != std::string::npos;
        // One comparison for both passes: accepted wants the route's line in the log, refused
        // wants it absent.
        EXPECT_EQ(routed, !refused);
        closePopups();
        server->clearFaults();
    }
    me::model::proxy::BuildProxy::getInstance().curExpansionShadow = nullptr;
}

// A replayed rank battle skipped at once: the end view shows the fighters of the end records with
// their recorded hit points, and hides the one the records leave out.
TEST_F(FightSceneLinkTest, ASkippedReplayShowsItsEndRecordsFightersOnly) {
    using me::view::panel::fightNew::fight::fightUnit::unit::FightUnitView;
    FightProxy::getInstance()._currentMode = FightProxy::onRank;
    // Three fighters start, on cells 1, 2 and 10, but the end records name only 1 and 10. The
    // recorded actions hold a single entry, so what the end view shows has to come from the end
    // records.
    const Value reply = platform::data::Json::parse(R"({"fightLogic": {
        "startInfo": {"members": [
            {"id": 3000, "posid": 1, "hp": 1600, "maxhp": 1600, "level": 12},
            {"id": 3001, "posid": 2, "hp": 1600, "maxhp": 1600, "level": 12},
            {"id": 3003, "posid": 10, "hp": 1600, "maxhp": 1600, "level": 12}]},
        "fightActs": [[{"attPosiID": 1, "skillID": -1, "accPosiID": [], "damageNums": [], "treatmentNums": [],
                        "isBoms": [], "addBuffID": [], "removeBuffIDs": [], "selfDamageNum": 0,
                        "selfTreatmentNum": 0}]],
        "endInfo": {"members": [{"posid": 1, "hp": 400}, {"posid": 10, "hp": 0}]},
        "result": "1", "honour": 3}})");
    me::ApplicationFacade::getInstance().sendNotification(ConstCmdFightScene::NAME, Value::array({reply}),
                                                          ConstCmdFightScene::FightSceneCommand_show);
    ASSERT_TRUE(run([] { return scene().driver().fighting(); }));
    // A recorded battle is watched, not played, and the global flag has to say so while it runs.
    EXPECT_TRUE(GameGlobal::isWatch);
    scene().tapSkip();
    ASSERT_FALSE(scene().driver().fighting());
    FightUnitView *first = scene().viewAt(1), *second = scene().viewAt(2), *enemy = scene().viewAt(10);
    // viewAt gives pointers and all three are dereferenced below, so a missing view has to end the
    // test here.
    ASSERT_TRUE(first && second && enemy);
    EXPECT_TRUE(first->cell()->visible());
    // 400 of 1600 recorded hit points fill a quarter of the bar.
    EXPECT_DOUBLE_EQ(first->head().progressHp(), 0.25);
    EXPECT_EQ(first->unit().data().hp(), 400);
    EXPECT_FALSE(second->cell()->visible()) << "no end record";
    // Zero hit points do not hide a fighter: the record for cell 10 exists, so its view stays with
    // an empty bar. Cell 2 is hidden because it has no record.
    EXPECT_TRUE(enemy->cell()->visible());
    EXPECT_DOUBLE_EQ(enemy->head().progressHp(), 0);
    ASSERT_TRUE(run([] { return !isOpen(); }));
}

}  // namespace
}  // namespace linktest
