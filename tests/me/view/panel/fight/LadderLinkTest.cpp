// The rank ladder, its records, result, rules and honour shop, and the league with its result,
// driven through their commands against the development server on the configuration of the
// account "ranker" (a challenge costs 50 diamonds; the league freezes for 1800 s, refreshes by
// hand every 300 s and reuses its list for 600 s), on a server clock inside the ladder's window.

#include <memory>
#include <string>
#include <vector>

#include "App.h"
#include "me/controller/command/fight/CmdFightScene.h"
#include "me/controller/command/fight/CmdMatchResult.h"
#include "me/controller/command/fight/CmdMatchScene.h"
#include "me/controller/command/fight/CmdRankHonourShop.h"
#include "me/controller/command/fight/CmdRankResult.h"
#include "me/controller/command/fight/CmdRankRule.h"
#include "me/controller/command/fight/CmdRankScene.h"
#include "me/link/ExpandLinkHarness.h"
#include "me/model/proxy/FightProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/DragRank.h"
#include "me/view/panel/fight/match/UIMatchResult.h"
#include "me/view/panel/fight/match/UIMatchScene.h"
#include "me/view/panel/fight/match/UIMatchTipAlert.h"
#include "me/view/panel/fight/rank/UIRankHonourShop.h"
#include "me/view/panel/fight/rank/UIRankRecordAlert.h"
#include "me/view/panel/fight/rank/UIRankResult.h"
#include "me/view/panel/fight/rank/UIRankScene.h"
#include "me/view/panel/fight/rank/UIRankeRule.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/List.h"
#include "support/NotificationRecorder.h"

