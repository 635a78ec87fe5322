// The activity model's carnival tallies and calls, the monthly sign-in and the seven-day carnival
// end to end against the development server, on the configuration of the account "carnival" (the
// sample with the carnival's goals, the sign-in rewards, windows and make-up prices) and its
// replies, and on the refusals of the account "refused".

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

#include "MenuLinkHarness.h"
#include "me/constant/game/GameConfigReply.h"
#include "me/controller/command/constant/ConstCmdSevenDay.h"
#include "me/controller/command/constant/ConstCmdSignIn.h"
#include "me/controller/command/huodong/CmdSevenDay.h"
#include "me/controller/command/qiandao/CmdSignIn.h"
#include "me/model/proxy/ActivityProxy.h"
#include "me/model/proxy/FightProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/signin/ServerDate.h"
#include "me/view/panel/huodong/UISeveDay.h"
#include "me/view/panel/qiandao/UIGetSigninReward.h"
#include "me/view/panel/qiandao/UISignIn.h"
#include "osvan/core/components/Label.h"
#include "support/NotificationRecorder.h"

namespace linktest {
namespace {

using me::controller::command::constant::ConstCmdSevenDay;
using me::controller::command::constant::ConstCmdSignIn;
using me::model::proxy::ActivityProxy;
using me::model::vo::signin::ServerDate;
using me::view::panel::huodong::UISeveDay;
using me::view::panel::qiandao::UISignIn;

// Day 10 of January 2027 at noon, UTC+8: the account's pinned server time.
constexpr double kTs = 1'799'553'600;
// Whole days since the epoch, counted in UTC+8: (1799553600 + 28800) / 86400 = 20828.5, cut to
// 20828. Signed days are stored in this unit, so January d is kDay + d - 10.
constexpr double kDay = 20'828;  // its server day

// The panels, the proxies and the facade are singletons that outlive a test. SetUp therefore puts
// a known state in place and TearDown undoes it; a test that changes further shared state has to
// set or clear that itself.
class WelfareLinkTest : public MenuLinkHarness {
  protected:
    void SetUp() override {
        MenuLinkHarness::SetUp();
        std::ifstream in(DEVSERVER_FIXTURES_DIR "/6002@carnival.json", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // The file is a whole server reply, so only its "result" member is unpacked as the
        // configuration.
        islandtest::loadSample(
            me::constant::game::GameConfigReply::unpack(platform::data::Json::parse(text.str())["result"]));
        auto& f = me::ApplicationFacade::getInstance();
        f.registerCommand<me::controller::command::qiandao::CmdSignIn>(ConstCmdSignIn::CmdSignIn);
        f.registerCommand<me::controller::command::huodong::CmdSevenDay>(ConstCmdSevenDay::ConstCmdSevenDay_);
        // Has to run before the assignments below: the reset closes the carnival, so a
        // seveDayIsOpen set earlier would be lost.
        activity().resetLoginState();
        user().setTs(kTs);
        // Level 12 reaches the kind 1 goals of 5 and 10, and day 3 opens the kinds of the first
        // three days. Several expected counts further down rest on these two values.
        user().level = 12;
        user().totalDays = 3;
        // Covers the five make-ups of the price ladder test, which cost 10 + 20 + 30 + 50 + 50 =
        // 160 together.
        user().setCash(300);
        me::model::proxy::FightProxy::getInstance().dragRace = {};
        activity().seveDayIsOpen = true;
        account("carnival");
    }
    void TearDown() override {
        auto& f = me::ApplicationFacade::getInstance();
        // The panels are hidden through their commands, so these notifications have to go out
        // before removeCommand below.
        f.sendNotification(ConstCmdSignIn::CmdSignIn, Value(), ConstCmdSignIn::CmdSignIn_hide);
        f.sendNotification(ConstCmdSevenDay::ConstCmdSevenDay_, Value(),
                           ConstCmdSevenDay::ConstCmdSevenDay_hide);
        me::view::panel::qiandao::UIGetSigninReward::getInstance()->hide();
        f.removeCommand(ConstCmdSignIn::CmdSignIn);
        f.removeCommand(ConstCmdSevenDay::ConstCmdSevenDay_);
        activity().resetLoginState();
        // The configuration loaded in SetUp is shared as well; this puts the default sample back
        // for the tests that follow.
        islandtest::loadSample();
        MenuLinkHarness::TearDown();
    }
    // The shipped replies of the activity calls of an account ("" the common ones).
    void account(const std::string& name) {
        for (const char* code : {"6723", "6726", "6727", "6728", "6729", "6730", "6731"}) {
            const std::string from =
                name.empty() || name == "carnival" ? code : std::string(code) + "@" + name;
            std::filesystem::copy_file(std::filesystem::path(DEVSERVER_FIXTURES_DIR) / (from + ".json"),
                                       root / "fixtures" / (std::string(code) + ".json"),
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
    static ActivityProxy& activity() { return ActivityProxy::getInstance(); }
    // Arguments as JSON text, so one comparison with "[3,2]" checks their number, order and type
    // together.
    static std::string paras(const Value& call) { return platform::data::Json::stringify(call["paras"]); }
    // Takes the elements as a comma-separated list such as "e,f" and adds the pet straight to the
    // island. No tally changes here: a test has to ask for a recount before it reads one.
    std::shared_ptr<me::model::vo::PetVo> pet(const std::string& elements, int level, int star) {
        auto p = std::make_shared<me::model::vo::PetVo>();
        p->attributes = elements;
        p->level = level;
        p->currStar = star;
        island->petArr().push_back(p);
        return p;
    }
    // Returns void because ASSERT_TRUE needs it; a failed assertion leaves this helper, not the
    // calling test.
    static void showSignIn() {
        me::ApplicationFacade::getInstance().sendNotification(ConstCmdSignIn::CmdSignIn, Value(),
                                                              ConstCmdSignIn::CmdSignIn_show);
        ASSERT_TRUE(UISignIn::getInstance()->isShown());
    }
    // Replaces the whole list, so an empty argument means that nothing is signed. Day 7 is stored
    // as 20828 + 7 - 10 = 20825.
    void signedDays(std::initializer_list<int> days) {
        activity().everyDaySignInArr = Value::array();
        for (int d : days)
            activity().everyDaySignInArr.push(Value(static_cast<int>(kDay) + d - 10));
    }
};

// ---- tallies

TEST_F(WelfareLinkTest, OpenKindsStopAtTheSeventhDayWhileTheLoginCountCoversEveryDayReached) {
    struct Case {
        int totalDays;
        const char* gifted;  // JSON, "" for none
        std::vector<std::int32_t> open;
        int loginCount;
    };
    // Seven groups of four, one per day, each holding 2, two kinds of its own and 5. Day 3 adds 2,
    // 8, 16, 5, for example, and kinds 2 and 5 appear once for each open day.
    const std::vector<std::int32_t> allDays = {2,  1, 3, 5,  2,  6, 7, 5,  2,  8, 16, 5,  2,  9,
                                               13, 5, 2, 10, 14, 5, 2, 17, 15, 5, 2,  11, 12, 5};
    // Nine login days open no more than the seven groups, yet they give a login count of 9. With
    // the seven days 0 to 6 claimed, 9 - 7 = 2 remain. Claimed login days are numbered from zero.
    const Case cases[] = {
        {0, "", {}, 0},
        {3, "", {2, 1, 3, 5, 2, 6, 7, 5, 2, 8, 16, 5}, 3},
        {9, "", allDays, 9},
        {9, "[0, 1, 2, 3, 4, 5, 6]", allDays, 2},
    };
    for (const auto& c : cases) {
        user().totalDays = c.totalDays;
        // An empty string leaves the list undefined, as for a player who has claimed nothing; the
        // recount is expected to turn it into an array.
        user().newSevenGifted = *c.gifted ? platform::data::Json::parse(c.gifted) : Value();
        activity().initAllDataByGetData();
        EXPECT_EQ(activity().openArrNow, c.open) << c.totalDays;
        EXPECT_EQ(activity().canGet(2), c.loginCount) << c.totalDays;
        EXPECT_TRUE(user().newSevenGifted.isArray());
        // A recount can leave the request for the recharge total in flight; waiting here keeps its
        // reply out of the next case.
        ASSERT_TRUE(run([&] { return !activity().leijiNumInFlight(); }));
    }
}

TEST_F(WelfareLinkTest, GoalCountsTakeCostsUpToTheProgressAndNeverAClaimedRow) {
    // Kind 1 rows: 5, 10, 15, 20, 25; kind 13: 100000, 1000000, 1500000, 5000000.
    struct Case {
        int kind;
        int progress;
        std::vector<int> claimed;
        int count;
    };
    // Day 7 opens every kind used below; kind 13 belongs to day 4 and would count nothing on the
    // fixture's day 3.
    user().totalDays = 7;
    // The claimed lists hold row numbers from 1, not costs. At 1499999 kind 13 reaches 100000 and
    // 1000000; row 2 is claimed, so 1 is left. At 25 all five rows of kind 1 are reached and
    // claimed, which gives 0. A cost equal to the progress counts as reached.
    const Case cases[] = {
        {1, 10, {}, 2},       {1, 10, {1}, 1},       {1, 4, {}, 0},      {1, 25, {1, 2, 3, 4, 5}, 0},
        {13, 1000000, {}, 2}, {13, 1499999, {2}, 1}, {16, 100000, {}, 2}};
    for (const auto& c : cases) {
        activity().initAllDataByGetData();
        // A reference into the player's data, so assigning to it replaces the stored list. The
        // list and the progress are set after the full recount, and the recount of the single kind
        // further down is what takes them into the tally.
        Value& list = activity().claimedList(c.kind);
        list = Value::array();
        for (int n : c.claimed)
            list.push(Value(n));
        if (c.kind == 1) user().level = c.progress;
        if (c.kind == 13) user().SDConsumptionGold = c.progress;
        if (c.kind == 16) user().SDConsumptionFood = c.progress;
        activity().initSevenDatsHasOkID(c.kind);
        EXPECT_EQ(activity().canGet(c.kind), c.count) << c.kind << " at " << c.progress;
    }
}

TEST_F(WelfareLinkTest, AClosedCarnivalOrAKindNotYetOpenCountsNothing) {
    // Level 30 is past every kind 1 goal, the highest being 25, so a count of zero can only come
    // from the closed carnival.
    user().level = 30;
    activity().seveDayIsOpen = false;
    // Emptied so that the check for "1" shows that a recount in a closed carnival does not even
    // create the claimed list.
    user().sevenDaysCostRewardGetted = Value::object();
    activity().initSevenDatsHasOkID(1);
    EXPECT_EQ(activity().canGet(1), 0);
    EXPECT_FALSE(user().sevenDaysCostRewardGetted.has("1"));
    // Open, on day 1: kind 17 (day 6) stays uncounted however far the player got.
    activity().seveDayIsOpen = true;
    user().totalDays = 1;
    user().continuousBreedCount = 50;
    activity().initAllDataByGetData();
    EXPECT_EQ(activity().canGet(17), 0);
    EXPECT_GT(activity().canGet(1), 0);
}

TEST_F(WelfareLinkTest, ReportsSendTheBadgeTotalOnlyWhenItChangesOrWhenForced) {
    // The recorder keeps the notifications of this one command, so other traffic cannot disturb
    // the sequence of totals.
    testsupport::NotificationRecorder notes({"CmdRightFace"});
    // The total starts at 0 after the reset in SetUp. Kind 3 with 2 raises it to 2 and sends it;
    // the repeat, kind 18 and the unforced kind 0 send nothing; the forced kind 0 sends 2 again
    // without altering it; kind 1 with 1 makes it 3, sent once for the change and once for the
    // force.
    activity().sendAllHasCangetNum(3, 2);
    activity().sendAllHasCangetNum(3, 2);   // unchanged: nothing
    activity().sendAllHasCangetNum(18, 9);  // chests stay out of the badge and store nothing here
    activity().sendAllHasCangetNum(0, 5);
    activity().sendAllHasCangetNum(0, 0, true);
    activity().sendAllHasCangetNum(1, 1, true);  // changed and forced: twice
    std::vector<std::int64_t> totals;
    for (const auto& s : notes.seen) {
        EXPECT_EQ(s.type, "CmdRightFace_sevenDayGetNum");
        totals.push_back(s.body[0].toInt());
    }
    EXPECT_EQ(totals, (std::vector<std::int64_t>{2, 2, 3, 3}));
    EXPECT_EQ(activity().canGet(18), 0);
    EXPECT_EQ(activity().allHasCangetNum, 3);
}

TEST_F(WelfareLinkTest, PetTalliesCountAPetOfTwoElementsForBoth) {
    // Kind 6 rows: "1,e", "2,f", "1,w", "3,p"; kind 8: "1,5", "2,10", "3,15".
    pet("e,f", 12, 1);
    pet("f", 4, 0);
    activity().initAllDataByGetData();
    EXPECT_EQ(activity().getPetStatus.find("1,e")->count, 1);
    EXPECT_EQ(activity().getPetStatus.find("2,f")->count, 2);
    EXPECT_EQ(activity().getPetStatus.find("1,w")->count, 0);
    EXPECT_EQ(activity().canGet(6), 2);
    EXPECT_EQ(activity().getPetLeveStatus.find("1,5")->count, 1);
    EXPECT_EQ(activity().canGet(8), 1);
    // A level recount touches the level tally alone.
    pet("w", 16, 0);
    // Levels 12 and 16 now both reach 10, so "2,10" is met too, while "3,15" has one pet of three.
    // The new pet's w stays at 0 because the element tally is recounted only on "yuansu" or by the
    // full recount.
    activity().initSevenDatsHasOkID6("leve");
    EXPECT_EQ(activity().getPetLeveStatus.find("2,10")->count, 2);
    EXPECT_EQ(activity().getPetStatus.find("1,w")->count, 0);
    EXPECT_EQ(activity().canGet(8), 2);
}

TEST_F(WelfareLinkTest, PetTalliesCountAPetOnceHoweverOftenItNamesAnElement) {
    // Kind 6 rows: "1,e", "2,f", "1,w", "3,p".
    struct Case {
        std::vector<const char*> pets;
        int e, f, w;
    };
    // Elements are compared as whole names between commas: "ww" is not w, and "ee,e" counts for e
    // through its second part. Empty parts, as in "" or "w,,w", add nothing. In the third case
    // both pets name e and f, so each element gets 2 despite six mentions.
    const Case cases[] = {
        {{"e,e"}, 1, 0, 0},
        {{"f,f,f", "f"}, 0, 2, 0},
        {{"e,f,e,f", "f,e"}, 2, 2, 0},
        {{"", ",", "w,,w", "ww"}, 0, 0, 1},
        {{"ee,e", "e,ee,ee"}, 2, 0, 0},
    };
    for (const auto& c : cases) {
        // Pets of the previous case would otherwise be counted again.
        island->petArr().clear();
        for (const char* elements : c.pets)
            pet(elements, 1, 0);
        activity().initSevenDatsHasOkID6("yuansu");
        const std::string at = c.pets.front();
        EXPECT_EQ(activity().getPetStatus.find("1,e")->count, c.e) << at;
        EXPECT_EQ(activity().getPetStatus.find("2,f")->count, c.f) << at;
        EXPECT_EQ(activity().getPetStatus.find("1,w")->count, c.w) << at;
    }
}

TEST_F(WelfareLinkTest, TheRechargeCountWaitsForOneTotalCallAtATime) {
    user().leijiArr = Value::array({1});
    // Calls made before this point are left out of the count below.
    const std::size_t before = server->calls().size();
    activity().initSevenDatsHasOkID(4);
    // Asked again before the first reply has arrived; this recount must not send a second 6728.
    activity().initSevenDatsHasOkID(4);
    ASSERT_TRUE(run([&] { return !activity().leijiNumInFlight(); }));
    std::size_t totals = 0;
    for (std::size_t i = before; i < server->calls().size(); ++i)
        totals += server->calls()[i]["cmd"].toInt() == 6728 ? 1 : 0;
    EXPECT_EQ(totals, 1u);
    // Days 1 to 3 cost 6, 30 and 60 of the 60 recharged; day 1 is claimed.
    EXPECT_EQ(activity().sumCost, 60);
    EXPECT_EQ(activity().canGet(4), 2);
}

// The counts are filled first and checked to be above zero, so that the zeros after the reset mean
// something.
TEST_F(WelfareLinkTest, LoginAndLogoutForgetTheCarnivalCounts) {
    activity().initAllDataByGetData();
    activity().collectivePrizes = "5000";
    ASSERT_GT(activity().allHasCangetNum, 0);
    activity().resetLoginState();
    EXPECT_FALSE(activity().seveDayIsOpen);
    EXPECT_EQ(activity().allHasCangetNum, 0);
    EXPECT_TRUE(activity().openArrNow.empty());
    EXPECT_EQ(activity().canGet(1), 0);
    EXPECT_TRUE(activity().getPetStatus.rows.empty());
    EXPECT_TRUE(activity().collectivePrizes.empty());
}

// ---- calls

TEST_F(WelfareLinkTest, EveryCallSendsItsArgumentsAndHandsOnItsReply) {
    auto& a = activity();
    // Each row gives a name, the call, the command code expected on the wire and the expected
    // arguments as JSON. buyDandanTicket turns its first argument into an item id: 2 is sent as
    // 45405 and 1 as 45404, with the amount unchanged behind it.
    const CallCase cases[] = {
        {"signIn", [&](auto cb) { a.getEveryDaySignInReward(7, cb); }, 6723, "[7]"},
        {"makeUp", [&](auto cb) { a.getEveryDayRetroActiveReward(8, cb); }, 6726, "[8]"},
        {"login", [&](auto cb) { a.getSevenDayLoginReward(0, cb); }, 6727, "[0]"},
        {"leiji", [&](auto cb) { a.getSevenDayLeijiReward(1, cb); }, 6729, "[1]"},
        {"banjia", [&](auto cb) { a.getSevenDayBanjiaReward(1, cb); }, 6730, "[1]"},
        {"other", [&](auto cb) { a.getSevenDayOtherReward(3, 2, cb); }, 6731, "[3,2]"},
        {"egg", [&](auto cb) { a.buyDandanTicket(2, 3, cb); }, 6748, "[45405,3]"},
        {"silver", [&](auto cb) { a.buyDandanTicket(1, 1, cb); }, 6748, "[45404,1]"},
        {"wheel", [&](auto cb) { a.getlottert5("chuji", "10", true, cb); }, 6722, R"(["chuji","10",true])"},
        {"daily", [&](auto cb) { a.getlottery3("t", 5, cb); }, 6708, R"(["t",5])"},
        {"code", [&](auto cb) { a.getReturnReward("123", "abc", cb); }, 6719, R"(["123","abc"])"},
    };
    expectEachCall(cases);
}

TEST_F(WelfareLinkTest, ARefusedCallReachesTheFailureCallbackAlone) {
    // Replaces the common replies that SetUp installed; it has to happen before the call is sent.
    account("refused");
    int done = 0, failed = 0;
    activity().getSevenDayOtherReward(
        1, 2, [&](const Value&) { ++done; }, [&](const Value&) { ++failed; });
    ASSERT_TRUE(run([&] { return failed > 0; }));
    EXPECT_EQ(done, 0);
    closePopups();
}

// ---- monthly sign-in

TEST_F(WelfareLinkTest, ServerDatesIgnoreTheDevicesZone) {
    const char* old = std::getenv("TZ");
    // Copied before setenv, because changing the variable can invalidate the pointer that getenv
    // returned. An unset variable is told apart by the null pointer, so it can be unset again at
    // the end.
    const std::string kept = old ? old : "";
    setenv("TZ", "EST5", 1);
    tzset();
    struct Case {
        double t;
        int y, m, d, days;
    };
    // Subtracting 28800 turns midnight UTC into midnight UTC+8. The last two cases are one second
    // apart and fall on 1 February and 31 January; 2028 is a leap year, hence 29 days. In the zone
    // set above, five hours behind UTC, local time would give other dates.
    for (const Case c :
         {Case{kTs, 2027, 1, 10, 31}, Case{1'834'185'600 - 28'800, 2028, 2, 15, 29},
          Case{1'801'440'000 - 28'800, 2027, 2, 1, 28}, Case{1'801'439'999 - 28'800, 2027, 1, 31, 31}}) {
        const auto s = ServerDate::of(c.t);
        EXPECT_EQ(s.year, c.y) << c.t;
        EXPECT_EQ(s.month, c.m) << c.t;
        EXPECT_EQ(s.day, c.d) << c.t;
        EXPECT_EQ(s.monthDays, c.days) << c.t;
    }
    EXPECT_EQ(UISeveDay::turnTimeToChinaymd(kTs), "2027/1/10");
    if (old)
        setenv("TZ", kept.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST_F(WelfareLinkTest, SigningOnDayTenTakesTheFirstOpenDayAndMakeUpsClimbThePriceLadder) {
    // Leaves days 7 to 10 open, so the day offered next is 7, the earliest unsigned one, and not
    // today.
    signedDays({1, 2, 3, 4, 5, 6});
    auto& panel = *UISignIn::getInstance();
    showSignIn();
    EXPECT_EQ(panel.today(), 10);
    EXPECT_EQ(panel.rewards().size(), 31u);
    EXPECT_EQ(panel.nextDay(), 7);
    EXPECT_EQ(panel.price(), 10);
    auto& f = me::ApplicationFacade::getInstance();
    f.sendNotification(ConstCmdSignIn::CmdSignIn, Value::array({7}), ConstCmdSignIn::CmdSignIn_qiandao);
    // The flag is set once the reply has been applied, so the checks that follow see the finished
    // state.
    ASSERT_TRUE(run([&] { return activity().isEveryDaySignIn; }));
    EXPECT_EQ(paras(lastCallOf(6723)), "[7]");
    EXPECT_TRUE(panel.isSigned(7));
    // Seven days are signed by now, and 31 - 10 = 21 days are left until the refresh.
    EXPECT_EQ(panel.tipText(), "本月已签到7天，距离刷新还有21天");
    EXPECT_TRUE(ActivityProxy::holds(activity().everyDaySignInArr, kDay - 3));
    // The price follows the number of make-ups already done: 0 gives 10, 1 gives 20, 2 gives 30, 3
    // gives 50, and it stays at 50 after that.
    const std::int32_t prices[] = {10, 20, 30, 50, 50};
    for (int i = 0; i < 5; ++i) {
        // Cash and price are read before the request because the reply changes both: it takes the
        // price and moves the ladder up one step.
        const int cash = user().cash();
        EXPECT_EQ(panel.price(), prices[i]) << i;
        f.sendNotification(ConstCmdSignIn::CmdSignIn, Value::array({8 + i}),
                           ConstCmdSignIn::CmdSignIn_confirmRetroactive);
        ASSERT_TRUE(run([&] { return activity().retroactiveCount == i + 1; })) << i;
        EXPECT_EQ(paras(lastCallOf(6726)), "[" + std::to_string(8 + i) + "]");
        EXPECT_EQ(user().cash(), cash - prices[i]) << i;
        // Each make-up may bring up the reward window; it is closed before the next request.
        me::view::panel::qiandao::UIGetSigninReward::getInstance()->hide();
    }
    EXPECT_EQ(panel.nextDay(), 0);
}

TEST_F(WelfareLinkTest, ARefusedSignInGivesTheButtonsBackAndChangesNothing) {
    account("refused");
    signedDays({1, 2, 3, 4, 5, 6});
    auto& panel = *UISignIn::getInstance();
    showSignIn();
    // Disabled by hand, so that enabled buttons further down can only be the work of the refusal
    // path. That is also the condition the test waits for.
    panel.turnOffBtn();
    ASSERT_FALSE(panel.qiandao->mouseEnabled());
    me::ApplicationFacade::getInstance().sendNotification(ConstCmdSignIn::CmdSignIn, Value::array({7}),
                                                          ConstCmdSignIn::CmdSignIn_qiandao);
    ASSERT_TRUE(run([&] { return panel.qiandao->mouseEnabled(); }));
    EXPECT_FALSE(activity().isEveryDaySignIn);
    EXPECT_FALSE(panel.isSigned(7));
    EXPECT_EQ(activity().everyDaySignInArr.size(), 6u);
    closePopups();
}

TEST_F(WelfareLinkTest, CalendarEdgesOfTheMonth) {
    // The first of February 2028 at 00:00 UTC+8 in a leap year: day 1 of 29, none signed.
    user() = me::model::vo::Player();
    user().setTs(1'832'976'000 - 28'800);
    signedDays({});
    auto& panel = *UISignIn::getInstance();
    panel.fillPanel();
    EXPECT_EQ(panel.today(), 1);
    EXPECT_EQ(panel.monthDays(), 29);
    EXPECT_EQ(panel.rewards().size(), 29u);
    EXPECT_TRUE(panel.isSpecial(29));
    EXPECT_TRUE(panel.isSpecial(25));
    EXPECT_FALSE(panel.isSpecial(28));
    EXPECT_EQ(panel.nextDay(), 1);
    // The last day of January, everything signed: the refresh comes tomorrow, the list shows the last row.
    user() = me::model::vo::Player();
    user().setTs(1'801'439'999 - 28'800);
    activity().everyDaySignInArr = Value::array();
    const double day = user().getNowServerDay();
    // The last day of January is server day 20849, so the loop stores 20819 to 20849, which are
    // the days 1 to 31.
    for (int i = 0; i < 31; ++i)
        activity().everyDaySignInArr.push(Value(static_cast<int>(day) - 30 + i));
    panel.fillPanel();
    EXPECT_EQ(panel.tipText(), "本月已签到31天，明天就会刷新奖池哦！");
    EXPECT_EQ(panel.nextDay(), 0);
    // Day 31 has index 30; 30 / 7 = 4 full rows lie above it, and row 4 begins at index 28.
    EXPECT_EQ(panel.scrollTarget(), 28);  // seven a row: the row of day 31
    EXPECT_TRUE(panel.isSpecial(31));
}

TEST_F(WelfareLinkTest, ANewServerDayCountsTodayAsNotSigned) {
    signedDays({1, 2, 3, 4, 5, 6, 7});
    activity().isEveryDaySignIn = true;
    activity().retroactiveCount = 3;
    // Marks the flag and the make-up count as belonging to January 10. One day later the stored
    // day no longer matches, and refreshView drops both; with the count of 3 kept, the price would
    // be 50 instead of 10.
    activity().signInServerDay = kDay;
    auto& panel = *UISignIn::getInstance();
    panel.fillPanel();
    ASSERT_EQ(panel.today(), 10);
    advance(86'400'000);
    panel.refreshView();
    EXPECT_EQ(panel.today(), 11);
    EXPECT_FALSE(activity().isEveryDaySignIn);
    EXPECT_EQ(activity().retroactiveCount, 0);
    EXPECT_EQ(panel.price(), 10);
}

// ---- seven-day carnival

TEST_F(WelfareLinkTest, GoalTextsOfTheCarnival) {
    // 1500000 is shown in units of ten thousand, 150万, and 1234567 keeps its decimals as
    // 123.4567万, while 1000000 stays in plain digits. An element without a name leaves its place
    // in the text empty.
    EXPECT_EQ(UISeveDay::describe(13, "1500000"), "消耗150万金币");
    EXPECT_EQ(UISeveDay::describe(13, "1000000"), "消耗1000000金币");
    EXPECT_EQ(UISeveDay::describe(16, "1234567"), "消耗123.4567万粮食");
    EXPECT_EQ(UISeveDay::describe(6, "2,f"), "收集2只火系神兽");
    EXPECT_EQ(UISeveDay::describe(6, "1,x"), "收集1只系神兽");
    EXPECT_EQ(UISeveDay::describe(9, "1,3"), "拥有1只3阶神兽");
}

TEST_F(WelfareLinkTest, TheWindowOpensOnTheLastDayReachedWithTheRechargeTotal) {
    // The two claimed lists count differently: 0 is the login of day 1, and 1 is the recharge
    // reward of day 1.
    user().newSevenGifted = Value::array({0});
    user().leijiArr = Value::array({1});
    me::ApplicationFacade::getInstance().sendNotification(ConstCmdSevenDay::ConstCmdSevenDay_, Value(),
                                                          ConstCmdSevenDay::ConstCmdSevenDay_show);
    auto& w = *UISeveDay::getInstance();
    ASSERT_TRUE(run([&] { return w.isShown(); }));
    EXPECT_EQ(w.chongzhiNum(), 60);
    // Days of the window are numbered from zero, so 2 is the player's third day.
    EXPECT_EQ(w.selcetDay(), 2);
    ASSERT_EQ(w.entries().size(), 2u);
    EXPECT_EQ(w.entries()[0].describe, "累计登录3天");
    EXPECT_EQ(w.entries()[0].progress, "3/3");
    EXPECT_EQ(w.entries()[1].progress, "60/60");
    // State 1 is a reward that is reached and unclaimed; the claimed login of day 1 below has
    // state 2.
    EXPECT_EQ(w.entries()[1].state, 1);
    // Day 1: its login is claimed, and it shows 3/1.
    w.selectDay(0);
    EXPECT_EQ(w.entries()[0].progress, "3/1");
    EXPECT_EQ(w.entries()[0].state, 2);
    w.selectDay(5);  // not reached
    EXPECT_EQ(w.selcetDay(), 0);
}

TEST_F(WelfareLinkTest, AGoalClaimMovesTheTrackAndTheBadge) {
    activity().initAllDataByGetData();
    // The recharge reply triggers a recount of its own; it has to be in before the counts are
    // noted for comparison.
    ASSERT_TRUE(run([&] { return !activity().leijiNumInFlight(); }));
    const int before = activity().canGet(1);
    ASSERT_GT(before, 0);
    const int total = activity().allHasCangetNum;
    const int gems = user().cash();
    // Claims row 2 of kind 1, the goal of 10 that level 12 has reached. The call sends just the
    // kind and the row; the reward ids in the body stay on the client.
    me::ApplicationFacade::getInstance().sendNotification(
        ConstCmdSevenDay::ConstCmdSevenDay_, Value::array({1, 1, 2, Value::array({"8031", "8035"})}),
        ConstCmdSevenDay::ConstCmdSevenDay_OtherGet);
    ASSERT_TRUE(run([&] { return user().sevenDaysProgressBar == 1; }));
    EXPECT_EQ(paras(lastCallOf(6731)), "[1,2]");
    EXPECT_EQ(activity().canGet(1), before - 1);
    EXPECT_EQ(activity().allHasCangetNum, total - 1);
    EXPECT_TRUE(ActivityProxy::holds(activity().claimedList(1), 2));
    EXPECT_EQ(user().cash(), gems + 1);
}

TEST_F(WelfareLinkTest, RefusedClaimsChangeNothing) {
    account("refused");
    activity().initAllDataByGetData();
    const int count = activity().canGet(2);
    auto& f = me::ApplicationFacade::getInstance();
    const std::size_t before = server->calls().size();
    f.sendNotification(ConstCmdSevenDay::ConstCmdSevenDay_, Value::array({0, Value::array({"8031"})}),
                       ConstCmdSevenDay::ConstCmdSevenDay_logonGet);
    f.sendNotification(ConstCmdSevenDay::ConstCmdSevenDay_, Value::array({1, 1, 2, Value::array({"8031"})}),
                       ConstCmdSevenDay::ConstCmdSevenDay_OtherGet);
    // A sent-call count alone could be met by the recharge request of the recount, so the queue
    // must be empty as well. The next wait then lets the last call be answered before anything is
    // compared.
    ASSERT_TRUE(
        pumpQueued([&] { return server->calls().size() >= before + 2 && queue().queueLength() == 0; }));
    ASSERT_TRUE(run([&] { return queue().connection().callsInFlight() == 0; }));
    closePopups();
    EXPECT_EQ(activity().canGet(2), count);
    EXPECT_EQ(user().sevenDaysProgressBar, 0);
    EXPECT_EQ(user().newSevenGifted.size(), 0u);
}

TEST_F(WelfareLinkTest, HalfPriceOffersArePricedInTheirCurrency) {
    auto& w = *UISeveDay::getInstance();
    struct Case {
        int day;
        const char* payType;
        int price;
    };
    // Day 1 diamonds, day 2 gold, day 3 yuanbao.
    for (const Case c : {Case{1, "2", 100}, Case{2, "1", 30000}, Case{3, "y", 50}}) {
        user().totalDays = c.day;
        me::ApplicationFacade::getInstance().sendNotification(ConstCmdSevenDay::ConstCmdSevenDay_, Value(),
                                                              ConstCmdSevenDay::ConstCmdSevenDay_show);
        ASSERT_TRUE(run([&] { return w.isShown(); }));
        w.selectTab(3);
        EXPECT_EQ(w.offerPayType(), c.payType) << c.day;
        EXPECT_EQ(w.offerPrice(), c.price) << c.day;
        w.hide();
    }
    user().yuanbao = 80;
    // Emptied first, so a size of 1 means that this purchase has been recorded.
    user().halfBuyArr = Value::array();
    me::ApplicationFacade::getInstance().sendNotification(ConstCmdSevenDay::ConstCmdSevenDay_,
                                                          Value::array({3, "11001", "y", 50}),
                                                          ConstCmdSevenDay::ConstCmdSevenDay_banjiaQG);
    ASSERT_TRUE(run([&] { return user().halfBuyArr.size() == 1; }));
    // The server is told the day alone; the pay type and the price of the body serve the client,
    // which goes from 80 to 80 - 50 = 30 yuanbao.
    EXPECT_EQ(paras(lastCallOf(6730)), "[3]");
    EXPECT_EQ(user().yuanbao, 30);
    closePopups();
}

}  // namespace
}  // namespace linktest
