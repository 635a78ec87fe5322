// The king tournament's screens driven through their commands against the development server,
// with the shipped replies of the accounts "kingfan" and "kingenrolled" and the refusals
// ("refused": err 503): the main screen with its super-king reward, sign-up, the finished results
// with a replay, the kings list, the bracket of a day and the super king screen.

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "App.h"
#include "me/controller/command/kingFight/CmdGraphicalKingFightResult.h"
#include "me/controller/command/kingFight/CmdKingFightMain.h"
#include "me/controller/command/kingFight/CmdKingFightRecord.h"
#include "me/controller/command/kingFight/CmdKingFightResult.h"
#include "me/controller/command/kingFight/CmdKingFightSign.h"
#include "me/controller/command/kingFight/superking/CmdSuperKingFightMain.h"
#include "me/link/ExpandLinkHarness.h"
#include "me/model/proxy/FightProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/kingFight/UIPanelGraphicalFightResult.h"
#include "me/view/panel/kingFight/UIPanelKingFightRecord.h"
#include "me/view/panel/kingFight/UIPanelKingFightResult.h"
#include "me/view/panel/kingFight/UIPanelKingFightSign.h"
#include "me/view/panel/kingFight/UIPanelNewKingFightMain.h"
#include "me/view/panel/kingFight/superking/UIPanelNewSuperKingMain.h"
#include "osvan/core/components/Label.h"
#include "support/NotificationRecorder.h"