namespace linktest {
namespace {

using me::model::proxy::FightProxy;
using me::model::proxy::UserProxy;
using me::view::panel::fight::match::UIMatchScene;
using me::view::panel::fight::rank::UIRankHonourShop;
using me::view::panel::fight::rank::UIRankRecordAlert;
using me::view::panel::fight::rank::UIRankScene;

// 2026-12-15 14:00 in UTC+8, and 23:30 of the same day.
constexpr double kOpen = 1797314400, kClosed = 1797314400 + 9.5 * 3600;

// Fixture for the ladder and league tests. Its clock, money and honour are chosen so that the sums
// in the tests come out exactly, and the replies are stamped with the same time, which keeps the
// ladder open until a test moves the clock itself.
class LadderLinkTest : public ExpandLinkHarness {
  protected:
    const char* account() const override { return "ranker"; }
    void SetUp() override {
        ExpandLinkHarness::SetUp();
        auto& f = me::ApplicationFacade::getInstance();
        using namespace me::controller::command::fight;
        f.registerCommand<CmdRankScene>("RankCommand");
        f.registerCommand<CmdRankResult>("RankResultCommand");
        f.registerCommand<CmdRankRule>("RankRuleCommand");
        f.registerCommand<CmdRankHonourShop>("RankHonourShopCommand");
        f.registerCommand<CmdMatchScene>("MatchSceneCommand");
        f.registerCommand<CmdMatchResult>("MatchResultCommand");
        // The replies for the ladder, its records and the league are read from the files made for
        // this account.
        for (const char* code : {"6806", "6807", "6803"})
            shipped(code, "@ranker");
        // The ladder finds the player's own row by this id; the top ten test puts the same id at
        // place 3.
        user().openid = Value("ranker");
        user().setCash(60);
        // 150 honour pays for the shop's entry 7001 at 100 and not for 7002 at 1000.
        user().honour = 150;
        user().setTs(kOpen);
        for (int i = 0; i < 2; ++i) {
            auto p = me::model::proxy::BuildProxy::getInstance().getDragonById(std::to_string(3001 + i));
            // Gives the pets 1000001 and 1000004, of species 3001 and 3002. The league test places
            // the first of them in its team.
            p->index = std::to_string(1000001 + 3 * i);
            island->petArr().push_back(p);
        }
    }
    void TearDown() override {
        auto& f = me::ApplicationFacade::getInstance();
        // Hiding comes before the removal of the commands, as the hide notes are carried out by
        // them.
        for (const auto& [note, type] : std::vector<std::pair<const char*, const char*>>{
                 {"RankCommand", "RankCommand_hide"},
                 {"RankResultCommand", "RankResultCommand_hide"},
                 {"RankRuleCommand", "RankRuleCommand_hide"},
                 {"RankHonourShopCommand", "RankHonourShopCommand_hide"},
                 {"MatchSceneCommand", "MatchSceneCommand_hide"},
                 {"MatchResultCommand", "MatchResultCommand_hide"}})
            f.sendNotification(note, Value::array(), type);
        for (const char* c : {"RankCommand", "RankResultCommand", "RankRuleCommand", "RankHonourShopCommand",
                              "MatchSceneCommand", "MatchResultCommand"})
            f.removeCommand(c);
        // The record alert opens from within the ladder and has no command here to hide it, so it
        // is put away directly.
        if (UIRankRecordAlert::getInstance()->isShown()) UIRankRecordAlert::getInstance()->hide();
        // Tries, freeze and refresh times, the cached league list and the ladder record would
        // otherwise carry over and change what the next opening asks the server.
        auto& fight = FightProxy::getInstance();
        fight._fightDragonArr.clear();
        fight._matchCount = 0;
        fight._matchUnfreezeTs = fight._matchRefreshTs = 0;
        fight.resetLoginState();
        fight._currentMode = FightProxy::onRace;
        UserProxy::getInstance().dragRank.reset();
        UserProxy::getInstance().dragMatch = {};
        closePopups();
        ExpandLinkHarness::TearDown();
    }
    // A shipped fixture answered at the test's server time.
    void shipped(const char* code, const char* account = "") {
        std::ifstream in(std::string(DEVSERVER_FIXTURES_DIR "/") + code + account + ".json",
                         std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        Value reply = platform::data::Json::parse(text.str());
        // The time in the file is replaced because a reply's time can move the player's clock; any
        // other hour might fall outside the ladder's window.
        reply.set("ts", kOpen);
        fixture(code, platform::data::Json::stringify(reply));
    }
    static void send(const char* note, const char* type, const Value& body = Value::array()) {
        me::ApplicationFacade::getInstance().sendNotification(note, body, type);
    }
    std::size_t callsOf(std::int64_t cmd) const {
        std::size_t n = 0;
        for (const auto& c : server->calls())
            n += c["cmd"].toInt() == cmd ? 1 : 0;
        return n;
    }
    // Waits for a further call of the command and for its reply; before is to be read ahead of the
    // action that sends it.
    bool answered(std::int64_t cmd, std::size_t before) {
        return run([&] { return callsOf(cmd) > before && queue().connection().callsInFlight() == 0; }, 200);
    }
    // The popup is a singleton and can keep the text of an earlier warning, so its text counts
    // only while it is up; otherwise the result is empty.
    static std::string warning() {
        auto w = me::view::panel::alert::useAlert::UIWarnMsgPopup::getInstance();
        return w->isShown() ? w->text() : std::string();
    }
    // The same rule for the query with its two buttons: no text unless it is on screen.
    static std::string question() {
        auto q = me::view::panel::alert::useAlert::UIQuerryMsgPopup::getInstance();
        return q->isShown() ? q->text() : std::string();
    }
    // The ladder shown with its first main reply applied.
    UIRankScene& openLadder() {
        const auto before = callsOf(6806);
        send("RankCommand", "RankCommand_show");
        EXPECT_TRUE(answered(6806, before));
        return *UIRankScene::getInstance();
    }
    // A row of a list once its pending drawing is done.
    static std::shared_ptr<osvan::core::components::Box> cellOf(osvan::core::components::List& list,
                                                                int row) {
        // Lists fill their rows when drawn, so after a change of tab the row is asked for only
        // once a drawing has been forced.
        App::render().renderAll();
        return list.getCell(row);
    }
    static std::string label(osvan::core::components::Box& box, const char* name) {
        // A missing label gives a question mark, which fails the comparison with a readable text.
        auto l = std::dynamic_pointer_cast<osvan::core::components::Label>(box.getChildByName(name));
        return l ? l->text() : std::string("?");
    }
};

TEST_F(LadderLinkTest, TheLadderShowsTheStandingAndTheRowsOfEachTab) {
    auto& panel = openLadder();
    ASSERT_TRUE(panel.isShown());
    ASSERT_TRUE(panel.info());
    // Compares the pointers, not the contents: a change made to the user's record has to be seen
    // by the panel as well.
    EXPECT_EQ(panel.info(), UserProxy::getInstance().dragRank) << "one record for both";
    EXPECT_EQ(panel.rankTXT->text(), "8");
    EXPECT_EQ(panel.winRateTXT->text(), "67%");
    EXPECT_EQ(panel.fowardCountTXT->text(), "2/30");
    EXPECT_EQ(panel.backCountTXT->text(), "1/5");
    EXPECT_EQ(panel.cashTXT->text(), "20");
    EXPECT_EQ(panel.shownTab(), 0);
    // The list runs from place 4 to 10 and leaves out 8, the player's own. Row numbers and places
    // therefore differ: row 1 is place 5, row 4 is place 9.
    EXPECT_EQ(panel.shownPlaces(), (std::vector<std::int32_t>{4, 5, 6, 7, 9, 10}));
    // Row 0 is the vacant place 4: a fight button and no visit button.
    auto vacant = cellOf(*panel.playerList, 0);
    ASSERT_TRUE(vacant);
    EXPECT_EQ(label(*vacant, "nameTXT"), "虚位以待");
    EXPECT_FALSE(vacant->getChildByName("visitBtn")->visible());
    EXPECT_TRUE(vacant->getChildByName("fightBtn")->visible());
    panel.press("topTenBtn");
    EXPECT_EQ(panel.shownPlaces().size(), 10u);
    auto first = cellOf(*panel.playerList, 0);
    EXPECT_TRUE(first->getChildByName("topClip")->visible());
    EXPECT_EQ(label(*first, "nameTXT"), "青龙王");
    EXPECT_FALSE(first->getChildByName("fightBtn")->visible()) << "no row of the top ten fights";
    // A name with markup stays text; a head name with a path makes no picture (place 9, row 4).
    panel.press("normalBtn");
    auto nine = cellOf(*panel.playerList, 4);
    ASSERT_GT(panel.playerList->cells().size(), 4u);
    EXPECT_EQ(label(*nine, "nameTXT"), "<b>貔貅</b>");
    // No child at all in the head box, so the unusable picture name was dropped and not replaced
    // by another picture.
    EXPECT_EQ(std::dynamic_pointer_cast<osvan::core::components::Box>(nine->getChildByName("headBox"))
                  ->numChildren(),
              0);
    // The counterpart: place 5 has a usable head name and gets its one picture, so the empty box
    // above is not simply how all rows look.
    auto five = cellOf(*panel.playerList, 1);
    EXPECT_EQ(std::dynamic_pointer_cast<osvan::core::components::Box>(five->getChildByName("headBox"))
                  ->numChildren(),
              1);
    // A refresh ends on the challenge list.
    const auto before = callsOf(6806);
    panel.Refreshpanel();
    ASSERT_TRUE(answered(6806, before));
    EXPECT_EQ(panel.shownTab(), 0);
}

TEST_F(LadderLinkTest, TheOwnRowOfTheTopTenListsNoVisit) {
    // The top list is keyed by place and has no entry for 1, so row 0 is vacant, row 1 is another
    // player and row 2 is the player's own. The list of rivals is left out altogether, which must
    // give an empty tab and no error.
    fixture("6806", R"({"err": 0, "ts": 1797314400, "result": {"ranking": 3, "topList": {
        "2": {"oid": "r2", "name": "白虎", "level": 40, "rankCash": 9}, "3": {"oid": "ranker", "name": "争霸者"}}}})");
    auto& panel = openLadder();
    EXPECT_TRUE(panel.shownPlaces().empty()) << "no seekList";
    panel.press("topTenBtn");
    EXPECT_TRUE(cellOf(*panel.playerList, 1)->getChildByName("visitBtn")->visible());
    EXPECT_FALSE(cellOf(*panel.playerList, 2)->getChildByName("visitBtn")->visible());
    EXPECT_EQ(label(*cellOf(*panel.playerList, 0), "nameTXT"), "虚位以待");
    EXPECT_FALSE(cellOf(*panel.playerList, 0)->getChildByName("visitBtn")->visible());
}

