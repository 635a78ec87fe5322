// The contests against the development server on the account "contester": the elixir contest's
// four calls and their refusals, the hub's period texts and its buttons, the elixir contest
// window's tabs, shop, rewards and furnace button, and the building contest's breakdown, ranking
// and popups; replies that come after their window hid are dropped.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "MenuLinkHarness.h"
#include "me/constant/ConstMainTypeShop.h"
#include "me/constant/game/GameConfigReply.h"
#include "me/controller/command/active/CmdDanwangsai.h"
#include "me/controller/command/active/CmdHuodong.h"
#include "me/controller/command/active/CmdJianzhusai.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/DanMedicineProxy.h"
#include "me/model/proxy/DanwangProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/JianzhuRankProxy.h"
#include "me/model/proxy/StoneProxy.h"
#include "me/model/vo/Player.h"
#include "me/view/panel/active/JianzhuBreakdown.h"
#include "me/view/panel/active/UIDanWangSaiNew.h"
#include "me/view/panel/active/UIHuodong.h"
#include "me/view/panel/active/UIJianzhuLijieAlert.h"
#include "me/view/panel/active/UIJianzhuRewardAlert.h"
#include "me/view/panel/active/UIjianzhusai.h"
#include "me/view/panel/alert/useAlert/UIQuerryMsgPopup.h"
#include "me/view/panel/dialogs/UIBuyItemAlert.h"
#include "osvan/core/components/Label.h"
#include "platform/data/Json.h"
#include "platform/runtime/DeviceClock.h"
#include "support/NotificationRecorder.h"

