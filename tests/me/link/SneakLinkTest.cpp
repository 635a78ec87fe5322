// The sneak raids' commands against the development server: one more sneak and the paid change
// (diamonds only on success), the team saves and the slot unlock (stored only on success), the
// raid rules' purchase offer, and the fight against a home's defence with its result route.

#include <gtest/gtest.h>

#include <string>

#include "MenuLinkHarness.h"
#include "me/controller/command/fight/CmdFightScene.h"
#include "me/controller/command/slipFight/CmdInteractConfigFightTeam.h"
#include "me/controller/command/slipFight/CmdInteractUnlockFightTeam.h"
#include "me/controller/command/slipFight/CmdSneakFightResult.h"
#include "me/controller/command/slipFight/CmdSneakScene.h"
#include "me/model/proxy/FightProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/InteractProxy.h"
#include "me/model/vo/Player.h"
#include "me/view/panel/sneakFight/UIPanelSneakFightResult.h"
#include "platform/data/Json.h"

namespace {

using me::model::proxy::FightProxy;
using me::model::proxy::InteractProxy;
using platform::data::Json;
using platform::data::Value;

// A test sends a facade notification, answers the diamond question where one opens, waits until
// the development server has counted the call, and then compares the player's cash and the
// interact proxy's sneak model. With openid "player" the server accepts and with "refused" it
// declines, so one test can run both outcomes. The expected call total n is raised by one for each
// call that should go out, and an unchanged total after some time shows that nothing was sent. The
// proxies and the facade are shared singletons, so SetUp gives them known values and TearDown
// takes these back.
class SneakLinkTest : public linktest::MenuLinkHarness {
  protected:
    void SetUp() override {
        MenuLinkHarness::SetUp();
        shippedFixtures({"6631", "6632", "6633", "6636", "6637", "6638"});
        // Each command also needs its declining answer beside the shipped one, picked by the
        // account name. Overwriting keeps copy_file from throwing when the file is already there.
        for (const char* code : {"6631", "6632", "6633", "6636", "6637", "6638"}) {
            const std::string refused = std::string(code) + "@refused.json";
            std::filesystem::copy_file(
                std::filesystem::path(GAME_SOURCE_DIR) / "devserver/fixtures" / refused,
                root / "fixtures" / refused, std::filesystem::copy_options::overwrite_existing);
        }
        auto& f = me::ApplicationFacade::getInstance();
        using namespace me::controller::command::slipFight;
        f.registerCommand<CmdSneakScene>("SneakSceneCommand");
        f.registerCommand<CmdInteractConfigFightTeam>("InteractConfigFightTeamCommand");
        f.registerCommand<CmdInteractUnlockFightTeam>("InteractUnlockFightTeamCommand");
        f.registerCommand<CmdSneakFightResult>("SneakFightResultCommand");
        f.registerCommand<me::controller::command::fight::CmdFightScene>("FightSceneCommand");
        // Five free sneaks and at most three bought ones put the highest limit at 8. A change of
        // candidates costs 20. The team slots are a JSON text inside the JSON, hence the escaped
        // quotes.
        me::model::proxy::GameProxy::getInstance().initGlobalParas(Json::parse(
            R"({"SneakInto_MaxCount_Free":"5","SneakInto_CashAppendMaxCount":"3",
                "SneakInto_RefreshPlayers_CashNum":"20",
                "SneakInto_IncreaseTeamCount_CashNum":"{\"2\":{\"lv\":10,\"c\":50},\"3\":{\"lv\":30,\"c\":90}}"})"));
        user().openid = "player";
        user().setTs(1767000000);
        user().setCash(500);
        // Level 16 lies between the 10 that slot 2 asks for and the 30 of slot 3, so one unlock
        // passes and the other fails on the level.
        user().level = 16;
        // The model is replaced as a whole, because the proxy outlives a test and would carry its
        // robberies and teams into the next.
        proxy()._sneakInfoModel = InteractProxy::SneakInfoModel();
        // The purchases of today are read from the limit: 5 is the free count and shows 0/3, 6
        // shows 1/3, and 8 is the cap.
        proxy()._sneakInfoModel.sneakLimit = 5;
    }
    void TearDown() override {
        auto& f = me::ApplicationFacade::getInstance();
        for (const char* c :
             {"SneakSceneCommand", "InteractConfigFightTeamCommand", "InteractUnlockFightTeamCommand",
              "SneakFightResultCommand", "FightSceneCommand"})
            f.removeCommand(c);
        // The proxy's state and the global parameters go back to empty before the base fixture is
        // torn down.
        proxy().resetForLogout();
        me::model::proxy::GameProxy::getInstance().initGlobalParas(Value::object());
        MenuLinkHarness::TearDown();
    }
    static InteractProxy& proxy() { return InteractProxy::getInstance(); }
    static void send(const char* name, const char* type, Value body = Value()) {
        me::ApplicationFacade::getInstance().sendNotification(name, std::move(body), type);
    }
    // Answers the open query with OK and waits for the call it sends.
    bool confirm(std::size_t calls) {
        // Without an open query there is nothing to press. The false result fails the caller's
        // assertion at once instead of waiting for a call that cannot come. The argument is the
        // total of calls since the server started, not the number of new ones.
        if (!query().isShown()) return false;
        query().press("okBtn");
        return settle(calls);
    }
};

TEST_F(SneakLinkTest, OneMoreSneakCostsItsPriceOnlyOnSuccessAndStopsAtTheCap) {
    std::size_t n = server->calls().size();
    send("SneakSceneCommand", "SneakSceneCommand_BuySneakCount");
    ASSERT_TRUE(query().isShown());
    EXPECT_EQ(query().text(), "是否花费 10 钻石购买1次潜入次数?今日已购买次数0/3");
    ASSERT_TRUE(confirm(++n));
    // The price stays on the client side: the call has no parameters.
    EXPECT_EQ(lastCallOf(6636)["paras"].size(), 0u);
    // 500 less the 10 of the first purchase.
    EXPECT_EQ(user().cash(), 490);
    EXPECT_EQ(proxy()._sneakInfoModel.sneakLimit, 6);

    closePopups();
    user().openid = "refused";
    send("SneakSceneCommand", "SneakSceneCommand_BuySneakCount");
    // The second purchase costs 20, since the accepted first one raised the limit to 6. The
    // refused account still gets the question, as the refusal comes only with the answer.
    EXPECT_EQ(query().text(), "是否花费 20 钻石购买1次潜入次数?今日已购买次数1/3");
    ASSERT_TRUE(confirm(++n));
    EXPECT_EQ(user().cash(), 490) << "a refused purchase takes nothing";
    EXPECT_EQ(proxy()._sneakInfoModel.sneakLimit, 6);

    closePopups();
    // Five free and three bought: the cap is reached, so the command warns before any question or
    // call.
    proxy()._sneakInfoModel.sneakLimit = 8;
    send("SneakSceneCommand", "SneakSceneCommand_BuySneakCount");
    // Time passes so that a late question or call would show up in the checks below.
    advance(1000);
    EXPECT_FALSE(query().isShown());
    ASSERT_TRUE(warning().isShown());
    EXPECT_EQ(warning().text(), "今日已购买次数已达上限！");
    EXPECT_EQ(server->calls().size(), n);
}

TEST_F(SneakLinkTest, UsedUpSneaksOfferThePurchaseInsteadOfAWarning) {
    const double now = user().getNowServerTime();
    // Five robberies stamped just before the server's present time use up the limit of 5.
    for (int i = 0; i < 5; ++i)
        proxy()._sneakInfoModel.roblist.push(
            Value::object({{"oid", "x" + std::to_string(i)}, {"ts", now - 1}}));
    // The check does more than answer false: it opens the purchase question itself.
    EXPECT_FALSE(proxy().checkIsMeetSneakQequirements(Value::object({{"oid", "t"}})));
    EXPECT_FALSE(warning().isShown());
    ASSERT_TRUE(query().isShown()) << "the target list's purchase question";
    EXPECT_EQ(query().text(), "是否花费 10 钻石购买1次潜入次数?今日已购买次数0/3");
}

TEST_F(SneakLinkTest, APaidChangeReplacesTheCandidatesAndTakesItsDiamonds) {
    std::size_t n = server->calls().size();
    send("SneakSceneCommand", "SneakSceneCommand_refresh");
    ASSERT_TRUE(query().isShown());
    EXPECT_EQ(query().text(), "是否要花费20钻石，换一批？");
    // A marker value, set while the question is open, so that a write by the answer would be
    // noticed.
    proxy()._sneakInfoModel.playerlistts = 777;
    ASSERT_TRUE(confirm(++n));
    EXPECT_EQ(user().cash(), 480);
    // The model starts with a new list, so the six candidates come from the server's answer.
    EXPECT_EQ(proxy()._sneakInfoModel.playerlist.size(), 6u);
    EXPECT_EQ(proxy()._sneakInfoModel.playerlistts, 777) << "the free renewal time stays";

    closePopups();
    user().openid = "refused";
    send("SneakSceneCommand", "SneakSceneCommand_refresh");
    ASSERT_TRUE(confirm(++n));
    // The refused change leaves the 480 that the accepted one left.
    EXPECT_EQ(user().cash(), 480);
}

TEST_F(SneakLinkTest, TeamsAreStoredOnlyWhenTheServerTakesThem) {
    struct Case {
        const char* kind;
        std::int64_t cmd;
        const char* account;
        bool stored;
    };
    // Both teams are saved under both accounts. The kind selects the command, 6633 for the defence
    // and 6632 for the attack.
    const Case cases[] = {{"interactDefentTeam", 6633, "player", true},
                          {"interactAttackTeam", 6632, "player", true},
                          {"interactDefentTeam", 6633, "refused", false},
                          {"interactAttackTeam", 6632, "refused", false}};
    std::size_t n = server->calls().size();
    for (const auto& c : cases) {
        closePopups();
        user().openid = c.account;
        auto& m = proxy()._sneakInfoModel;
        // Both teams are emptied before each send, so a 7 in the first place can only come from
        // this save and not from the row before.
        m.guardarmy.assign(9, Value(0));
        m.sneakarmy.assign(9, Value(0));
        const Value team = Json::parse("[7,0,0,0,0,0,0,0,0]");
        send("InteractConfigFightTeamCommand", "InteractConfigFightTeamCommand_close",
             Value::array({Value(c.kind), team}));
        ASSERT_TRUE(settle(++n)) << c.kind << c.account;
        // The team is the call's single parameter, which gives the double brackets. The kind is
        // not sent.
        EXPECT_EQ(Json::stringify(lastCallOf(c.cmd)["paras"]), "[[7,0,0,0,0,0,0,0,0]]") << c.kind;
        const auto& stored = std::string(c.kind) == "interactDefentTeam" ? m.guardarmy : m.sneakarmy;
        EXPECT_EQ(stored.at(0).toInt(), c.stored ? 7 : 0) << c.kind << c.account;
    }
    send("InteractConfigFightTeamCommand", "InteractConfigFightTeamCommand_close",
         Value::array({Value("other"), Value::array()}));
    advance(1000);
    EXPECT_EQ(server->calls().size(), n) << "another kind saves nothing";
}

TEST_F(SneakLinkTest, ASlotUnlockChecksTheLevelAndDiamondsAndCountsOnSuccess) {
    std::size_t n = server->calls().size();
    // The body is the slot number and its condition: level 10 and 50 diamonds, both met by level
    // 16 and 500 diamonds.
    const Value slot2 = Value::array({Value("2"), Json::parse(R"({"lv":10,"c":50})")});
    send("InteractUnlockFightTeamCommand", "InteractUnlockFightTeamCommand_unlock", slot2);
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(lastCallOf(6637)["paras"].size(), 0u) << "the slot number is not sent";
    EXPECT_EQ(user().cash(), 450);
    // The count of teams moves with the accepted answer; the refused repeat below leaves both it
    // and the diamonds.
    EXPECT_EQ(proxy()._sneakInfoModel.armyMaxCount, 2);

    user().openid = "refused";
    send("InteractUnlockFightTeamCommand", "InteractUnlockFightTeamCommand_unlock", slot2);
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(user().cash(), 450);
    EXPECT_EQ(proxy()._sneakInfoModel.armyMaxCount, 2);

    closePopups();
    // The 450 diamonds left would pay the 90, so the level alone stops this unlock, before a call
    // is made.
    send("InteractUnlockFightTeamCommand", "InteractUnlockFightTeamCommand_unlock",
         Value::array({Value("3"), Json::parse(R"({"lv":30,"c":90})")}));
    advance(1000);
    ASSERT_TRUE(warning().isShown());
    EXPECT_EQ(warning().text(), "等级不足，无法进行解锁操作！");
    EXPECT_EQ(server->calls().size(), n);
}

TEST_F(SneakLinkTest, AFightSetsItsModeWithTheCallAndARefusalLeavesTheListOpen) {
    auto& fight = FightProxy::getInstance();
    // A mode that no raid sets, so a change by the command is visible. Nine zeros are a formation
    // without a pet.
    fight._currentMode = FightProxy::onRace;
    fight._fightDragonArr.assign(9, 0);
    const Value target = Value::array({Json::parse(R"({"oid":"victim","name":"x"})")});
    std::size_t n = server->calls().size();
    send("SneakSceneCommand", "SneakSceneCommand_fight", target);
    advance(1000);
    ASSERT_TRUE(warning().isShown());
    EXPECT_EQ(warning().text(), "你还未指派神兽，无法开始战斗！");
    EXPECT_EQ(fight._currentMode, FightProxy::onRace) << "an empty team leaves the mode";
    EXPECT_EQ(server->calls().size(), n);

    closePopups();
    auto pet = std::make_shared<me::model::vo::PetVo>();
    // The index is the number that the first place of the formation holds below, which ties the
    // formation to a pet the player owns.
    pet->index = "1000001";
    pet->id = "3000";
    island->petArr().push_back(pet);
    fight._fightDragonArr = {1000001, 0, 0, 0, 0, 0, 0, 0, 0};
    // The fight is refused on purpose: the mode must already have changed when the call went out,
    // not when it succeeded.
    user().openid = "refused";
    send("SneakSceneCommand", "SneakSceneCommand_fight", target);
    ASSERT_TRUE(settle(++n));
    // Only the victim's oid goes to the server, not the whole target.
    EXPECT_EQ(Json::stringify(lastCallOf(6638)["paras"]), R"(["victim"])");
    EXPECT_EQ(fight._currentMode, FightProxy::onSneak_NormalFight);

    // The result route of a raid fight opens its result over the battle.
    send("FightSceneCommand", "FightSceneCommand_SneakFight",
         Value::array({Json::parse(R"({"result":"1"})")}));
    auto result = me::view::panel::sneakFight::UIPanelSneakFightResult::getInstance();
    ASSERT_TRUE(result->isShown());
    // Result "1" is a win, and exactly one of the two boxes may show.
    EXPECT_TRUE(result->winBox->visible());
    EXPECT_FALSE(result->loseBox->visible());
}

}  // namespace