TEST_F(LadderLinkTest, EachChallengeAnswerPaysAndCountsWhateverItsOption) {
    // The scene command is not registered by this fixture, so the note for the battle is recorded
    // and no battle runs over the rest of the test.
    testsupport::NotificationRecorder battles{{"FightSceneCommand"}};
    // Enough for three challenges exactly. One costs 50; the ladder's own 20 diamonds go first and
    // the account adds 30, so the cash goes 90, 60, 30, 0. The ladder's 20 are there again in each
    // round because the reopening applies the main reply anew.
    user().setCash(90);
    // The answer is picked by the call's first argument, the rival's id, so one setting serves all
    // three outcomes.
    fixture("6805", R"({"err": 0, "ts": 1797314400, "result": {}, "byFirstArgument": {
        "r1005": {"err": 0, "result": {"option": 0, "fightLogic": {"result": "1", "honour": 12}}},
        "r1006": {"err": 0, "result": {"option": -1}}, "r1009": {"err": 0, "result": {"option": 1}}}})");
    // One outcome per row; counted is the running total of challenges, not that of the round. The
    // battle comes last, because the size checked in the earlier rounds has to be 0.
    const struct {
        const char* what;
        int row;
        const char* oid;
        int place, cashAfter, counted;
        bool battle, refreshed;
    } cases[] = {
        {"the ladder moved: paid, counted, refreshed after the warning", 2, "r1006", 6, 60, 1, false, true},
        {"no battle to show: paid, counted, refreshed", 4, "r1009", 9, 30, 2, false, true},
        {"a battle: paid, counted, the replay shown", 1, "r1005", 5, 0, 3, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& panel = openLadder();
        // Makes sure that the row still stands for the intended place before it is pressed, as the
        // two numbers are not the same.
        ASSERT_EQ(panel.shownPlaces()[static_cast<std::size_t>(c.row)], c.place);
        panel.pressRow(c.row, "fightBtn");
        ASSERT_EQ(question(), "排行榜的钻石余额不足，本次报名需要从主账户补充30个钻石，确定要进行战斗么？");
        // Both counts are read before the OK, as the challenge's answer may set off the refresh on
        // its own before the next line runs.
        const auto before = callsOf(6805), mains = callsOf(6806);
        me::view::panel::alert::useAlert::UIQuerryMsgPopup::getInstance()->press("okBtn");
        ASSERT_TRUE(answered(6805, before));
        EXPECT_EQ(paras(lastCallOf(6805)),
                  std::string("[\"") + c.oid + "\"," + std::to_string(c.place) + "]");
        if (c.place == 6) {
            // When the ladder has moved, the refresh waits for the warning's button, so the button
            // is pressed before the refresh is looked for.
            EXPECT_EQ(warning(), me::controller::command::fight::CmdRankScene::kMoved);
            me::view::panel::alert::useAlert::UIWarnMsgPopup::getInstance()->pressOk();
        }
        if (c.refreshed) {
            EXPECT_TRUE(answered(6806, mains));
        }
        // Paid in all three rounds, also where no battle came of it; only a refusal by the server
        // would be another matter, and none is set here.
        EXPECT_EQ(user().cash(), c.cashAfter);
        EXPECT_EQ(user().challengCountAdd, c.counted);
        EXPECT_EQ(battles.seen.size(), c.battle ? 1u : 0u);
        EXPECT_EQ(panel.isShown(), !c.battle);
    }
    EXPECT_EQ(battles.seen[0].type, "FightSceneCommand_show");
    EXPECT_EQ(FightProxy::getInstance()._currentMode, FightProxy::onRank);
}