namespace linktest {
namespace {

using me::model::proxy::FightProxy;
using me::model::proxy::UserProxy;
using me::view::panel::alert::useAlert::UIWarnMsgPopup;
using me::view::panel::kingFight::UIPanelGraphicalFightResult;
using me::view::panel::kingFight::UIPanelKingFightRecord;
using me::view::panel::kingFight::UIPanelKingFightResult;
using me::view::panel::kingFight::UIPanelKingFightSign;
using me::view::panel::kingFight::UIPanelNewKingFightMain;
using me::view::panel::kingFight::superking::UIPanelNewSuperKingMain;

// Monday 2026-12-28 10:00 and Saturday 2026-12-26 18:59:58 in UTC+8.
constexpr double kMonday = 1798423200, kSaturdayBeforeSeven = 1798282798;

// Each test sends a notification as the game would, waits with answered() until the development
// server has replied, and then reads the screen. The screens, the proxies and the facade are
// singletons that outlive a test, so whatever SetUp or a test changes in them has to be undone in
// TearDown. Replies are chosen by command code: shipped() puts a reply in place for a code, and a
// later call for the same code replaces it.
class KingLinkTest : public ExpandLinkHarness {
  protected:
    // The base goes first, because user() and fixture() used below come from it. The Monday time
    // lies outside the live time, so the results screen asks for the finished table, 6817. The 10
    // in cash is the base of the sums the tests expect, such as 60 and 110. Codes 6821 and 6823
    // get no reply here; the tests that need them ship their own.
    void SetUp() override {
        ExpandLinkHarness::SetUp();
        auto& f = me::ApplicationFacade::getInstance();
        using namespace me::controller::command::kingFight;
        f.registerCommand<CmdKingFightMain>("KingFightCommand_Main");
        f.registerCommand<CmdKingFightSign>("KingFightCommand_Sign");
        f.registerCommand<CmdKingFightResult>("KingFightCommand_QueryFightResult");
        f.registerCommand<CmdKingFightRecord>("KingFightCommand_Record");
        f.registerCommand<CmdGraphicalKingFightResult>("GraphicalKingFightResultCommand");
        f.registerCommand<superking::CmdSuperKingFightMain>("SuperKingFightMainCommand");
        for (const char* code : {"6816", "6815", "6818", "6819", "6820", "6822", "6825"})
            shipped(code);
        shipped("6817", "@kingfan");  // a bracket it fought in
        // The same account as the shipped 6817 reply, so that the bracket's own matches are this
        // player's.
        user().openid = Value("kingfan");
        user().setCash(10);
        user().setTs(kMonday);
    }
    void TearDown() override {
        auto& f = me::ApplicationFacade::getInstance();
        // Hiding goes through the commands, so it must come before removeCommand below; once a
        // command is removed, its hide note would reach nobody and the screen would stay open for
        // the next test.
        for (const auto& [note, type] : std::vector<std::pair<const char*, const char*>>{
                 {"KingFightCommand_Main", "MainKingFightCommand_hide"},
                 {"KingFightCommand_QueryFightResult", "ResultKingFightCommand_hide"},
                 {"KingFightCommand_Record", "RecordKingFightCommand_hide"},
                 {"GraphicalKingFightResultCommand", "GraphicalKingFightResultCommand_hide"},
                 {"SuperKingFightMainCommand", "SuperKingFightMainCommand_hide"}})
            f.sendNotification(note, Value::array(), type);
        // The sign-up screen is hidden directly instead of by a note, and only if it is open.
        auto sign = UIPanelKingFightSign::getInstance();
        if (sign->isShown()) sign->hide();
        for (const char* c :
             {"KingFightCommand_Main", "KingFightCommand_Sign", "KingFightCommand_QueryFightResult",
              "KingFightCommand_Record", "GraphicalKingFightResultCommand", "SuperKingFightMainCommand"})
            f.removeCommand(c);
        // Tapping a replay leaves the mode on onWatchKingFight, and the main screen test fills
        // CurrentKings. Both live in singletons and would carry over.
        FightProxy::getInstance()._currentMode = FightProxy::onRace;
        UserProxy::getInstance().CurrentKings = Value::object();
        closePopups();
        ExpandLinkHarness::TearDown();
    }
    // A shipped reply (of an account, "@name") answered at the test's server time.
    void shipped(const char* code, const char* account = "", double ts = kMonday) {
        std::ifstream in(std::string(DEVSERVER_FIXTURES_DIR "/") + code + account + ".json",
                         std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        Value reply = platform::data::Json::parse(text.str());
        // The stored time is replaced so that the reply agrees with the player's clock. Rules that
        // depend on the weekday or the hour would otherwise follow the moment held in the file.
        // The fixture is stored under the bare code, whatever the account.
        reply.set("ts", ts);
        fixture(code, platform::data::Json::stringify(reply));
    }
    // Mind the order: here the type comes before the body, while sendNotification takes the body
    // second and the type last.
    static void send(const char* note, const char* type, const Value& body = Value::array()) {
        me::ApplicationFacade::getInstance().sendNotification(note, body, type);
    }
    // Counts over the whole life of the server, refused calls included. Tests therefore take the
    // number before an action and compare with it afterwards, instead of expecting a fixed total.
    std::size_t callsOf(std::int64_t cmd) const {
        std::size_t n = 0;
        for (const auto& c : server->calls())
            n += c["cmd"].toInt() == cmd ? 1 : 0;
        return n;
    }
    // The game clock moves on only while nothing is in flight: a server slowed by a loaded machine
    // gets real time to answer instead of the call's time-out coming first.
    bool answered(std::int64_t cmd, std::size_t before) {
        // Both halves are needed. The server lists a call as soon as it arrives, while its reply
        // may still be under way; no call in flight means that the client has finished with it
        // too.
        const auto done = [&] { return callsOf(cmd) > before && queue().connection().callsInFlight() == 0; };
        // The bound keeps a missing call from hanging the run. With nothing in flight each round
        // moves the game clock by 100 ms, so up to 100 seconds can pass, enough to reach a refresh
        // that is due after thirty.
        for (int i = 0; i < 1000; ++i) {
            if (done()) return true;
            if (queue().connection().callsInFlight() > 0)
                net->wait(10);
            else
                advance(100);
            net->update();
        }
        return done();
    }
    // A hidden popup counts as no text, so a message left from an earlier warning is not taken for
    // a new one.
    static std::string warning() {
        auto w = UIWarnMsgPopup::getInstance();
        return w->isShown() ? w->text() : std::string();
    }
    // A missing box, a missing child and a child that is no Label all give "?", which can't be
    // mistaken for a label that is present but empty.
    static std::string text(const std::shared_ptr<osvan::core::components::Box>& box, const char* name) {
        auto l = box ? std::dynamic_pointer_cast<osvan::core::components::Label>(box->getChildByName(name))
                     : nullptr;
        return l ? l->text() : std::string("?");
    }
    // The count is taken before the note is sent, since the call may go out during the send
    // itself. EXPECT is used because gtest's ASSERT macros need a function that returns void, and
    // this one returns the screen.
    UIPanelNewKingFightMain& openMain() {
        const auto before = callsOf(6816);
        send("KingFightCommand_Main", "MainKingFightCommand_show");
        EXPECT_TRUE(answered(6816, before));
        return *UIPanelNewKingFightMain::getInstance();
    }
};

TEST_F(KingLinkTest, TheMainScreenFillsItsBoxesAndPaysTheSuperKingRewardOnce) {
    // Set before the screen opens, as the last king's box is filled from it. The current
    // tournament is 1, so the last one is 10, the ring's other end, whose king stands under "*".
    UserProxy::getInstance().CurrentKings =
        platform::data::Json::parse(R"({"*": {"oid": "x", "name": "至尊者"}})");
    auto& main = openMain();
    ASSERT_TRUE(main.isShown());
    EXPECT_EQ(main.curKingTypeId(), 1);
    EXPECT_EQ(text(main.lastBox, "elementTXT"), "至尊神王");
    EXPECT_EQ(text(main.lastBox, "kingNameTXT"), "1区：至尊者");
    EXPECT_EQ(text(main.currentBox, "elementTXT"), "金系神王争霸赛");
    // On Monday the box of the next tournament is hidden and the super king's box is shown; on
    // Saturday it is the other way round, as the countdown test checks.
    EXPECT_FALSE(main.nextBox->visible()) << "Monday";
    ASSERT_TRUE(main.superBox->visible());
    EXPECT_EQ(text(main.superBox, "kingNameTXT"), "3区：远方神王");
    EXPECT_FALSE(main.counting());
    const auto before = callsOf(6819);
    main.runCallbackWith("superKingFight_getRewards_btn", Value::array());
    ASSERT_TRUE(answered(6819, before));
    // The 10 from SetUp plus the reward of 100.
    EXPECT_EQ(user().cash(), 110);
    EXPECT_EQ(warning(), "超级神王第一名，在本服诞生！恭喜你获得100钻石奖励！");
    // Counted before OK is pressed, because the press itself sends the new request for the main
    // information.
    const auto mains = callsOf(6816);
    UIWarnMsgPopup::getInstance()->pressOk();
    EXPECT_TRUE(answered(6816, mains)) << "the OK asks again";
}

TEST_F(KingLinkTest, ARefusedMainInformationHidesTheScreenAndARefusedRewardPaysNothing) {
    // Replaces the reply that SetUp shipped for this code, so it must come before the note is
    // sent.
    shipped("6816", "@refused");
    const auto before = callsOf(6816);
    send("KingFightCommand_Main", "MainKingFightCommand_show");
    ASSERT_TRUE(answered(6816, before));
    // The hiding may follow a little after the call has been answered, so the loop gives it time;
    // the check after it decides the test.
    run([] { return !UIPanelNewKingFightMain::getInstance()->isShown(); }, 50);
    EXPECT_FALSE(UIPanelNewKingFightMain::getInstance()->isShown());
    closePopups();
    // The main screen needs its good reply again before it can be opened, so that only the reward
    // call is refused this time.
    shipped("6816");
    shipped("6819", "@refused");
    auto& main = openMain();
    const auto rewards = callsOf(6819);
    main.runCallbackWith("superKingFight_getRewards_btn", Value::array());
    ASSERT_TRUE(answered(6819, rewards));
    EXPECT_EQ(user().cash(), 10);
}

TEST_F(KingLinkTest, TheSaturdayCountdownStopsWhenTheScreenHides) {
    // The server clock is taken once per login: a fresh player for the Saturday.
    user() = me::model::vo::Player();
    user().openid = Value("kingfan");
    // Three seconds before 18:59:58 is 18:59:55, five seconds short of the end of sign-up. The
    // reply for 6816 gets the same time, so that the player's clock and the server's agree.
    user().setTs(kSaturdayBeforeSeven - 3);
    shipped("6816", "", kSaturdayBeforeSeven - 3);
    auto& main = openMain();
    ASSERT_TRUE(main.counting());
    // A few seconds to 19:00, counted down a tick at a time.
    ASSERT_GE(main.remainTs(), 2);
    // At most five seconds can be left, and some may have gone while answered() moved the game
    // clock. The lower bound of 2 makes sure that the loop below ticks at least once.
    ASSERT_LE(main.remainTs(), 5);
    EXPECT_TRUE(main.nextBox->visible());
    EXPECT_FALSE(main.superBox->visible());
    // Stops at 1 and not at 0, so that the end has not been reached when the screen is hidden. The
    // three seconds advanced later then carry the clock past it.
    while (main.remainTs() > 1)
        main.tick();
    EXPECT_EQ(main.remainTs(), 1);
    EXPECT_EQ(text(std::dynamic_pointer_cast<osvan::core::components::Box>(
                       main.currentBox->getChildByName("stageBox")),
                   "timeTXT"),
              "剩余：00:00:01");
    send("KingFightCommand_Main", "MainKingFightCommand_hide");
    EXPECT_FALSE(main.counting());
    const auto before = callsOf(6816);
    advance(3000);
    EXPECT_EQ(callsOf(6816), before) << "an end reached on a hidden screen asks nothing";
}

TEST_F(KingLinkTest, SignUpPaysItsFirstRewardOnceAndARefusalChangesNothing) {
    // Cash starts at 10 in each case: a first sign-up adds 50 and makes 60, while an account
    // already enrolled and a refusal both leave 10.
    const struct {
        const char* account;
        std::int32_t cashAfter;
        bool warned;
    } cases[] = {{"", 60, true}, {"@kingenrolled", 10, false}, {"@refused", 10, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.account);
        user().setCash(10);
        shipped("6815", c.account);
        const auto before = callsOf(6815);
        send("KingFightCommand_Sign", "SignKingFightCommand_sign",
             Value::array({Value::array({1000001, 0, 0})}));
        ASSERT_TRUE(answered(6815, before));
        // The body goes to the server unchanged, a list holding the one list of three numbers.
        EXPECT_EQ(paras(server->calls().back()), "[[1000001,0,0]]");
        EXPECT_EQ(user().cash(), c.cashAfter);
        // The whole text is compared, so any other message, or none, counts as not rewarded. The
        // popup is closed at the end of each round, or the next case would read this one's text.
        const bool rewarded = warning() == "恭喜您报名成功,并获得50钻首次报名成功奖励！";
        EXPECT_EQ(rewarded, c.warned);
        closePopups();
    }
}

TEST_F(KingLinkTest, TheFinishedResultsListTheRoundsAndAReplayLeavesTheListAsItWas) {
    // Created before the tap so that it catches the note that starts the battle.
    testsupport::NotificationRecorder battles{{"FightSceneCommand"}};
    const auto before = callsOf(6817);
    send("KingFightCommand_QueryFightResult", "ResultKingFightCommand_show");
    ASSERT_TRUE(answered(6817, before));
    auto panel = UIPanelKingFightResult::getInstance();
    ASSERT_TRUE(panel->isShown());
    // A copy, since auto drops a reference. It is compared with the panel's list after the replay
    // and so must not change along with it.
    const auto rows = panel->rows();
    // Guards the indexes below. Row 0 is the title of the final's round, so row 1 is the first
    // that holds a match and can be tapped for a replay.
    ASSERT_GT(rows.size(), 3u);
    EXPECT_EQ(UIPanelKingFightResult::showFightInfo(rows[0]), "决赛：");
    EXPECT_EQ(UIPanelKingFightResult::showFightInfo(rows.back()),
              "【选手8】 对战 【神王迷】，神王迷获胜！(点击查看战斗视频)");
    panel->tapRow(1);
    ASSERT_EQ(battles.seen.size(), 1u);
    EXPECT_EQ(battles.seen[0].type, "FightSceneCommand_show");
    EXPECT_EQ(FightProxy::getInstance()._currentMode, FightProxy::onWatchKingFight);
    EXPECT_TRUE(panel->isShown());
    EXPECT_EQ(panel->rows().size(), rows.size());
    EXPECT_FALSE(panel->refreshing()) << "not live time";
    shipped("6817", "@refused");
    send("KingFightCommand_QueryFightResult", "ResultKingFightCommand_show");
    // The first opening already raised the count to before + 1, so the wait has to be for a second
    // call beyond that.
    EXPECT_TRUE(answered(6817, before + 1));
    EXPECT_TRUE(panel->rows().empty()) << "a refused table shows nothing old";
}

TEST_F(KingLinkTest, TheLiveListRefreshesUntilTheFinalAndNotOnceHidden) {
    // Saturday 2026-12-26 20:03:25 in UTC+8, the account "kinglive"'s server time.
    constexpr double kLive = 1798286605;
    // A fresh player, since the server's clock is taken once per login and the old one would still
    // be on Monday. Both the player and the reply for 6823 are set to the live time.
    user() = me::model::vo::Player();
    user().openid = Value("kingfan");
    user().setTs(kLive);
    shipped("6823", "", kLive);
    auto panel = UIPanelKingFightResult::getInstance();
    const auto finished = callsOf(6817);
    auto before = callsOf(6823);
    send("KingFightCommand_QueryFightResult", "ResultKingFightCommand_show");
    ASSERT_TRUE(answered(6823, before));
    // Entering at live time: the fights of the last minutes (37 to 42), and the refresh runs.
    EXPECT_EQ(paras(server->calls().back()), "[37,42]");
    EXPECT_EQ(callsOf(6817), finished) << "no finished table during the live time";
    ASSERT_FALSE(panel->rows().empty());
    EXPECT_EQ(UIPanelKingFightResult::showFightInfo(panel->rows()[0]), "16强赛：");
    EXPECT_TRUE(panel->refreshing());
    before = callsOf(6823);
    // One second short of the interval, so nothing may have been asked yet. The wait that follows
    // moves the clock over the thirty seconds itself.
    advance(29000);
    EXPECT_EQ(callsOf(6823), before) << "thirty seconds between asks";
    ASSERT_TRUE(answered(6823, before));
    // The next batch, the window held at eight fights; its reply holds the final, which ends it.
    EXPECT_EQ(paras(server->calls().back()), "[41,48]");
    EXPECT_EQ(UIPanelKingFightResult::showFightInfo(panel->rows()[0]), "决赛：");
    EXPECT_FALSE(panel->refreshing());
    before = callsOf(6823);
    // Longer than one interval, so a refresh still running after the final would show up as
    // another call.
    advance(31000);
    EXPECT_EQ(callsOf(6823), before);
    send("KingFightCommand_QueryFightResult", "ResultKingFightCommand_hide");

    // Opened again (no final yet in this window), then hidden before the refresh: nothing is asked.
    send("KingFightCommand_QueryFightResult", "ResultKingFightCommand_show");
    // The count taken before the 31 seconds still holds, as no call was made in them.
    ASSERT_TRUE(answered(6823, before));
    EXPECT_TRUE(panel->refreshing());
    send("KingFightCommand_QueryFightResult", "ResultKingFightCommand_hide");
    EXPECT_FALSE(panel->refreshing());
    before = callsOf(6823);
    advance(31000);
    // The condition is never true, so this uses up its whole allowance and gives a stray request
    // time to reach the server before the calls are counted.
    run([] { return false; }, 20);
    EXPECT_EQ(callsOf(6823), before) << "an end reached on a hidden list asks nothing";
}

// The remaining calls refused ("refused": err 503): no screen shows an earlier or made-up state.
TEST_F(KingLinkTest, ARefusedListRecordBracketOrSuperKingCallShowsNothingOld) {
    // Listens for the note that would show a super king's fight; a refused 6821 must not send it.
    testsupport::NotificationRecorder results{{"ShowSuperKingFightResult"}};
    auto record = UIPanelKingFightRecord::getInstance();
    auto live = UIPanelKingFightResult::getInstance();
    auto bracket = UIPanelGraphicalFightResult::getInstance();
    auto superMain = UIPanelNewSuperKingMain::getInstance();
    // The screen lives for the run: a refused reply leaves its boxes as an earlier opening left them.
    const std::string superShown = text(superMain->superKingBox, "resultTXT");
    // One refused call: the code it asks for, the note, type and body that trigger it, and what
    // must hold afterwards. The checks capture the panels above by reference, so those have to be
    // declared before the table.
    struct Case {
        const char* code;
        const char* note;
        const char* type;
        Value body;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"6818", "KingFightCommand_Record", "RecordKingFightCommand_show", Value(1),
         [&] { EXPECT_TRUE(record->rows().empty()); }},
        {"6822", "KingFightCommand_Record", "RecordKingFightCommand_showSuperKingFightRecord", Value(10),
         [&] { EXPECT_TRUE(record->rows().empty()); }},
        {"6825", "KingFightCommand_Main", "MainKingFightCommand_QueryOtherKingFightResult",
         Value::array({20813}), [&] { EXPECT_TRUE(bracket->matches().empty()); }},
        {"6820", "SuperKingFightMainCommand", "SuperKingFightMainCommand_show", Value::array(),
         [&] { EXPECT_EQ(text(superMain->superKingBox, "resultTXT"), superShown); }},
        {"6821", "SuperKingFightMainCommand", "SuperKingFightMainCommand_currentSuperKing_queryFightResult",
         Value::array(), [&] { EXPECT_TRUE(results.seen.empty()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Shipped inside the loop, just before its own note, so that the failing reply belongs to
        // the call under test. The code serves as file name here and, through stoi, as the number
        // to count.
        shipped(c.code, "@refused");
        const auto before = callsOf(std::stoi(c.code));
        send(c.note, c.type, c.body);
        ASSERT_TRUE(answered(std::stoi(c.code), before));
        c.check();
        closePopups();
    }
    // A refused live window shows no rows and asks nothing more.
    user() = me::model::vo::Player();
    user().openid = Value("kingfan");
    // Saturday 20:03:25 again, inside the live time, so that the live call 6823 is made and not
    // 6817.
    user().setTs(1798286605);
    shipped("6823", "@refused", 1798286605);
    const auto before = callsOf(6823);
    send("KingFightCommand_QueryFightResult", "ResultKingFightCommand_show");
    ASSERT_TRUE(answered(6823, before));
    EXPECT_TRUE(live->rows().empty());
    EXPECT_FALSE(live->refreshing());
    closePopups();
    advance(31000);
    // The first ask and no other, although more than one refresh interval has passed since the
    // refusal.
    EXPECT_EQ(callsOf(6823), before + 1);
}

TEST_F(KingLinkTest, TheKingsListIsNewestFirstAndTakesOnlyPlainHeadNames) {
    shipped("6818", "@kingfan");  // its last king's head is a path
    const auto before = callsOf(6818);
    send("KingFightCommand_Record", "RecordKingFightCommand_show", Value(1));
    ASSERT_TRUE(answered(6818, before));
    auto panel = UIPanelKingFightRecord::getInstance();
    ASSERT_EQ(panel->rows().size(), 4u);
    // The body of the note is the tournament's id, and the title comes from it: 1 gives 金系.
    EXPECT_EQ(panel->titleTXT->text(), "金系争霸赛榜单");
    std::vector<std::string> names;
    for (const auto& r : panel->rows())
        names.push_back(r["name"].asString());
    EXPECT_EQ(names, (std::vector<std::string>{"新金王", "无图王", "老金王", "怪名王"}));
    send("KingFightCommand_Record", "RecordKingFightCommand_hide");
    // The super mode and an id without a tournament.
    const auto supers = callsOf(6822);
    // The super king list uses the same panel with its own type and its own call, 6822. Id 10 has
    // no 系 in its title here either.
    send("KingFightCommand_Record", "RecordKingFightCommand_showSuperKingFightRecord", Value(10));
    ASSERT_TRUE(answered(6822, supers));
    EXPECT_EQ(panel->titleTXT->text(), "至尊神王争霸赛超级神王榜单");
    EXPECT_EQ(panel->rows().size(), 1u);
    send("KingFightCommand_Record", "RecordKingFightCommand_hide");
    // All calls are counted, not those of one code. Id 0 lies outside the tournaments, so the
    // warning must come from the client itself, without any request.
    const auto calls = server->calls().size();
    send("KingFightCommand_Record", "RecordKingFightCommand_show", Value(0));
    EXPECT_EQ(warning(), "无法查看榜单信息！");
    EXPECT_EQ(server->calls().size(), calls);
}

TEST_F(KingLinkTest, TheBracketOfADayEmptiesWhatAnotherDayWrote) {
    auto panel = UIPanelGraphicalFightResult::getInstance();
    const std::int32_t withBye = 20813;
    const auto before = callsOf(6825);
    send("KingFightCommand_Main", "MainKingFightCommand_QueryOtherKingFightResult", Value::array({withBye}));
    ASSERT_TRUE(answered(6825, before));
    ASSERT_TRUE(panel->isShown());
    // The winner stands in box1_1 and his opponent 选手2 goes on into box4_3, whose partner box4_4
    // is the bye. A bye shows as an empty name, just like a slot that was left unfilled.
    EXPECT_EQ(panel->kingNameTXT->text(), "选手1");
    EXPECT_EQ(panel->slotName("box4_3"), "选手2");
    EXPECT_EQ(panel->slotName("box4_4"), "") << "the bye";
    EXPECT_EQ(panel->slotName("box8_1"), "") << "the filling ended at the bye";
    // The two semi-finals, the one with the bye included.
    EXPECT_EQ(panel->matches().size(), 2u);
    // Another day, asked while the first bracket is still on the screen. No other reply is shipped
    // for it: the server answers this day without a bracket, so names or matches seen after this
    // could only come from the day before.
    send("KingFightCommand_Main", "MainKingFightCommand_QueryOtherKingFightResult",
         Value::array({withBye - 7}));
    ASSERT_TRUE(answered(6825, before + 1));
    EXPECT_EQ(warning(), "无法查询到那天的神王比赛信息！");
    EXPECT_EQ(panel->kingNameTXT->text(), "");
    EXPECT_EQ(panel->slotName("box1_1"), "");
    EXPECT_TRUE(panel->matches().empty());
}

TEST_F(KingLinkTest, TheSuperKingScreenShowsTheKingOrTheBar) {
    const auto before = callsOf(6820);
    send("SuperKingFightMainCommand", "SuperKingFightMainCommand_show");
    ASSERT_TRUE(answered(6820, before));
    auto panel = UIPanelNewSuperKingMain::getInstance();
    EXPECT_EQ(panel->curKingTypeId(), 1);
    EXPECT_EQ(text(panel->superKingBox, "resultTXT"), "3区：远方神王");
    EXPECT_TRUE(panel->superFightShown());
    // The tournament after the current one, which is id 1.
    EXPECT_EQ(text(panel->nextSuperKingBox, "elementTXT"), "木系超级神王");
    send("SuperKingFightMainCommand", "SuperKingFightMainCommand_hide");
    // The second opening gets a barred account's reply. The screen is hidden first, so that it is
    // opened anew, and the wait is for the second call, hence before + 1.
    shipped("6820", "@kingbarred");
    send("SuperKingFightMainCommand", "SuperKingFightMainCommand_show");
    ASSERT_TRUE(answered(6820, before + 1));
    // The end of the bar is given in the server's zone, with month and day unpadded.
    EXPECT_EQ(warning(), "您目前处于神王争霸赛限制状态，该限制将在2027年1月3日18:30解除。");
}

}  // namespace
}  // namespace linktest
