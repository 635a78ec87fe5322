// The lotteries against the development server, on the configuration and player of the account
// "lucky" (and "lotteryover", "refused"): the draws' windows, tickets taken and prizes credited only
// when the server accepts, the purchase offered for a shortfall, and windows that never stay locked.

#include "LotteryLinkHarness.h"

namespace linktest {
namespace {

// Drives the daily draw, the prize viewer and the turntable against the server and checks what
// each action leaves behind. A draw runs from the notification that shows the window, over a tap,
// to settle(), which returns once the reply has been delivered; tickets, prizes and counters are
// compared after that. Spins and effects follow the manual clock, so advance() and spinToEnd()
// carry them on. The windows are singletons that outlive a test, so state such as the turntable's
// last period can come from an earlier one.
class LotteryLinkTest : public LotteryLinkHarness {};

TEST_F(LotteryLinkTest, DrawsOnlyInsideTheWindowAndTheWarningClosesTheWindow) {
    struct Case {
        const char* name;
        double clock;
        const char* refusal;
    };
    // The start belongs to the window and the end does not: 1766700000 is accepted and one second
    // less is not yet open, 1767299999 is accepted and 1767300000 is over.
    for (const Case c : {Case{"at the start", kWindowStart, ""},
                         Case{"a second before", kWindowStart - 1, CmdPanelChouJiang::kNotOpen},
                         Case{"at the end", kWindowEnd, CmdPanelChouJiang::kOver},
                         Case{"a second before the end", kWindowEnd - 1, ""}})
        EXPECT_EQ(CmdPanelChouJiang::windowRefusal(c.clock, static_cast<std::int64_t>(kWindowStart),
                                                   static_cast<std::int64_t>(kWindowEnd)),
                  c.refusal)
            << c.name;

    // "lotteryover" lives after every window: nothing is sent, OK closes the window, input is back.
    as("lotteryover", 1767400000);
    daily("PanelChouJiangCommand_show");
    ASSERT_TRUE(window().isShown());
    const std::size_t n = server->calls().size();
    tap("oneBtn");
    ASSERT_TRUE(warning().isShown());
    EXPECT_EQ(warning().text(), CmdPanelChouJiang::kOver);
    EXPECT_FALSE(window().blocked());
    warning().pressOk();
    EXPECT_FALSE(window().isShown());
    EXPECT_EQ(server->calls().size(), n);
    EXPECT_EQ(stored("45408"), 3);
}

TEST_F(LotteryLinkTest, DailyDrawTakesTicketsAndCreditsPrizesAtTheReply) {
    daily("PanelChouJiangCommand_show");
    ASSERT_TRUE(window().isShown());
    EXPECT_EQ(label(window().lbl_45408txt), "3");
    EXPECT_EQ(label(window().fiveCostTXT), "3/5");
    EXPECT_EQ(window().pool.size(), 10u) << "the daily row's tag";

    // Three tickets and a five-draw: the purchase of the two missing, nothing drawn, still usable.
    const std::size_t n = server->calls().size();
    // A five-draw costs five tickets and three are held, so 5 - 3 = 2 are offered. The offer takes
    // the place of the request, so the call count stays at n.
    tap("fiveBtn");
    ASSERT_TRUE(UIGoumaidaojuAlert::getInstance()->isShown());
    EXPECT_EQ(label(UIGoumaidaojuAlert::getInstance()->lbl_buyNum), "2");
    EXPECT_EQ(server->calls().size(), n);
    EXPECT_FALSE(window().blocked());
    UIGoumaidaojuAlert::getInstance()->tapOn("cancelBtn");

    // One ticket: 6708 with ["t",1]; the ticket goes and 8050 (10 diamonds) is paid at the reply.
    const double cash = user().cash();
    tap("oneBtn");
    // The window is locked from the tap on, before any reply has come, and stays so until the
    // prize list is shown.
    EXPECT_TRUE(window().blocked());
    ASSERT_TRUE(settle(n + 1));
    EXPECT_EQ(platform::data::Json::stringify(lastCallOf(6708)["paras"]), R"(["t",1])");
    EXPECT_EQ(stored("45408"), 2);
    EXPECT_EQ(user().cash(), cash + 10);
    EXPECT_EQ(window().result, std::vector<std::string>{"8050"});
    EXPECT_TRUE(window().resultBox->visible());
    // The list waits for the first effect; its completion never comes headless, the time-out ends it.
    EXPECT_TRUE(window().effectClip1->visible());
    EXPECT_FALSE(window().resultList->visible());
    EXPECT_TRUE(window().blocked());
    // One jump by the full time-out is enough: the tick it runs ends the effect and, with a single
    // prize, goes straight to the list and unlocks.
    advance(static_cast<std::int64_t>(me::view::panel::huodong::LotteryEffect::kTimeoutMs));
    EXPECT_FALSE(window().effectClip1->visible());
    EXPECT_FALSE(window().effectClip2->visible()) << "one prize: no second effect";
    EXPECT_TRUE(window().resultList->visible());
    EXPECT_FALSE(window().blocked());
    EXPECT_EQ(label(window().oneCostTXT), "2/1");
    tap("continueBtn");
    EXPECT_TRUE(window().awardBox->visible());
}

TEST_F(LotteryLinkTest, AManyPrizeDrawPlaysBothEffectsAndHidingMidEffectUnlocks) {
    using me::view::panel::huodong::LotteryEffect;
    const auto ms = static_cast<std::int64_t>(LotteryEffect::kTimeoutMs);
    // Replaces the shipped single-prize reply. Three prizes come back for five tickets; what
    // matters here is that there is more than one.
    fixture("6708", R"({"err": 0, "result": {"itemArr": ["8050", "8063", "3029"]}})");
    user().setCash(200);
    struct Case {
        const char* name;
        bool hideMidway;
    };
    for (const Case c : {Case{"played to the list", false}, Case{"hidden during the first effect", true}}) {
        SCOPED_TRACE(c.name);
        // Emptying the store gives each case exactly five tickets, whatever the draw before it
        // took or added.
        island->storeStones().clear();
        auto t = me::model::proxy::StoneProxy::getInstance().getStoneById("45408");
        ASSERT_TRUE(t);
        t->count = 5;
        island->putInStore(t);
        daily("PanelChouJiangCommand_show");
        const std::size_t n = server->calls().size();
        tap("fiveBtn");
        ASSERT_TRUE(settle(n + 1));
        EXPECT_TRUE(window().effectClip1->visible());
        if (c.hideMidway) {
            daily("PanelChouJiangCommand_hide");
            EXPECT_FALSE(window().blocked());
            EXPECT_FALSE(window().effectClip1->visible());
            // Goes well past the first effect's time-out: were that still pending, it would fire
            // in this tick and the second effect would be showing.
            advance(2 * ms);
            EXPECT_FALSE(window().effectClip2->visible()) << "nothing follows a stopped effect";
            daily("PanelChouJiangCommand_show");
            EXPECT_TRUE(window().awardBox->visible());
            EXPECT_FALSE(window().resultBox->visible());
            daily("PanelChouJiangCommand_hide");
            continue;
        }
        // Each effect has its own time-out. The second starts when the first ends, and the lock
        // spans both, 2 * ms in all.
        advance(ms);
        EXPECT_FALSE(window().effectClip1->visible());
        EXPECT_TRUE(window().effectClip2->visible()) << "many prizes: the second effect";
        EXPECT_TRUE(window().blocked());
        advance(ms);
        EXPECT_FALSE(window().effectClip2->visible());
        EXPECT_TRUE(window().resultList->visible());
        EXPECT_EQ(window().resultList->repeatX(), 4);
        EXPECT_FALSE(window().blocked());
        daily("PanelChouJiangCommand_hide");
    }
}

TEST_F(LotteryLinkTest, RefusedOrEmptyDrawsChangeNothingAndUnlockTheWindow) {
    struct Case {
        const char* name;
        const char* account;
        const char* reply;
    };
    // The first case keeps the shipped refusal of its account; the other two overwrite the plain
    // 6708 reply that "lucky" gets. Those two carry err 0, so a successful call without prizes
    // must not take a ticket either.
    for (const Case c : {Case{"refused by the server", "refused", nullptr},
                         Case{"an empty prize list", "lucky", R"({"err": 0, "result": {"itemArr": []}})"},
                         Case{"no result", "lucky", R"({"err": 0, "result": null})"}}) {
        SCOPED_TRACE(c.name);
        as(c.account, kLuckyClock);
        if (c.reply) fixture("6708", c.reply);
        daily("PanelChouJiangCommand_show");
        const std::size_t n = server->calls().size();
        const double cash = user().cash();
        tap("oneBtn");
        ASSERT_TRUE(settle(n + 1));
        closePopups();
        // The island is loaded once per test and not per case, so a ticket wrongly taken in one
        // case would also show in the next.
        EXPECT_EQ(stored("45408"), 3);
        EXPECT_EQ(user().cash(), cash);
        EXPECT_FALSE(window().blocked());
        EXPECT_FALSE(window().resultBox->visible());
        daily("PanelChouJiangCommand_hide");
    }
}

// Both sort keys compare as text: 3029 and 8050 share weight 100 and fall in id order, then weight
// 3000 comes before 400 because "3" sorts before "4", which puts 8063 ahead of 8049.
TEST_F(LotteryLinkTest, ThePrizeViewerOrdersByWeightThenIdAsTextAndCloses) {
    using me::view::panel::huodong::UIPanelActionItemView;
    // Row 29 maps 8063 to 3000, 8049 to 400, 8050 to 100 and 3029 to 100.
    EXPECT_EQ(UIPanelActionItemView::prizesOf("29"),
              (std::vector<std::string>{"3029", "8050", "8063", "8049"}));
    EXPECT_TRUE(UIPanelActionItemView::prizesOf("no such row").empty());
    auto& f = me::ApplicationFacade::getInstance();
    // The harness registers the two draw commands but not the viewer's, so this test adds it and
    // takes it away again.
    f.registerCommand<me::controller::command::huodong::CmdActionItemView>("PanelActionItemViewCommand");
    f.sendNotification("PanelActionItemViewCommand", Value::array({Value("30")}),
                       "PanelActionItemViewCommand_show");
    const auto viewer = UIPanelActionItemView::getInstance();
    ASSERT_TRUE(viewer->isShown());
    EXPECT_EQ(viewer->prizes().size(), 4u);
    tapNamed(*viewer, "btnClose");
    EXPECT_FALSE(viewer->isShown());
    EXPECT_FALSE(f.hasMediator("PanelActionItemViewMediator"));
    f.removeCommand("PanelActionItemViewCommand");
}

TEST_F(LotteryLinkTest, TheSpinRampsUpAndDownAroundItsSteps) {
    // The count is 31 plus the prize's cell: 4 gives 35 and 7 gives 38. A cell of -1 goes through
    // the same sum and gives 30.
    EXPECT_EQ(UIPanelZhuanPan::stepsFor(4), 35);
    EXPECT_EQ(UIPanelZhuanPan::stepsFor(-1), 30);
    EXPECT_EQ(UIPanelZhuanPan::stepsFor(7), 38);
    struct Case {
        int c, R;
        double period;
    };
    // Both edges of every band are checked for a spin of 35 steps: 180 ms for steps 1 to 3, 130 to
    // step 6, 80 to 9, 30 to 25, then 80 to 29, 130 to 32 and 180 to 35.
    for (const Case c :
         {Case{1, 35, 180}, Case{3, 35, 180}, Case{4, 35, 130}, Case{6, 35, 130}, Case{7, 35, 80},
          Case{9, 35, 80}, Case{10, 35, 30}, Case{25, 35, 30}, Case{26, 35, 80}, Case{29, 35, 80},
          Case{30, 35, 130}, Case{32, 35, 130}, Case{33, 35, 180}, Case{35, 35, 180}})
        EXPECT_EQ(UIPanelZhuanPan::periodAfter(c.c, c.R), c.period) << c.c << " of " << c.R;
}

TEST_F(LotteryLinkTest, TurntableRefusesByStageAndOffersTicketsForAShortTenDraw) {
    wheel("CmdPanelZhuanPan_show");
    auto& w = turntable();
    ASSERT_TRUE(w.isShown());
    // Overrides the limits the configuration gave, so the table below can be worked out from 20
    // primary draws, 5 advanced ones and one free draw of each kind.
    w.cjAll = 20;
    w.gjAll = 5;
    w.cjFree = 1;
    w.gjFree = 1;
    struct Case {
        const char* name;
        std::int32_t chuji, gaoji, dayChuji, held;
        const char* button;
        const char* warning;  // "" when no warning
        std::int32_t buy;     // the purchase offered, 0 for none
    };
    // A ten-draw needs ten draws left in the stage: at 11 of 20 nine are left and it is refused;
    // at 10 of 20 exactly ten are left, so the tickets decide and 10 - 7 = 3 are offered. With
    // none drawn today the free draw is still open, and that refuses a ten-draw too.
    const Case cases[] = {
        {"primary stage full", 20, 0, 5, 12, "chujiCJ", UIPanelZhuanPan::kNoPrimary, 0},
        {"advanced stage under way", 20, 2, 5, 12, "chujiCJ", UIPanelZhuanPan::kNoPrimary, 0},
        {"advanced before the primary stage is full", 5, 0, 5, 12, "gaojiCJ", UIPanelZhuanPan::kNoAdvanced,
         0},
        {"ten-draw in a full stage", 20, 0, 5, 12, "shilianchou", UIPanelZhuanPan::kNoTen, 0},
        {"nine draws left", 11, 0, 11, 12, "shilianchou", UIPanelZhuanPan::kTenShort, 0},
        {"free stage", 0, 0, 0, 12, "shilianchou", UIPanelZhuanPan::kTenFree, 0},
        {"seven tickets", 10, 0, 10, 7, "shilianchou", "", 3},
        {"no ticket left", 5, 0, 5, 0, "chujiCJ", "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        closePopups();
        // closePopups() does not cover the purchase alert; left open by one case, it would pass
        // for the next one's.
        UIGoumaidaojuAlert::getInstance()->hide();
        w.ChujiCount = c.chuji;
        w.GaojiCount = c.gaoji;
        w.allCount_chuji = c.dayChuji;
        w.resetCostInfo();
        // Set after resetCostInfo(), so that the case's own count is the one request() finds.
        w.tickets1 = c.held;
        const std::size_t n = server->calls().size();
        w.request(c.button);
        EXPECT_EQ(warning().isShown() ? warning().text() : std::string(), c.warning);
        EXPECT_EQ(UIGoumaidaojuAlert::getInstance()->isShown(), c.buy > 0);
        if (c.buy > 0) {
            EXPECT_EQ(label(UIGoumaidaojuAlert::getInstance()->lbl_buyNum), std::to_string(c.buy));
        }
        // Waits until no call is in flight, so a draw sent by mistake would have reached the
        // server and be counted below.
        settle(n);
        EXPECT_EQ(server->calls().size(), n) << "nothing drawn";
    }
}

TEST_F(LotteryLinkTest, TurntableDrawsTakeTicketsAtTheReplyAndSpinToThePrize) {
    // lucky: ChujiCount 3 and 3 primary draws today, one free a day: tickets are used.
    user().ChujiCount = 3;
    // Three draws today are past the one free draw, so the window opens in ticket mode, as
    // isUseTool1 and the true in the request's parameters show. The counters have to be set before
    // the window is shown.
    user().allCount_chuji = 3;
    wheel("CmdPanelZhuanPan_show");
    auto& w = turntable();
    ASSERT_TRUE(w.isShown());
    EXPECT_TRUE(w.primaryPage);
    EXPECT_TRUE(w.isUseTool1);
    EXPECT_EQ(label(w.lbl_45402Num), "12");
    EXPECT_NE(w.rulesText().find("1. 活动期间，玩家可以花费10钻石进行初级抽奖;\n"), std::string::npos);

    // The window lives for the whole run: its first spin waits 50 ms, every spin after one that ran
    // to its end waits the 180 ms that spin's last step left.
    const std::int64_t heldWait = static_cast<std::int64_t>(w.nextPeriod());
    EXPECT_EQ(heldWait, w.lastSpinSteps() == 0 ? 50 : 180);

    // A single primary draw: 3029 sits at cell 2, so 33 steps; one ticket goes and the pet is stored.
    std::size_t n = server->calls().size();
    tapWheel("chujiCJ");
    ASSERT_TRUE(settle(n + 1));
    EXPECT_EQ(platform::data::Json::stringify(lastCallOf(6722)["paras"]), R"(["chuji","1",true])");
    EXPECT_EQ(stored("45402"), 11);
    EXPECT_EQ(user().ChujiCount, 4);
    EXPECT_FALSE(w.controlsOn());
    std::int64_t firstWait = 0;
    EXPECT_EQ(spinToEnd(&firstWait), 33);
    EXPECT_EQ(firstWait, heldWait) << "50 on the first spin of the run";
    EXPECT_EQ(w.highlighted(), 2);
    // The stop's effect plays with the controls still off; the time-out ends it headless.
    EXPECT_TRUE(w.effectClip1->visible());
    EXPECT_FALSE(w.controlsOn());
    advance(static_cast<std::int64_t>(me::view::panel::huodong::LotteryEffect::kTimeoutMs));
    EXPECT_FALSE(w.effectClip1->visible());
    EXPECT_TRUE(w.controlsOn());

    // The ten-draw after it: asked first, ten tickets at the reply, 2 + 31 steps, then the list.
    tapWheel("shilianchou");
    ASSERT_TRUE(query().isShown());
    EXPECT_EQ(query().text(), UIPanelZhuanPan::kTenAsk);
    n = server->calls().size();
    query().press("okBtn");
    ASSERT_TRUE(settle(n + 1));
    EXPECT_EQ(platform::data::Json::stringify(lastCallOf(6722)["paras"]), R"(["chuji","10",true])");
    // Of the 12 tickets one went to the single draw and ten to this one, which leaves 1.
    EXPECT_EQ(stored("45402"), 1);
    EXPECT_EQ(spinToEnd(&firstWait), 33);
    EXPECT_EQ(firstWait, 180) << "the period the last spin's last step left";
    EXPECT_TRUE(UIPanelShowAward::getInstance()->isShown());
    EXPECT_EQ(UIPanelShowAward::getInstance()->ids().size(), 10u);
}

TEST_F(LotteryLinkTest, HidingMidSpinStopsItAndGivesTheControlsBack) {
    wheel("CmdPanelZhuanPan_show");
    auto& w = turntable();
    const std::size_t n = server->calls().size();
    tapWheel("chujiCJ");
    ASSERT_TRUE(settle(n + 1));
    ASSERT_TRUE(w.spinning());
    advance(400);
    wheel("CmdPanelZhuanPan_hide");
    EXPECT_FALSE(w.spinning());
    // The step has to return to 0 as well: spinToEnd() takes the first step above 0 as the end of
    // the first wait, so a leftover would spoil the next measurement.
    EXPECT_EQ(w.spinStep(), 0);
    EXPECT_TRUE(w.controlsOn());
    // Hidden while the stop's effect plays: the effect goes and the controls come back.
    wheel("CmdPanelZhuanPan_show");
    const std::size_t e = server->calls().size();
    tapWheel("chujiCJ");
    ASSERT_TRUE(settle(e + 1));
    // Returns as soon as the spin ends, before the effect's time-out has passed, so the hide below
    // falls in the middle of the effect.
    spinToEnd();
    ASSERT_TRUE(w.effectClip1->visible());
    wheel("CmdPanelZhuanPan_hide");
    EXPECT_FALSE(w.effectClip1->visible());
    EXPECT_TRUE(w.controlsOn());
    // Refused outside its window ("lotteryover"): nothing sent, OK closes the window.
    as("lotteryover", 1767400000);
    // The clock is now 100000 s past the window's end. Showing is still allowed; the refusal comes
    // at the tap.
    wheel("CmdPanelZhuanPan_show");
    const std::size_t m = server->calls().size();
    tapWheel("chujiCJ");
    ASSERT_TRUE(warning().isShown());
    EXPECT_EQ(warning().text(), CmdPanelChouJiang::kOver);
    warning().pressOk();
    EXPECT_FALSE(w.isShown());
    EXPECT_EQ(server->calls().size(), m);
}

TEST_F(LotteryLinkTest, ARefusedTurntableDrawChangesNoTicketCounterOrControl) {
    as("refused", kLuckyClock);
    user().setGold(5000);
    // Three draws today use up the free one, so this draw would cost a ticket; a free draw could
    // not show that the ticket stays.
    user().ChujiCount = 3;
    user().allCount_chuji = 3;
    wheel("CmdPanelZhuanPan_show");
    auto& w = turntable();
    const std::size_t n = server->calls().size();
    const double gold = user().gold();
    tapWheel("chujiCJ");
    ASSERT_TRUE(settle(n + 1));
    closePopups();
    EXPECT_EQ(lastCallOf(6722)["paras"][2].toString(), "true") << "a ticket draw";
    EXPECT_EQ(stored("45402"), 12);
    EXPECT_EQ(user().ChujiCount, 3);
    EXPECT_EQ(user().allCount_chuji, 3);
    EXPECT_EQ(user().gold(), gold);
    // A spin starts from an accepted reply, so after a refusal there is nothing to wait for and
    // the controls are back without moving the clock.
    EXPECT_FALSE(w.spinning());
    EXPECT_TRUE(w.controlsOn());
}

}  // namespace
}  // namespace linktest