TEST_F(LadderLinkTest, OutsideTheWindowTheLadderWarnsAndClosesWithTheIslandTrack) {
    auto& panel = openLadder();
    // 23:30 on the player's clock: its server time moves with the device's.
    wallMs += static_cast<std::int64_t>((kClosed - kOpen) * 1000);
    const auto before = callsOf(6806);
    panel.Refreshpanel();
    // Gives a call that should not be sent the time to show itself before the count is compared.
    run([] { return false; }, 3);
    EXPECT_EQ(callsOf(6806), before) << "no call outside the window";
    EXPECT_EQ(warning(), me::controller::command::fight::CmdRankScene::kNotOpen);
    me::view::panel::alert::useAlert::UIWarnMsgPopup::getInstance()->pressOk();
    // It is the warning's button that closes the ladder, so the player has read the reason by
    // then.
    EXPECT_FALSE(panel.isShown());
}

TEST_F(LadderLinkTest, ANewPlayerAfterTheTwentiethIsToldAndTheLadderCloses) {
    fixture("6806", R"({"err": 0, "ts": 1797314400, "result": {"isNewRankUser": 1}})");
    auto& panel = openLadder();
    EXPECT_EQ(warning(), UIRankScene::kNewUser);
    // The reply carries no standing, so no record may be made of it; an empty one would look like
    // a real place on the ladder.
    EXPECT_FALSE(UserProxy::getInstance().dragRank);
    me::view::panel::alert::useAlert::UIWarnMsgPopup::getInstance()->pressOk();
    EXPECT_FALSE(panel.isShown());
}