namespace linktest {
namespace {

using me::model::proxy::DanwangProxy;
using me::model::vo::ActivitiesCommonVo;
using me::view::panel::active::JianzhuBreakdown;
using me::view::panel::active::UIDanWangSaiNew;
using me::view::panel::active::UIHuodong;
using me::view::panel::active::UIjianzhusai;

// Read and unpacked once, at the first call, and kept in a static, so the reference stays valid
// for the rest of the run and later tests do not read the file again.
const Value& contesterTables() {
    static const Value tables = [] {
        std::ifstream in(std::filesystem::path(GAME_SOURCE_DIR) / "devserver/fixtures/6002@contester.json",
                         std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return me::constant::game::GameConfigReply::unpack(platform::data::Json::parse(text)["result"]);
    }();
    return tables;
}

// Seconds of a 2026 time in the server's zone (UTC+8).
double at(int month, int day, int hour, int minute, int second = 0) {
    // Days before each month in a year without a leap day, which 2026 is. at(3, 5, 9, 0) takes 59
    // for March and 4 for the days before the 5th, so it lies on day 20454 + 59 + 4 = 20517.
    static const int before[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const double days = 20454 + before[month - 1] + day - 1;  // 2026-01-01 is day 20454
    // The arguments are local time, eight hours ahead of UTC, so eight hours come off: at(1, 1, 8,
    // 0) is exactly 20454 x 86400 = 1767225600.
    return days * 86400 + hour * 3600 + minute * 60 + second - 8 * 3600;
}

// The times are stored as 32-bit seconds, which 2026 still fits. The balance text holds the start
// and the end of the settlement, joined by an underscore; left empty, the period has no settlement
// times.
std::shared_ptr<ActivitiesCommonVo> period(double start, double end, std::string balance = "") {
    auto p = std::make_shared<ActivitiesCommonVo>();
    p->startTs = static_cast<std::int32_t>(start);
    p->endTs = static_cast<std::int32_t>(end);
    p->balaneceTs = std::move(balance);
    return p;
}

// A label that was not created gives a text which no expectation uses, so the check fails with a
// readable message instead of crashing on a null pointer.
std::string text(const std::shared_ptr<osvan::core::components::Label>& l) {
    return l ? l->text() : "<none>";
}

TEST(ContestTexts, HubPeriodTexts) {
    const double now = at(3, 5, 9, 0);
    const auto early = period(at(3, 1, 0, 0), at(3, 8, 0, 0));
    const auto later = period(at(3, 10, 0, 0), at(3, 17, 0, 0));
    const auto over = period(at(2, 1, 0, 0), at(2, 8, 0, 0));
    struct Case {
        const char* name;
        UIHuodong::Periods periods;
        double now;
        const char* text;
        bool enabled;
    } cases[] = {
        {"none", {}, now, "敬请期待", false},
        {"all over", {over, period(at(2, 15, 0, 0), at(2, 22, 0, 0))}, now, "敬请期待", false},
        {"between two", {over, later}, now, "下期: 3.10-3.17", false},
        {"running", {over, early, later}, now, "本期: 3.1-3.8", true},
        {"exactly at the start, nothing after", {early}, at(3, 1, 0, 0), "敬请期待", false},
        {"exactly at the start, the next one to come",
         {early, later},
         at(3, 1, 0, 0),
         "下期: 3.10-3.17",
         false},
        {"exactly at the end", {early}, at(3, 8, 0, 0), "敬请期待", false},
        {"overlapping: the earlier start",
         {period(at(3, 1, 0, 0), at(3, 20, 0, 0)), early},
         now,
         "本期: 3.1-3.20",
         true},
    };
    // Both ends are exclusive. At the very start a period is neither running nor still to come, so
    // the text moves on to the next period or to the plain one, and at the very end it is over. In
    // the overlapping case both periods begin at the same moment, and the one listed first, until
    // 3.20, is shown.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto got = UIHuodong::periodLabel(c.periods, c.now);
        EXPECT_EQ(got.text, c.text);
        EXPECT_EQ(got.enabled, c.enabled);
    }
}

TEST(ContestTexts, TheMonthlyBuildingContest) {
    struct Case {
        double now;
        const char* text;
        bool enabled;
    } cases[] = {
        {at(3, 5, 9, 0), "本期: 3.1-4.1", true}, {at(12, 20, 12, 0), "本期: 12.1-1.1", true},
        {at(3, 1, 0, 30), "活动结算中", false},  {at(3, 1, 0, 59, 59), "活动结算中", false},
        {at(3, 1, 1, 0), "本期: 3.1-4.1", true}, {at(2, 28, 23, 59, 59), "本期: 2.1-3.1", true},
    };
    // The contest runs from the 1st to the 1st of the next month, with December wrapping round to
    // 1.1. The first hour belongs to the settlement: 0:59:59 is still inside it, 1:00 is already
    // the new contest.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto got = UIHuodong::monthLabel(c.now);
        EXPECT_EQ(got.text, c.text);
        EXPECT_EQ(got.enabled, c.enabled);
    }
}

// Times that are no numbers or lie past every calendar read as 0 seconds: a plain text, never a
// wrapped day count.
TEST(ContestTexts, UnreadableTimesReadAsZero) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const struct {
        // Infinity and 1e300 count as more than a day and get the day text, with 0 as the number.
        // NaN and minus infinity do not, and since no hour, minute or second is left to show, just
        // the prefix remains.
        double v;
        const char* left;
    } cases[] = {
        {std::nan(""), "剩余:"},
        {kInf, "剩余:0天"},
        {-kInf, "剩余:"},
        {1e300, "剩余:0天"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(UIDanWangSaiNew::leftText(c.v), c.left);
        // Compared with the label for 0 instead of a literal, because the rule is that these times
        // behave like 0, whatever that label says.
        EXPECT_EQ(UIHuodong::monthLabel(c.v).text, UIHuodong::monthLabel(0).text);
    }
}

TEST(ContestTexts, ElixirWindowTexts) {
    // Above a day the rest is dropped: one and a half days read as 1 day. Below a day hours,
    // minutes and seconds are shown, 3725 being 3600 + 2 x 60 + 5.
    EXPECT_EQ(UIDanWangSaiNew::leftText(1.5 * 86400), "剩余:1天");
    EXPECT_EQ(UIDanWangSaiNew::leftText(86399), "剩余:23小时59分59秒");
    EXPECT_EQ(UIDanWangSaiNew::leftText(86400), "剩余:");  // one day exactly: the day's part is cut
    EXPECT_EQ(UIDanWangSaiNew::leftText(3725), "剩余:1小时2分5秒");
    // The rate comes as text in hundredths of a percent: 1250 is 12.5%, and 9000 gives 90% without
    // decimals.
    EXPECT_EQ(UIDanWangSaiNew::rateText("1250"), "成功率:12.5%");
    EXPECT_EQ(UIDanWangSaiNew::rateText("9000"), "成功率:90%");
    EXPECT_EQ(UIDanWangSaiNew::levelText("66007"), "7级");
    // The settlement begins when the contest ends, at 22:00. Its text takes both times from the
    // balance text and gives the date just for the first one.
    const auto e = period(at(3, 2, 10, 5), at(3, 8, 22, 0),
                          std::to_string(static_cast<long long>(at(3, 8, 22, 0))) + "_" +
                              std::to_string(static_cast<long long>(at(3, 8, 23, 30))));
    EXPECT_EQ(UIDanWangSaiNew::contestText(*e), "比赛阶段:3月2日10:05至3月8日22:00");
    EXPECT_EQ(UIDanWangSaiNew::settlementText(*e), "比赛结算阶段:3月8日22:00至23:30");
    // Minutes are padded to two digits but hours are not: 9:05 and 0:00.
    EXPECT_EQ(UIDanWangSaiNew::contestText(*period(at(4, 1, 9, 5), at(4, 3, 0, 0))),
              "比赛阶段:4月1日9:05至4月3日0:00");
    // The first three ranks have names of their own; 4 and 10 stand for the ranks after them,
    // which share the prize for taking part.
    const std::pair<const char*, const char*> names[] = {
        {"1", "第一名"}, {"2", "第二名"}, {"3", "第三名"}, {"4", "参与奖"}, {"10", "参与奖"}};
    for (const auto& [id, name] : names)
        EXPECT_EQ(UIDanWangSaiNew::getStrById(id), name) << id;
}

TEST(ContestTexts, LastWinnersBySlot) {
    struct Case {
        const char* name;
        const char* last;
        std::vector<std::string> slots;  // name, point, ...
    } cases[] = {
        {"none", "[]", {"虚位以待", "", "虚位以待", "", "虚位以待", ""}},
        {"one winner",
         R"([{"name":"甲","score":9,"order":"1"}])",
         {"甲", "积分：9", "虚位以待", "", "虚位以待", ""}},
        {"by order as text",
         R"([{"name":"乙","score":5,"order":"2"},{"name":"甲","score":9,"order":"1"},{"name":"丙","score":1,"order":"3"}])",
         {"甲", "积分：9", "乙", "积分：5", "丙", "积分：1"}},
        {"not a list", "null", {"虚位以待", "", "虚位以待", "", "虚位以待", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The result has three slots whatever comes in. Winners go by their order field, which
        // arrives as text, and not by their place in the list; free slots get the placeholder and
        // an empty score. A null reply counts as an empty list.
        const auto slots = UIDanWangSaiNew::lastSlots(platform::data::Json::parse(c.last));
        std::vector<std::string> flat;
        for (const auto& s : slots) {
            flat.push_back(s.name);
            flat.push_back(s.point);
        }
        EXPECT_EQ(flat, c.slots);
    }
}

class ContestsLinkTest : public MenuLinkHarness {
  protected:
    void SetUp() override {
        MenuLinkHarness::SetUp();
        // Replaces the sample configuration with the contester's, which holds the contest periods
        // and the shop that the tests expect. TearDown loads the usual sample again so that other
        // fixtures do not meet these tables.
        islandtest::loadSample(contesterTables());
        auto& f = me::ApplicationFacade::getInstance();
        namespace a = me::controller::command::active;
        f.registerCommand<a::CmdHuodong>("ConstCmdHuodong");
        f.registerCommand<a::CmdDanwangsai>("ConstDangwangsai");
        f.registerCommand<a::CmdJianzhusai>("ConstJianzhusai");
        // The clock stands at 5 March 9:00, inside the elixir contest of 2 to 8 March and before
        // the planting contest of 10 March. The hub's texts and the countdown of 3 days depend on
        // it.
        user().setTs(at(3, 5, 9, 0));
        user().name = "赛场岛主";
        user().liandanshiLevel = 3;
        contesterFixtures({"6124", "6125", "6743", "6745"});
        shippedFixtures({"6744", "6747"});
    }
    void TearDown() override {
        auto& f = me::ApplicationFacade::getInstance();
        for (const auto* p : {"ConstCmdHuodong", "ConstDangwangsai", "ConstJianzhusai"})
            f.removeCommand(p);
        // A test may have removed a mediator itself by hiding its window, so each one is looked up
        // before it is taken away.
        for (const char* m : {"MdiHuodong", "MidDanwangsai", "MdiJianzhusai", "MdiDanfurnace"})
            if (f.hasMediator(m)) f.removeMediator(m);
        // These windows are singletons and keep their state between tests. One left open would
        // make the next test's check that it is shown pass without having been opened.
        for (auto* p : std::initializer_list<osvan::core::components::MyDialog*>{
                 UIHuodong::getInstance().get(), UIDanWangSaiNew::getInstance().get(),
                 UIjianzhusai::getInstance().get(),
                 me::view::panel::active::UIJianzhuLijieAlert::getInstance().get(),
                 me::view::panel::active::UIJianzhuRewardAlert::getInstance().get(),
                 me::view::panel::dialogs::UIBuyItemAlert::getInstance().get()})
            if (p->isShown()) p->hide();
        closePopups();
        MenuLinkHarness::TearDown();
        islandtest::loadSample();
    }
    static me::ApplicationFacade& facade() { return me::ApplicationFacade::getInstance(); }
    static UIDanWangSaiNew& window() { return *UIDanWangSaiNew::getInstance(); }
    // The call count is read before the window opens, because opening it on tab 1 sends one call,
    // the one for the score. A window that does not show returns false at once, without waiting
    // for a reply.
    bool openElixir() {
        const std::size_t n = server->calls().size();
        facade().sendNotification("ConstDangwangsai", Value(), "ConstDangwangsai_show");
        return window().isShown() && settle(n + 1);
    }
    // Replaces the stored reply, so a command stays refused on further calls until its fixture is
    // written again.
    void refuse(std::initializer_list<const char*> codes) {
        for (const char* c : codes)
            fixture(c, R"({"err": 503, "result": null})");
    }
    // The account "contester"'s rankings (names with markup characters) as the server's answers.
    void contesterFixtures(std::initializer_list<const char*> codes) {
        // Copied under the plain command number, without the account's name, which is where the
        // other replies lie too. Overwriting is needed because a reply may be there already, for
        // example the refusal that the ranking test writes and later replaces.
        for (const char* c : codes)
            std::filesystem::copy_file(std::filesystem::path(GAME_SOURCE_DIR) / "devserver/fixtures" /
                                           (std::string(c) + "@contester.json"),
                                       root / "fixtures" / (std::string(c) + ".json"),
                                       std::filesystem::copy_options::overwrite_existing);
    }
};

TEST_F(ContestsLinkTest, TheElixirContestsCallsSendNothingAndHandTheReplyOn) {
    auto& p = DanwangProxy::getInstance();
    // Each entry pairs a call with the command number and the parameters that have to go out. The
    // callback is a generic lambda argument, so the table can pass on whatever callable the check
    // supplies.
    const CallCase cases[] = {
        {"rankArr", [&](auto cb) { p.rankArr(cb); }, 6743, "[]"},
        {"lastRankArr", [&](auto cb) { p.lastRankArr(cb); }, 6744, "[]"},
        {"lijieRankArr", [&](auto cb) { p.lijieRankArr(cb); }, 6745, "[]"},
        {"getScore", [&](auto cb) { p.getScore(cb); }, 6747, "[]"},
    };
    expectEachCall(cases);
}

TEST_F(ContestsLinkTest, ARefusedCallNeverReachesItsCaller) {
    refuse({"6743", "6744", "6745", "6747"});
    auto& p = DanwangProxy::getInstance();
    int reached = 0;
    const auto cb = [&](const Value&) { ++reached; };
    p.rankArr(cb);
    p.lastRankArr(cb);
    p.lijieRankArr(cb);
    p.getScore(cb);
    // Waiting for four calls alone would not do, as the last reply could still be on its way. The
    // empty queue is part of the condition, so that the count of 0 is read after the refusals have
    // been handled.
    ASSERT_TRUE(pumpQueued([&] { return server->calls().size() >= 4 && queue().queueLength() == 0; }));
    ASSERT_TRUE(settle(4));
    closePopups();
    EXPECT_EQ(reached, 0);
}

TEST_F(ContestsLinkTest, TheHubShowsTheAccountsPeriodsAndAContestButtonHidesItAndKeepsItsMediator) {
    facade().sendNotification("ConstCmdHuodong", Value::array(), "ConstCmdHuodong_show");
    auto hub = UIHuodong::getInstance();
    ASSERT_TRUE(hub->isShown());
    // The cast result is used without a check, so a button has to have a child named levelText
    // that is a label.
    const auto label = [&](const std::shared_ptr<osvan::core::components::ButtonBox>& b) {
        return std::dynamic_pointer_cast<osvan::core::components::Label>(b->getChildByName("levelText"))
            ->text();
    };
    EXPECT_EQ(label(hub->danwangBtn), "本期: 3.2-3.8");
    EXPECT_EQ(label(hub->zhongzhiBtn), "下期: 3.10-3.17");
    EXPECT_EQ(label(hub->peiyuBtn), "敬请期待");
    EXPECT_EQ(label(hub->jianzhuBtn), "本期: 3.1-4.1");
    // The overlay named VsBox marks a button that cannot be used: it is hidden on the running
    // contest and shown on the coming one, whose button takes no mouse input either.
    EXPECT_FALSE(hub->danwangBtn->getChildByName("VsBox")->visible());
    EXPECT_TRUE(hub->zhongzhiBtn->getChildByName("VsBox")->visible());
    EXPECT_FALSE(hub->zhongzhiBtn->mouseEnabled());
    EXPECT_TRUE(hub->danwangBtn->mouseEnabled());

    hub->press("jianzhuBtn");
    EXPECT_FALSE(hub->isShown());
    EXPECT_TRUE(facade().hasMediator("MdiHuodong"));
    EXPECT_TRUE(UIjianzhusai::getInstance()->isShown());

    // Shown again through the same mediator; without a breeding building the button asks, and
    // either answer only closes the question.
    facade().sendNotification("ConstCmdHuodong", Value::array(), "ConstCmdHuodong_show");
    ASSERT_TRUE(hub->isShown());
    hub->press("peiyuBtn");
    EXPECT_FALSE(hub->isShown());
    EXPECT_TRUE(facade().hasMediator("MdiHuodong"));
    auto query = me::view::panel::alert::useAlert::UIQuerryMsgPopup::getInstance();
    EXPECT_EQ(query->text(), UIHuodong::kNoBreedingText);
    // Set up after the question has opened, so it records just what the answer sends. OK must not
    // lead to the build mall here.
    testsupport::NotificationRecorder seen({"BuildShopPanelCommand"});
    query->press("okBtn");
    EXPECT_TRUE(seen.seen.empty());
    EXPECT_FALSE(query->isShown());

    // Only the close button asks the hide, which takes the mediator away.
    facade().sendNotification("ConstCmdHuodong", Value::array(), "ConstCmdHuodong_show");
    ASSERT_TRUE(hub->isShown());
    hub->press("closeBtn");
    EXPECT_FALSE(hub->isShown());
    EXPECT_FALSE(facade().hasMediator("MdiHuodong"));
}

TEST_F(ContestsLinkTest, TheBreedingButtonFindsTheConfigurationsBreedingGroundByItsKind) {
    // The configuration sample's breeding ground carries an id outside 130400 to 130408.
    islandtest::loadSample();
    const auto ground = me::model::proxy::BuildProxy::getInstance().getItemBuildById("1005");
    ASSERT_TRUE(ground);
    ASSERT_EQ(ground->name, "培育场");
    place("30001", "201", "2", 0);  // a habitat first: not a breeding building
    const auto view = place("30002", ground->subcategoryId, ground->categoryId, 0);
    // The placed building needs the same configuration id as the sample's breeding ground, because
    // place was given just the categories.
    view->itemBuild()->id = ground->id;
    testsupport::NotificationRecorder seen({"DragonBreedCommand"});
    facade().sendNotification("ConstCmdHuodong", Value::array(), "ConstCmdHuodong_show");
    auto hub = UIHuodong::getInstance();
    ASSERT_TRUE(hub->isShown());
    hub->press("peiyuBtn");
    // The same object and not merely an equal one: the habitat placed first must have been passed
    // over.
    EXPECT_EQ(hub->breedBuilding(), view);
    ASSERT_EQ(seen.types(), std::vector<std::string>{"DragonBreedCommand_show"});
    EXPECT_FALSE(me::view::panel::alert::useAlert::UIQuerryMsgPopup::getInstance()->isShown());
    EXPECT_FALSE(hub->isShown());
}

TEST_F(ContestsLinkTest, TabOneShowsTheRunningEditionTheScoreAndASortedCopyOfTheElixirs) {
    auto& medicine = me::model::proxy::DanMedicineProxy::getInstance();
    // A copy of the list in its own order. The window sorts what it shows, and comparing with this
    // copy afterwards proves that the proxy's list was left as it was.
    const auto before = medicine.formulasOfType(4);
    ASSERT_TRUE(openElixir());
    EXPECT_EQ(window().curIndex(), 1);
    EXPECT_EQ(lastCallOf(6747)["paras"].size(), 0u);
    EXPECT_EQ(text(window().pointTxt), "当前积分:540");
    EXPECT_EQ(text(window().timeTxt2), "比赛阶段:3月2日10:05至3月8日22:00");
    EXPECT_EQ(window().activePeriod(), 1);
    window().refreshTxt();
    // From 5 March 9:00 to 8 March 22:00 it is 3 days and 13 hours, and the hours are dropped.
    EXPECT_EQ(text(window().timeTxt1), "剩余:3天");
    ASSERT_EQ(window().medicineShown().size(), 2u);
    EXPECT_EQ(window().medicineShown()[0]->id, "66001");
    EXPECT_EQ(medicine.formulasOfType(4), before);
    // The second row, counted from 0. Its rate of 9000 in the configuration's unit shows as 90%.
    auto cell = window().danList->getCell(1);
    ASSERT_TRUE(cell);
    const auto child = [&](const char* n) {
        return std::dynamic_pointer_cast<osvan::core::components::Label>(cell->getChildByName(n))->text();
    };
    EXPECT_EQ(child("levelTxt"), "2级");
    EXPECT_EQ(child("pointTxt"), "积分30");
    EXPECT_EQ(child("numTxt"), "成功率:90%");

    // The countdown passes the end: the settlement text at the next tick.
    user() = me::model::vo::Player();
    // One second past the end of the contest and well before the settlement ends at 23:30. No
    // reply is needed for the change: refreshTxt compares the clock with the running period.
    user().setTs(at(3, 8, 22, 0, 1));
    window().refreshTxt();
    EXPECT_FALSE(window().timeTxt1->visible());
    EXPECT_EQ(text(window().timeTxt2), "比赛结算阶段:3月8日22:00至23:30");
}

TEST_F(ContestsLinkTest, TabsAskOnlyWhenOpenedAndRepliesAfterAHideAreDropped) {
    ASSERT_TRUE(openElixir());
    std::size_t n = server->calls().size();
    window().press("helptab3");
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(text(window().lastNameTxt1), "丹心");
    EXPECT_EQ(text(window().pointTxt1), "积分：1800");
    EXPECT_EQ(text(window().lastNameTxt3), "虚位以待");
    window().press("helptab3");  // the tab on show asks nothing
    advance(1000);
    EXPECT_EQ(server->calls().size(), n);
    window().press("helptab4");
    ASSERT_TRUE(settle(++n));
    ASSERT_EQ(window().everyMedicineRank().size(), 3u);
    // The list builds its cells when a frame runs, so getCell needs one after the reply has filled
    // the ranking.
    uitest::frame();
    // The name contains markup characters and has to appear literally, not be read as tags.
    EXPECT_EQ(text(std::dynamic_pointer_cast<osvan::core::components::Label>(
                  window().everyRankList->getCell(2)->getChildByName("nameTxt"))),
              "<药>&王");

    // Asked, then hidden before the reply: the reply is dropped.
    window().press("helptab3");
    // Marks the labels, which still hold the names from the first visit to this tab. Without the
    // mark a late reply would write the same text again and go unnoticed.
    for (const auto& l : {window().lastNameTxt1, window().lastNameTxt2})
        l->setText("-");
    // Sent between the request and its reply. The call still reaches the server, which is why the
    // count goes up by one all the same.
    facade().sendNotification("ConstDangwangsai", Value(), "ConstDangwangsai_hide");
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(text(window().lastNameTxt1), "-");
    EXPECT_FALSE(facade().hasMediator("MidDanwangsai"));
    // The next opening is on tab 1 again.
    ASSERT_TRUE(openElixir());
    EXPECT_EQ(window().curIndex(), 1);
}

TEST_F(ContestsLinkTest, TheShopKeepsCatalogOrderAndABuyGoesToTheBuildMall) {
    ASSERT_TRUE(openElixir());
    window().press("helptab5");
    std::vector<std::string> ids;
    for (const auto& i : window().nowItemArr())
        ids.push_back(i->id);
    EXPECT_EQ(ids, (std::vector<std::string>{"68101", "68102", "68103"}));
    testsupport::NotificationRecorder seen({"BuildShopPanelCommand"});
    // The index counts from 0 in the order shown, so 1 is the item 68102. The sale itself is left
    // to the build mall, which gets the id as the first value of the notification.
    window().shopListClick(1);
    auto dialog = me::view::panel::dialogs::UIBuyItemAlert::getInstance();
    ASSERT_TRUE(dialog->isShown());
    dialog->press("buyBtn");
    EXPECT_FALSE(dialog->isShown());
    EXPECT_TRUE(window().isShown());
    ASSERT_EQ(seen.seen.size(), 1u);
    EXPECT_EQ(seen.seen[0].type, "BuildShopPanelCommand_card_click");
    EXPECT_EQ(seen.seen[0].body[0].toString(), "68102");
}

TEST_F(ContestsLinkTest, RewardTiersAndTheFurnaceButton) {
    ASSERT_TRUE(openElixir());
    window().press("helptab6");
    uitest::frame();
    // Rows count from 0, so row 3 is the prize for taking part. That tier has one kind of reward,
    // and its second number stays empty instead of reading x0.
    const auto label = [&](int row, const std::string& n) {
        return std::dynamic_pointer_cast<osvan::core::components::Label>(
                   window().rewardList->getCell(row)->getChildByName(n))
            ->text();
    };
    EXPECT_EQ(label(0, "numTxt"), "第一名");
    EXPECT_EQ(label(0, "numTxt1"), "x1");
    EXPECT_EQ(label(0, "numTxt3"), "x5");
    EXPECT_EQ(label(3, "numTxt"), "参与奖");
    EXPECT_EQ(label(3, "numTxt1"), "x20");
    EXPECT_EQ(label(3, "numTxt2"), "");

    // No furnace on the island: the question, whose OK closes the window for the build mall.
    testsupport::NotificationRecorder seen({"ConstDanfurnace", "BuildShopPanelCommand"});
    window().press("danluBtn");
    auto query = me::view::panel::alert::useAlert::UIQuerryMsgPopup::getInstance();
    ASSERT_TRUE(query->isShown());
    EXPECT_EQ(query->text(), "你的岛屿暂时还未拥有炼丹炉,赶快去建造一个吧!");
    query->press("okBtn");
    EXPECT_FALSE(window().isShown());
    ASSERT_EQ(seen.seen.size(), 1u);
    EXPECT_EQ(seen.seen[0].type, "BuildShopPanelCommand_show");

    // Two furnaces: the furnace window is asked for once.
    place("20001", "314", "3", 0);
    place("20002", "314", "3", 0);
    ASSERT_TRUE(openElixir());
    window().press("danluBtn");
    ASSERT_EQ(seen.seen.size(), 2u);
    EXPECT_EQ(seen.seen[1].type, "ConstDanfurnace_show");
}

TEST_F(ContestsLinkTest, TheBreakdownOfTheIsland) {
    auto& u = user();
    u.buildChainConst = platform::data::Json::parse(R"([["e","f","w"],["f","f","w","w"]])");
    u.luckyPet = platform::data::Json::parse(R"(["3001","3002","3004"])");
    struct H {
        const char* elem;
        double bonus;
    };
    // Category, elements and chain bonus. The building of category 3 is no habitat and adds no
    // points. The habitat with two elements has no line of its own and adds nothing to the total
    // either.
    std::vector<JianzhuBreakdown::Building> buildings = {{"2", "e", 0.15}, {"2", "f", 0.15}, {"2", "w", 0.15},
                                                         {"2", "w", 0},    {"2", "f,w", 0},  {"3", "f", 0}};
    // The middle number is the strengthening level, worth 20 points each on top of 200: 3001 gives
    // 200 + 3 x 20 = 260, 3002 gives 200 and 3004 gives 220. 3000 is not on the lucky list and
    // gives nothing.
    std::vector<JianzhuBreakdown::Pet> pets = {
        {"3001", 3, "f"}, {"3002", 0, "f"}, {"3000", 2, "e"}, {"3004", 1, "f,w"}};
    const auto& params = me::model::proxy::GameProxy::getInstance().GlobalParam();
    const auto got = JianzhuBreakdown::compute(params.get(), u.buildChainConst, u.luckyPet, buildings, pets);
    // Lists the combinations on offer, whether or not the island has formed them: three elements
    // bring 15%, four bring 25%.
    EXPECT_EQ(got.chains, "本期连锁\n土-火-水+15%\n火-火-水-水+25%\n");
    EXPECT_EQ(got.lucky,
              "本期福兽\n火焰兽200(+20)每强化星级+20)\n水灵兽200(+20)每强化星级+20)\n"
              "金甲兽200(+20)每强化星级+20)\n");
    // 114 a chained habitat (100 x 1.15 is cut), the later lucky pet's points on the fire line,
    // the two-element habitat on no line, the lucky pet living there in the total.
    EXPECT_EQ(got.base, "基础积分\n火系领地:114分 + 福兽200分\n土系领地:114分\n水系领地:214分\n总积分:1122");
    // Water has one chained and one plain habitat, 114 + 100 = 214. The habitats make 442 and the
    // three lucky pets 680, together 1122.
    EXPECT_EQ(got.total, 114 + 114 + 214 + 260 + 200 + 220);
}

TEST_F(ContestsLinkTest, TheBuildingContestsRankingChampionsAndRewards) {
    auto w = UIjianzhusai::getInstance();
    std::size_t n = server->calls().size();
    facade().sendNotification("ConstJianzhusai", Value(), "ConstJianzhusai_show");
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(w->rankRows().size(), 4u);
    // The player is not among the four ranked rows, so the rank reads as unlisted while the name
    // and the points are still filled in.
    EXPECT_EQ(text(w->myRankTxt), "未上榜");
    EXPECT_EQ(text(w->myNameTxt), "赛场岛主");
    EXPECT_EQ(text(w->myPointTxt), "1460");

    w->press("lijieBtn");
    ASSERT_TRUE(settle(++n));
    auto champions = me::view::panel::active::UIJianzhuLijieAlert::getInstance();
    // This label takes markup, so the name's special characters stay escaped in its text. The
    // label checked next holds plain text and shows them as they are.
    EXPECT_EQ(text(champions->myText), "第1届霸主:岛主甲\n第2届霸主:筑梦师\n第3届霸主:&lt;海&gt;&amp;风\n");
    EXPECT_EQ(text(champions->nameTxt), "<海>&风");
    champions->hide();

    w->press("rewardBtn");
    auto rewards = me::view::panel::active::UIJianzhuRewardAlert::getInstance();
    EXPECT_EQ(text(rewards->itemTxt1), "金甲兽x1");
    const auto stone = me::model::proxy::StoneProxy::getInstance().getStoneById("48001");
    ASSERT_TRUE(stone);
    // The name comes from the configuration's stone table, so the check holds after a renaming
    // there; just the number 3 is fixed here.
    EXPECT_EQ(text(rewards->itemTxt6), stone->name + "x3");
    EXPECT_EQ(me::model::proxy::JianzhuRankProxy::getInstance().rewardArr().size(), 7u);
    rewards->hide();

    // Refused: the ranking stays empty and the player's line keeps its texts.
    facade().sendNotification("ConstJianzhusai", Value(), "ConstJianzhusai_hide");
    refuse({"6124"});
    facade().sendNotification("ConstJianzhusai", Value(), "ConstJianzhusai_show");
    ASSERT_TRUE(settle(++n));
    closePopups();
    EXPECT_EQ(w->rankRows().size(), 0u);
    EXPECT_EQ(text(w->myPointTxt), "1460");

    // A ranking reply after the window hid is dropped.
    contesterFixtures({"6124"});
    w->myPointTxt->setText("-");
    // Asks for the ranking directly on the window that is still open, so that the hide on the next
    // line falls between the request and the reply.
    w->initPanel();
    facade().sendNotification("ConstJianzhusai", Value(), "ConstJianzhusai_hide");
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(text(w->myPointTxt), "-");
}

}  // namespace
}  // namespace linktest