TEST_F(LadderLinkTest, TheRecordsOpenNewestFirstAndTheRulesOverTheLadder) {
    auto& panel = openLadder();
    const auto before = callsOf(6807);
    // The button is named through the panel's own constant, so the test follows a change of that
    // name.
    panel.press(UIRankScene::nameOfRecordBtn);
    ASSERT_TRUE(answered(6807, before));
    auto alert = UIRankRecordAlert::getInstance();
    ASSERT_TRUE(alert->isShown());
    ASSERT_EQ(alert->records().size(), 8u);
    // The reply lists the records in the order they happened, and the alert turns them round, so
    // the last of the eight stands in row 0.
    EXPECT_EQ(alert->records()[0]["paName"].toString(), "重明") << "the reply's last record first";
    auto row = cellOf(*alert->recordList, 0);
    // The sentence is put together from the record's values: the rival's name, the places 12 and
    // 8, and the 30 diamonds won.
    EXPECT_EQ(label(*row, "contentTXT"),
              "你主动挑战[重明],把他打得落花流水！你从第12名上升到第8名！ 你获得了30个钻石！");
    alert->hide();
    panel.press("ruleBtn");
    EXPECT_TRUE(me::view::panel::fight::rank::UIRankeRule::getInstance()->isShown());
    EXPECT_TRUE(panel.isShown());
    // The rules have a close type of their own beside the hide type that TearDown sends.
    send("RankRuleCommand", "RankRuleCommand_close");
    EXPECT_FALSE(me::view::panel::fight::rank::UIRankeRule::getInstance()->isShown());
}

TEST_F(LadderLinkTest, TheResultReturnsToTheLadderAndShowsTheHonour) {
    using me::view::panel::fight::rank::UIRankResult;
    // The result comes as the text 0, not as a number, and stands for a loss. The honour is given
    // without a sign: 12 in the note becomes -12 on the panel because the fight was lost.
    send("RankResultCommand", "RankResultCommand_show",
         platform::data::Json::parse(R"([{"result": "0", "honour": 12}])"));
    auto result = UIRankResult::getInstance();
    ASSERT_TRUE(result->isShown());
    EXPECT_FALSE(result->winBox->visible());
    EXPECT_EQ(result->txtHonour->text(), "-12");
    const auto before = callsOf(6806);
    // The return does two things: it hides the result and opens the ladder again with a new main
    // call, so the places shown are those after the fight.
    send("RankResultCommand", "RankResultCommand_return");
    EXPECT_FALSE(result->isShown());
    EXPECT_TRUE(answered(6806, before));
    EXPECT_TRUE(UIRankScene::getInstance()->isShown());
}

TEST_F(LadderLinkTest, TheHonourShopTakesHonourOnlyWhenTheServerSells) {
    auto& panel = openLadder();
    panel.press(UIRankScene::nameOfStoreBtn);
    auto shop = UIRankHonourShop::getInstance();
    ASSERT_TRUE(shop->isShown());
    std::vector<std::string> ids;
    for (const auto& e : shop->rows())
        ids.push_back(e->id);
    // The shelf is sorted by show index and not by id, which is why row 1 is 7001 and row 2 is
    // 7002 in the purchases below.
    EXPECT_EQ(ids, (std::vector<std::string>{"7003", "7001", "7002", "7000"}))
        << "by show index, on the shelf";
    EXPECT_EQ(shop->honourTXT->text(), "150");
    const int gold = user().gold();
    // The refusal comes first, so honour and gold are still at their starting values when it is
    // checked; the sale then takes 100 honour, 150 to 50, and adds 20000 gold.
    for (bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused" : "sold");
        fixture("6505", refused ? R"({"err": 503, "result": null})" : R"({"err": 0, "result": {}})");
        const auto before = callsOf(6505);
        shop->pressBuy(1);
        ASSERT_TRUE(answered(6505, before));
        EXPECT_EQ(paras(lastCallOf(6505)), R"(["7001"])");
        EXPECT_EQ(user().honour, refused ? 150 : 50);
        EXPECT_EQ(user().gold(), refused ? gold : gold + 20000);
        EXPECT_EQ(shop->honourTXT->text(), refused ? "150" : "50");
        closePopups();
    }
    // 7002 costs 1000: no call.
    const auto before = callsOf(6505);
    // Row 2 costs 1000 and 50 honour is left, so the shop itself stops the purchase before the
    // server is asked.
    shop->pressBuy(2);
    run([] { return false; }, 5);
    EXPECT_EQ(callsOf(6505), before);
    EXPECT_EQ(user().honour, 50);
}

TEST_F(LadderLinkTest, TheLeagueUsesItsCacheAndAFightTakesItsTryBeforeTheCall) {
    testsupport::NotificationRecorder battles{{"FightSceneCommand"}};
    auto& fight = FightProxy::getInstance();
    // One try left, so that the fight below uses up the last one and thereby starts the freeze.
    fight._matchCount = 1;
    fight._fightDragonArr = {1000001, 0, 0};
    auto screen = UIMatchScene::getInstance();
    auto before = callsOf(6803);
    send("MatchSceneCommand", "MatchSceneCommand_show");
    ASSERT_TRUE(answered(6803, before));
    // With no list in the cache the opening asks with 3; the next test sees 2 for the refresh by
    // hand and 1 for a cleared stage.
    EXPECT_EQ(paras(lastCallOf(6803)), "[3]");
    ASSERT_TRUE(screen->isShown());
    EXPECT_EQ(screen->knockedOut(), 1);
    EXPECT_EQ(screen->ProgressMC->label(), "1/7");
    EXPECT_EQ(screen->numTXT->text(), "1");
    // Ranker's rivals: a name with markup stays text; a null picture and one with a path make
    // no picture (boxes 3 and 5).
    EXPECT_EQ(label(*screen->rivalBox(4), "itemName"), "<i>火狐</i>");
    for (const auto& [box, pictures] : std::vector<std::pair<int, int>>{{2, 1}, {3, 0}, {5, 0}})
        EXPECT_EQ(std::dynamic_pointer_cast<osvan::core::components::Box>(
                      screen->rivalBox(box)->getChildByName("headBox"))
                      ->numChildren(),
                  pictures)
            << "box " << box;
    // The last try goes, the freeze starts and the screen hides before the call; a refused call
    // gives nothing back, shows no battle and leaves the rival standing.
    for (bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused" : "won");
        // Tries and freeze are set back by hand in each round, because the refused call returns
        // neither.
        fight._matchCount = 1;
        fight._matchUnfreezeTs = 0;
        fixture("6802", refused ? R"({"err": 503, "result": null})"
                                : R"({"err": 0, "result": {"fightLogic": {"result": "1"}}})");
        before = callsOf(6802);
        const auto seen = battles.seen.size();
        send("MatchSceneCommand", "MatchSceneCommand_fight", Value::array({2}));
        // Checked straight after the note, with nothing run in between, so the try is gone before
        // any reply can be there. For the same reason the freeze below can be compared exactly.
        EXPECT_EQ(fight._matchCount, 0);
        EXPECT_EQ(fight.matchUnfreezeTs(user().getNowServerTime()),
                  me::model::proxy::GameProxy::getInstance().params().Match_Freeze_Time);
        EXPECT_FALSE(screen->isShown());
        ASSERT_TRUE(answered(6802, before));
        EXPECT_EQ(paras(lastCallOf(6802)), "[[1000001,0,0],2]");
        EXPECT_EQ(fight._matchCount, 0);
        // Rivals are numbered from 1 and the list from 0, so rival 2 is entry 1. Its mark is set
        // only when the server has answered with a win.
        EXPECT_EQ(fight._talluList[1]["ko"].toBoolean(), !refused);
        EXPECT_EQ(battles.seen.size() - seen, refused ? 0u : 1u);
        closePopups();
    }
    // Within the auto time the opening shows the cache, with the new mark and the freeze.
    before = callsOf(6803);
    send("MatchSceneCommand", "MatchSceneCommand_show");
    // With no call to wait for, the loop watches the screen itself. The count reaches 2 with the
    // rival who was out from the start and the one just beaten.
    run([&] { return screen->knockedOut() == 2; }, 50);
    EXPECT_EQ(callsOf(6803), before);
    EXPECT_EQ(screen->knockedOut(), 2);
    // The freeze counts from the fight, less what the call and the reopening took.
    const std::string left = screen->timeTf_leftCount->text();
    ASSERT_EQ(left.size(), 8u) << left;
    // Turns the eight characters of hours, minutes and seconds into seconds: 00:29:58 gives 0 +
    // 1740 + 58 = 1798.
    const int seconds = std::stoi(left.substr(0, 2)) * 3600 + std::stoi(left.substr(3, 2)) * 60 +
                        std::stoi(left.substr(6, 2));
    const int freeze = me::model::proxy::GameProxy::getInstance().params().Match_Freeze_Time;
    // With a freeze of 1800 the clock has to stand between 1741 and 1800. The margin of 60 covers
    // the time the test itself took, and the upper bound shows that the reopening did not lengthen
    // the freeze.
    EXPECT_LE(seconds, freeze);
    EXPECT_GT(seconds, freeze - 60);
    screen->press("mc3");
    auto tip = me::view::panel::fight::match::UIMatchTipAlert::getInstance();
    ASSERT_TRUE(tip->isShown());
    EXPECT_TRUE(tip->fightBtn->disabled()) << "frozen";
    screen->press("");
    EXPECT_FALSE(tip->isShown());
    EXPECT_EQ(screen->selected(), 0);
}

TEST_F(LadderLinkTest, TheLeagueRefreshesByHandAndPaysAClearedStageWhenItsMessageIsClosed) {
    auto& fight = FightProxy::getInstance();
    fight._matchCount = 2;
    auto screen = UIMatchScene::getInstance();
    auto before = callsOf(6803);
    send("MatchSceneCommand", "MatchSceneCommand_show");
    ASSERT_TRUE(answered(6803, before));
    // The opening has used the good reply; from here the same command is refused until the file's
    // reply is set again.
    fixture("6803", R"({"err": 503, "result": null})");
    before = callsOf(6803);
    screen->press("refreshButton");
    // Disabled while the call is out, so a second press cannot send another one.
    EXPECT_TRUE(screen->refreshButton->disabled());
    ASSERT_TRUE(answered(6803, before));
    EXPECT_FALSE(screen->refreshButton->disabled()) << "a refused refresh gives the button back";
    closePopups();
    shipped("6803", "@ranker");
    before = callsOf(6803);
    screen->press("refreshButton");
    ASSERT_TRUE(answered(6803, before));
    EXPECT_EQ(paras(lastCallOf(6803)), "[2]");
    // After a refresh that worked, the button gives way to the countdown, which starts at the 300
    // seconds between two refreshes by hand: 00:05:00.
    EXPECT_FALSE(screen->refreshButton->visible());
    EXPECT_EQ(screen->refreshTimeTXT->text(), "00:05:00");
    // Seven knocked out: the stage clear is asked for; its message's button pays it, moves to
    // the next stage and shows the new list.
    for (auto& r : fight._talluList.asArray())
        r.set("ko", true);
    UserProxy::getInstance().dragMatch.pvpLevel = 3;
    before = callsOf(6803);
    // Showing a list with seven knocked out is what asks for the stage clear; no press is needed
    // for it.
    screen->showList(fight._talluList);
    ASSERT_TRUE(answered(6803, before));
    EXPECT_EQ(paras(lastCallOf(6803)), "[1]");
    EXPECT_EQ(warning(), me::controller::command::fight::CmdMatchScene::kCleared);
    EXPECT_EQ(user().cash(), 60) << "nothing before the button";
    EXPECT_EQ(UserProxy::getInstance().dragMatch.pvpLevel, 3);
    // The reward and the next stage are applied by the button, not by the reply: cash goes from 60
    // to 160 and the level from 3 to 4, both unchanged until now.
    me::view::panel::alert::useAlert::UIWarnMsgPopup::getInstance()->pressOk();
    EXPECT_EQ(user().cash(), 160);
    EXPECT_EQ(UserProxy::getInstance().dragMatch.pvpLevel, 4);
    EXPECT_EQ(screen->knockedOut(), 0);
}

TEST_F(LadderLinkTest, ALeagueBattleEndsOnItsResultWhoseReturnReopensTheLeague) {
    using me::view::panel::fight::match::UIMatchResult;
    auto& f = me::ApplicationFacade::getInstance();
    // Here the scene command itself is under test, so it is registered for real, and taken out
    // again at the end because TearDown does not know it.
    f.registerCommand<me::controller::command::fight::CmdFightScene>("FightSceneCommand");
    // Set by hand because no battle was started that would have put the league mode in place.
    FightProxy::getInstance()._currentMode = FightProxy::onMatch;
    send("FightSceneCommand", "FightSceneCommand_MatchResult",
         platform::data::Json::parse(R"([{"result": 1}])"));
    auto result = UIMatchResult::getInstance();
    ASSERT_TRUE(result->isShown());
    EXPECT_TRUE(result->winBox->visible());
    const auto before = callsOf(6803);
    // As with the ladder's result, the return opens the league anew. The cache is empty in this
    // test, so the reopening has to ask the server for its list.
    send("MatchResultCommand", "MatchResultCommand_return");
    EXPECT_FALSE(result->isShown());
    EXPECT_TRUE(answered(6803, before));
    EXPECT_TRUE(UIMatchScene::getInstance()->isShown());
    f.removeCommand("FightSceneCommand");
}

}  // namespace
}  // namespace linktest
