// The balance synchronisation after a paid recharge against the development server: the balance
// the server reports decides between the question to recharge again and the continue-or-exit
// alert; the first-recharge mark; refusals counting as misses; hiding stops every timer. Then each
// way the simulated channel ends a payment, with its paid orders reported to the server's wallet:
// what the player record and the wallet hold afterwards.

#include <fstream>
#include <iterator>
#include <string>

#include "LinkHarness.h"
#include "com/quenda/mirbane/extendsion/ExtendSion.h"
#include "devserver/Gateway.h"
#include "me/ApplicationFacade.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/pay/PayMoneyCommand.h"
#include "me/model/proxy/PayProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/natx/NATX_Any.h"
#include "me/natxManager/NATXManager.h"
#include "me/rpc/Mod_SysMessage.h"
#include "me/view/panel/alert/useAlert/AutoSynchronizationPaymentAlert.h"
#include "me/view/panel/alert/useAlert/UIInfoTipAlert.h"
#include "me/view/panel/alert/useAlert/UIQueryContinueOrExitGameAlert.h"
#include "me/view/panel/pay/UIPanelPayMoney.h"
#include "osvan/UiHarness.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "osvan/core/structure/UIPanelStruct.h"
#include "platform/amf/AmfPacket.h"
#include "platform/data/Base64.h"
#include "platform/data/ByteArray.h"
#include "platform/net/WaitedPost.h"
#include "support/ChannelSdk.h"
#include "support/NotificationRecorder.h"

namespace linktest {
namespace {

using ua::AutoSynchronizationPaymentAlert;
using ua::UIQueryContinueOrExitGameAlert;
// Passed to show() and expected back unchanged on the popup.
constexpr const char* kText = "充值验证中，元宝到账会有短时间延迟，正在同步您的余额，请稍等......";

// Plays a recharge of 6 yuan by a player holding 35 yuanbao. At 10 yuanbao for a yuan the expected
// balance is 35 + 60 = 95, the figure most cases below turn on.
class PaySyncLinkTest : public LinkHarness {
  protected:
    void SetUp() override {
        uitest::ui();
        LinkHarness::SetUp();
        user().yuanbao = 35;
        user().firstPayGift = false;
        user().myFirstPayGiftState = 0;
    }
    void TearDown() override {
        // Hiding the popup stops its timers, so this comes before the base takes the server away.
        sync().hide();
        osvan::core::structure::UIAlertStruct::instance()->closeAll();
        LinkHarness::TearDown();
    }
    static AutoSynchronizationPaymentAlert& sync() { return *AutoSynchronizationPaymentAlert::getInstance(); }
    static UIQueryContinueOrExitGameAlert& failed() { return *UIQueryContinueOrExitGameAlert::getInstance(); }
    // Counts the balance queries that reached the server, refused ones included. It grows over the
    // whole test, so callers compare it with an earlier reading.
    std::size_t balanceQueries() const {
        std::size_t n = 0;
        for (const auto& c : server->calls())
            if (c["cmd"].toInt() == 8808) ++n;
        return n;
    }
    // The argument is pasted in as raw JSON, which lets a case pass a quoted text to play a junk
    // balance.
    void balance(const std::string& result) { fixture("8808", R"({"err": 0, "result": )" + result + "}"); }
    // The popup being gone is not enough: a query still in flight could change the balance after
    // the checks.
    bool decided() {
        return run([&] { return !sync().isShown() && queue().connection().callsInFlight() == 0; });
    }
};

TEST_F(PaySyncLinkTest, TheServersBalanceDecidesBetweenTheQuestionAndTheFailureAlert) {
    // Only a balance equal to the expected one counts as arrived, so 100 is a miss just like 40.
    // On a miss the player's record keeps its 35 and does not take over what the server reported.
    const struct {
        const char* name;
        std::int32_t seconds;
        const char* server;
        bool arrived;
        std::int32_t yuanbaoAfter;
    } cases[] = {
        {"exact", 20, "95", true, 95},
        {"more than expected until the end", 20, "100", false, 35},
        {"short until the end", 20, "40", false, 35},
        {"no countdown, one poll matches", 0, "95", true, 95},
        {"no countdown, one poll misses", 0, "35", false, 35},
        {"junk balance", 0, "\"x\"", false, 35},
    };
    for (const auto& c : cases) {
        // An arrived case leaves 95 behind, and the expected balance is worked out from the
        // current one, so each round starts from 35 again.
        user().yuanbao = 35;
        balance(c.server);
        const std::size_t before = balanceQueries();
        AutoSynchronizationPaymentAlert::show(c.seconds, kText, 6);
        EXPECT_TRUE(sync().isShown()) << c.name;
        EXPECT_EQ(sync().text(), kText) << c.name;
        ASSERT_TRUE(decided()) << c.name;
        EXPECT_EQ(user().yuanbao, c.yuanbaoAfter) << c.name;
        // The question to recharge again appears in both endings; the failure alert comes on top
        // when the money did not arrive.
        EXPECT_TRUE(query().isShown()) << c.name;
        EXPECT_EQ(query().text(), AutoSynchronizationPaymentAlert::kContinueQuestion) << c.name;
        EXPECT_EQ(failed().isShown(), !c.arrived) << c.name;
        // Without a countdown there is a single poll and its answer decides at once.
        if (c.seconds == 0) {
            EXPECT_EQ(balanceQueries(), before + 1) << c.name;
        }
        if (!c.arrived && c.seconds == 20) {
            EXPECT_EQ(failed().text(), AutoSynchronizationPaymentAlert::kNoOrderText);
            EXPECT_GE(balanceQueries(), before + 8) << "at once and 2 s after each miss";
        }
        // Both popups are shared instances, so one left open would spoil the next round's checks.
        failed().hide();
        query().hide();
    }
}

// State 0 means that no recharge has been recorded: it moves to 1 and raises the gift flag. States
// 1 and 2 stay as they are, so a later recharge neither raises the flag again nor sets the state
// back.
TEST_F(PaySyncLinkTest, TheFirstRechargeIsMarkedOnce) {
    balance("95");
    const struct {
        std::int32_t stateBefore, stateAfter;
        bool giftBefore, giftAfter;
    } cases[] = {{0, 1, false, true}, {1, 1, true, true}, {2, 2, false, false}};
    for (const auto& c : cases) {
        // Back to 35, so that the fixed reply of 95 is again a match for 6 yuan.
        user().yuanbao = 35;
        user().myFirstPayGiftState = c.stateBefore;
        user().firstPayGift = c.giftBefore;
        AutoSynchronizationPaymentAlert::show(20, kText, 6);
        ASSERT_TRUE(decided());
        EXPECT_EQ(user().myFirstPayGiftState, c.stateAfter) << c.stateBefore;
        EXPECT_EQ(user().firstPayGift, c.giftAfter) << c.stateBefore;
        query().hide();
    }
}

// Refused queries do not end the polling. With 6 seconds on the clock and 2 s after each miss
// there is room for at least three before the popup gives up.
TEST_F(PaySyncLinkTest, ARefusedQueryIsAMissAndTheAlertStillEndsThePopup) {
    fixture("8808", R"({"err": 503, "result": null})");
    const std::size_t before = balanceQueries();
    AutoSynchronizationPaymentAlert::show(6, kText, 6);
    ASSERT_TRUE(decided());
    // Clears what the refusals may have put on the screen. The failure alert is not among the
    // popups closed here, as the check below shows.
    closePopups();
    EXPECT_GE(balanceQueries(), before + 3);
    EXPECT_TRUE(failed().isShown());
    EXPECT_EQ(user().yuanbao, 35);
}

// First both popups of a missed recharge are answered, then a new synchronisation is cut off in
// the middle.
TEST_F(PaySyncLinkTest, TheAlertsAnswersAndHidingStopsThePolls) {
    balance("35");
    AutoSynchronizationPaymentAlert::show(0, kText, 6);
    ASSERT_TRUE(decided());
    {
        // The recorder lives in this block only, so it sees the notification of this one answer
        // and not those of the next.
        testsupport::NotificationRecorder init{{me::controller::command::AppInitCommandConstant::NAME}};
        failed().press(UIQueryContinueOrExitGameAlert::exitBtn);
        EXPECT_FALSE(failed().isShown());
        ASSERT_EQ(init.seen.size(), 1u);
        EXPECT_EQ(init.seen[0].type,
                  me::controller::command::AppInitCommandConstant::AppInitCommand_NATXLogOut);
        EXPECT_EQ(platform::data::Json::stringify(init.seen[0].body), "[false]");
    }
    {
        testsupport::NotificationRecorder pay{{"PayMoneyCommand"}};
        // Agreeing to recharge again only asks for the payment panel by notification. The command
        // is not registered in this fixture, so no panel opens.
        query().press("okBtn");
        ASSERT_EQ(pay.seen.size(), 1u);
        EXPECT_EQ(pay.seen[0].type, "PayMoneyCommand_show");
    }

    AutoSynchronizationPaymentAlert::show(20, kText, 6);
    // One query came from the round above and the second is this round's first poll. Waiting until
    // it is answered keeps it from arriving after the popup is hidden.
    ASSERT_TRUE(run([&] { return balanceQueries() >= 2 && queue().connection().callsInFlight() == 0; }));
    advance(1000);
    EXPECT_EQ(sync().shownSeconds(), "19");
    sync().hide();
    // Hiding also forgets the amount, so nothing of this purchase is left for a later
    // synchronisation.
    EXPECT_EQ(sync().buyNum(), 0);
    const std::size_t after = balanceQueries();
    // The condition is never true, so this runs to its limit and gives a forgotten timer every
    // chance to send a poll.
    run([] { return false; }, 300);
    EXPECT_EQ(balanceQueries(), after) << "no poll after hiding";
    EXPECT_FALSE(failed().isShown());
    EXPECT_EQ(user().yuanbao, 35);
}

using me::view::panel::pay::UIPanelPayMoney;

// The list of amounts depends on the channel. A cell shows ten times the yuan, and the picture
// grows with the amount: the cases put 20 and below on the first, 30 to 50 on the second and 60
// and above on the third.
TEST(PayMoneyAmountsTest, AmountsByChannelAndCellsByTens) {
    EXPECT_EQ(UIPanelPayMoney::amountsOf("kestrinoversea"),
              (std::vector<std::int32_t>{6, 12, 18, 30, 60, 98, 120, 198, 328, 648}));
    EXPECT_EQ(UIPanelPayMoney::amountsOf("fenwick"),
              (std::vector<std::int32_t>{1, 5, 10, 20, 50, 100, 200, 500, 1000, 2000}));
    const struct {
        std::int32_t yuan;
        const char *text, *picture;
    } cases[] = {{98, "980元宝", "gameitem/yuanbao3.png"}, {50, "500元宝", "gameitem/yuanbao2.png"},
                 {30, "300元宝", "gameitem/yuanbao2.png"}, {20, "200元宝", "gameitem/yuanbao1.png"},
                 {1, "10元宝", "gameitem/yuanbao1.png"},   {60, "600元宝", "gameitem/yuanbao3.png"}};
    for (const auto& c : cases) {
        EXPECT_EQ(UIPanelPayMoney::yuanbaoText(c.yuan), c.text) << c.yuan;
        EXPECT_EQ(UIPanelPayMoney::pictureOf(c.yuan), c.picture) << c.yuan;
    }
}

// Adds the simulated channel and the payment command, so that a payment can start on the panel and
// end with a channel status.
class PayMoneyLinkTest : public PaySyncLinkTest {
  protected:
    void SetUp() override {
        PaySyncLinkTest::SetUp();
        // The simulated channel reads the harness's clock, so its sense of time moves with the
        // tests and not with the wall clock.
        sdk = testsupport::installChannelSdk([this] { return clockMs; });
        me::natx::NATX_Any::getInstance().registListeners();
        me::natxManager::NATXManager::getInstance().callInit();
        me::ApplicationFacade::getInstance().registerCommand<me::controller::command::pay::PayMoneyCommand>(
            "PayMoneyCommand");
    }
    void TearDown() override {
        // The command goes before the panels are closed, and the base then hides the
        // synchronisation popup.
        me::ApplicationFacade::getInstance().removeCommand("PayMoneyCommand");
        osvan::core::structure::UIPanelStruct::instance()->closeAll();
        PaySyncLinkTest::TearDown();
    }
    static void payMoney(const char* type, Value body = Value::array()) {
        me::ApplicationFacade::getInstance().sendNotification("PayMoneyCommand", std::move(body), type);
    }
    std::shared_ptr<platform::native::SimulatedChannelSdk> sdk;
};

// Follows one payment round the whole circle: panel, channel, synchronisation, question and back
// to the panel.
TEST_F(PayMoneyLinkTest, ATappedAmountClosesThePanelPaysAndASuccessSynchronises) {
    me::natx::NATX_Any::sdkPfName = "kestrinoversea";
    // Large balances are shortened to whole units of ten thousand with the rest cut off: 1234567 /
    // 10000 gives 123.
    user().yuanbao = 1234567;
    payMoney("PayMoneyCommand_show");
    auto& panel = *UIPanelPayMoney::getInstance();
    ASSERT_TRUE(panel.isShown());
    EXPECT_EQ(panel.yuanbaoTf->text(), "123万");
    EXPECT_FALSE(panel.ambrelTf->visible());
    ASSERT_EQ(panel.payNUMArr().size(), 10u);
    // Cell 5 is the sixth amount of this channel's list, 98 yuan, hence 980 yuanbao.
    const auto cell = panel.payNumList->getCell(5);
    ASSERT_TRUE(cell);
    EXPECT_EQ(
        std::dynamic_pointer_cast<osvan::core::components::Label>(cell->getChildByName("itemName"))->text(),
        "980元宝");
    EXPECT_EQ(
        std::dynamic_pointer_cast<osvan::core::components::Label>(cell->getChildByName("moneyTXT"))->text(),
        "98");

    // An amount of 0 starts no payment and leaves the panel open.
    payMoney("PayMoneyCommand_ok", Value::array({Value(0)}));
    EXPECT_TRUE(panel.isShown()) << "no amount, no payment";
    // The balance has to be reset before the payment, as the synchronisation adds the purchase to
    // what the player holds now: 35 + 60 = 95.
    user().yuanbao = 35;
    balance("95");
    panel.tapCell(0);
    EXPECT_FALSE(panel.isShown());
    EXPECT_EQ(me::natxManager::NATXManager::getInstance().pendingPayments(), 1u);
    // The success is handed in directly as a status, without waiting for the channel to deliver
    // it.
    me::natx::NATX_Any::getInstance().onStatus({"pay_success", "o1"});
    EXPECT_TRUE(sync().isShown());
    // The number kept is the amount in yuan, not the 60 yuanbao it buys.
    EXPECT_EQ(sync().buyNum(), 6);
    ASSERT_TRUE(decided());
    EXPECT_EQ(user().yuanbao, 95);
    EXPECT_EQ(query().text(), AutoSynchronizationPaymentAlert::kContinueQuestion);
    query().press("okBtn");
    EXPECT_TRUE(panel.isShown()) << "asked again, the panel reopens";
    payMoney("PayMoneyCommand_close");
    EXPECT_FALSE(panel.isShown());
}

// Paid orders go to the server's wallet through its loopback endpoint, as the client's own start-up
// sends them; each case plays a player of its own, whose wallet opens at the login fixture's 35.
class ChannelWalletLinkTest : public PayMoneyLinkTest {
  protected:
    void SetUp() override {
        PayMoneyLinkTest::SetUp();
        // A name with an account after the @ answers for that account alone, so the balance query
        // is refused for the player "refused" and works for the others.
        shippedFixtures({"8808", "8807", "8808@refused"});
        platform::net::NetSettings s;
        // The server's own certificate is given as an extra authority; otherwise the secure
        // connection to it would be turned down.
        s.extraCaFile = DEVSERVER_CERT_DIR "/cert.pem";
        post = std::make_shared<platform::net::WaitedPost>(s);
        // Each order the channel counts as paid is posted to the server at once, and the server's
        // word on it is kept in answers for the later count.
        sdk->onPaid([this](const platform::native::SimulatedChannelSdk::PaidOrder& order) {
            answers.push_back(post->send(paidUrl(), order.toJson(), "application/json").body);
        });
        channel().callContextFuntion("login");
        // The channel's answers are delivered by poll(), so the login is not complete before this
        // call.
        channel().poll();
        ASSERT_TRUE(sdk->loggedIn());
        me::natx::NATX_Any::sdkPfName = "kestrinoversea";
        // Wallets are kept by account and zone; the tests ask for the balance of zone "1".
        user().zoneid = "1";
    }
    void TearDown() override {
        // The handler uses post, so it is taken off the channel before post is released.
        sdk->onPaid({});
        // Its kept-alive connection would hold the server's stop.
        post.reset();
        ua::UIInfoTipAlert::getInstance()->hide();
        PayMoneyLinkTest::TearDown();
    }
    static com::quenda::mirbane::extendsion::ExtendSion& channel() {
        return com::quenda::mirbane::extendsion::ExtendSion::getInstance();
    }
    std::string paidUrl() const { return server->baseUrl() + "/__devserver/paid"; }
    // The player of an account whose login fixture gives 35 yuanbao.
    void player(const std::string& account) {
        // The wallet takes its opening balance from this login fixture, so it must be in place
        // before the account's first order. An account used twice would carry on with its old
        // wallet, which is why each case has its own name.
        fixture("6001@" + account, R"({"err": 0, "result": {"user": {"yuanbao": 35}}})");
        // The client's record is set to match the wallet, since no login call is made here.
        user().openid = Value(account);
        user().yuanbao = 35;
        user().myFirstPayGiftState = 0;
        user().firstPayGift = false;
    }
    // 6 yuan tapped on the panel; the channel's statuses delivered.
    void payFromThePanel() {
        // The first cell is 6 yuan in this channel's list. The poll then delivers the statuses the
        // simulated channel has queued.
        payMoney("PayMoneyCommand_show");
        UIPanelPayMoney::getInstance()->tapCell(0);
        channel().poll();
    }
    // The text of the popup the payment left open, if any.
    static std::string popupShown() {
        // The popups are looked at in a fixed order and the first one open wins, so callers hide
        // all of them between cases. An empty text means that none is open.
        if (ua::UIInfoTipAlert::getInstance()->isShown())
            return ua::UIInfoTipAlert::getInstance()->txt->text();
        if (warning().isShown()) return warning().text();
        if (query().isShown()) return query().text();
        return "";
    }
    std::shared_ptr<platform::net::WaitedPost> post;
    std::vector<std::string> answers;
};

TEST_F(ChannelWalletLinkTest, EachOutcomeLeavesThePlayerAndTheWalletAsTheServerCredited) {
    const char* kPayErr = "充值失败！请您尝试重新登录游戏，核对游戏信息，如问题仍然存在，请及时联系客服！";
    const char* kServerPayErr =
        "有未完成订单!充值完成后可能会有短暂延迟，游戏会在2分钟之内自动重新验证支付信息，请稍候！";
    const char* kDoing = "支付进行中，是否取消本次支付？如果影响您再次支付，请退出游戏重启。";
    // The text column is a parameter of the outcome: the queries a late credit waits for, the
    // extra yuanbao of an overpayment, or the message shown. With "2" the first two queries still
    // read 35 and the third reads 95, hence three polls. With "5" the wallet holds 35 + 60 + 5 =
    // 100, which is no match for 95, so the player's record stays at 35. For "refused" the wallet
    // is credited but the client cannot read it.
    const struct {
        const char* account;
        const char* outcome;
        const char* text;
        bool synchronised, arrived;
        const char* popup;  // what shows when there is no synchronisation
        std::int32_t yuanbao;
        std::int64_t wallet;
        std::size_t polls;  // 0: not counted
    } cases[] = {
        {"paid", "success", "", true, true, "", 95, 95, 1},
        {"latepaid", "late", "2", true, true, "", 95, 95, 3},
        {"toolate", "late", "30", true, false, "", 35, 35, 0},
        {"unpaid", "none", "", true, false, "", 35, 35, 0},
        {"overpaid", "over", "5", true, false, "", 35, 100, 0},
        {"twicetold", "duplicate", "", true, true, "", 95, 95, 1},
        {"failed", "fail", "", false, false, kPayErr, 35, 35, 0},
        {"serverfailed", "serverfail", "", false, false, kServerPayErr, 35, 35, 0},
        {"minor", "antiaddiction", "未成年人不可充值", false, false, "未成年人不可充值", 35, 35, 0},
        {"doing", "doing", "", false, false, kDoing, 35, 35, 0},
        {"cancelled", "cancel", "", false, false, "", 35, 35, 0},
        {"refused", "success", "", true, false, "", 35, 95, 0},
    };
    for (const auto& c : cases) {
        player(c.account);
        // The outcome has to be queued before the tap, because the payment takes it when it
        // starts.
        sdk->queuePayOutcome(*platform::native::SimulatedChannelSdk::payOutcomeNamed(c.outcome), c.text);
        const std::size_t before = balanceQueries();
        payFromThePanel();
        // A success status opens the synchronisation whether or not money reached the wallet; the
        // other outcomes must not send a single balance query.
        EXPECT_EQ(sync().isShown(), c.synchronised) << c.account;
        if (c.synchronised) {
            EXPECT_EQ(sync().buyNum(), 6) << c.account;
            ASSERT_TRUE(decided()) << c.account;
            EXPECT_EQ(query().text(), AutoSynchronizationPaymentAlert::kContinueQuestion) << c.account;
            EXPECT_EQ(failed().isShown(), !c.arrived) << c.account;
            if (c.polls) {
                EXPECT_EQ(balanceQueries(), before + c.polls) << c.account;
            }
        } else {
            EXPECT_EQ(popupShown(), c.popup) << c.account;
            EXPECT_EQ(balanceQueries(), before) << c.account;
        }
        EXPECT_EQ(user().yuanbao, c.yuanbao) << c.account;
        // The first-recharge mark follows the balance seen by the client, not the wallet: an order
        // that is credited but not matched leaves it at 0.
        EXPECT_EQ(user().myFirstPayGiftState, c.arrived ? 1 : 0) << c.account;
        EXPECT_EQ(server->walletBalance(c.account, "1"), c.wallet) << c.account;
        if (std::string(c.outcome) == "doing") {
            // Agreeing to cancel a payment still in progress has to reset the channel and drop the
            // pending order, or the next payment would find the old one in its way.
            const std::size_t resets = sdk->callCount("ResetPay");
            query().press("okBtn");
            EXPECT_EQ(sdk->callCount("ResetPay"), resets + 1);
            EXPECT_EQ(me::natxManager::NATXManager::getInstance().pendingPayments(), 0u);
        }
        failed().hide();
        query().hide();
        warning().hide();
        ua::UIInfoTipAlert::getInstance()->hide();
    }
    EXPECT_EQ(answers.size(), 7u) << "success, two late, over, the duplicate's two, the refused one's";
}

TEST_F(ChannelWalletLinkTest, ALateCreditLandsAfterItsQueriesAndAStaleSuccessStartsNothing) {
    player("slowpaid");
    // More queries than the synchronisation gets to send, so it ends in a miss and the credit is
    // still waiting.
    sdk->queuePayOutcome(platform::native::SimulatedChannelSdk::PayOutcome::Late, "30");
    payFromThePanel();
    ASSERT_TRUE(decided());
    closePopups();
    EXPECT_TRUE(failed().isShown());
    // The number of queries already spent on the wait; the loop below sends the rest.
    const std::size_t asked = balanceQueries();
    failed().press(UIQueryContinueOrExitGameAlert::continueBtn);
    query().hide();
    // The rest of the queries the credit waits for; then the server holds it.
    EXPECT_EQ(server->walletBalance("slowpaid", "1"), 35);
    std::int64_t last = 0;
    // Sends 31 - asked queries, so that 31 have gone out in all: the first 30 use up the wait and
    // the last one reads 95. The bound has to stay equal to the number given to the outcome.
    for (std::size_t i = asked; i <= 30; ++i) {
        me::model::proxy::PayProxy::getInstance().mGetBalance([&](const Value& r) { last = r.toInt(); });
        ASSERT_TRUE(
            run([&] { return queue().connection().callsInFlight() == 0 && queue().queueLength() == 0; }));
    }
    EXPECT_EQ(last, 95);
    EXPECT_EQ(server->walletBalance("slowpaid", "1"), 95);

    // A success naming the order that was just synchronised.
    player("stalepaid");
    // No outcome is queued for this payment, and it ends as a plain success.
    payFromThePanel();
    ASSERT_TRUE(decided());
    query().hide();
    EXPECT_EQ(user().yuanbao, 95);
    sdk->queuePayOutcome(platform::native::SimulatedChannelSdk::PayOutcome::Stale);
    const std::size_t before = balanceQueries();
    payFromThePanel();
    // The repeated order number is recognised, so neither a popup nor a query follows and both
    // balances stay at 95.
    EXPECT_FALSE(sync().isShown());
    EXPECT_EQ(balanceQueries(), before);
    EXPECT_EQ(user().yuanbao, 95);
    EXPECT_EQ(server->walletBalance("stalepaid", "1"), 95);
}

TEST_F(ChannelWalletLinkTest, YuanbaoPurchasesDrawOnTheWalletAndTheLoginReadsIt) {
    player("spender");
    // The error table every configuration the server sends carries: a short balance is a warning.
    std::ifstream in(std::string(DEVSERVER_FIXTURES_DIR) + "/6002.json", std::ios::binary);
    const std::string config{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The tables in the fixture are deflated JSON in Base64, so they are decoded and inflated
    // before parsing. Only the error messages are handed on; without them the refusal below would
    // not have its text.
    const auto packed =
        platform::data::Base64::decode(platform::data::Json::parse(config)["result"]["data"].asString());
    const auto tables = platform::data::ByteArray::inflate(packed.data(), packed.size());
    me::model::proxy::ServiceProxy::instance().InitErrMesssages(
        platform::data::Json::parse(std::string(tables.begin(), tables.end()))["errmsg"]);
    auto& pay = me::model::proxy::PayProxy::getInstance();
    const struct {
        const char* item;
        bool bought;
        std::int64_t wallet;
        const char* shown;
    } cases[] = {
        {"8204", false, 35, "元宝不足，请先充值！"},  // 40 yuanbao: short
        {"8201", true, 35, ""},                       // not paid in yuanbao
    };
    for (const auto& c : cases) {
        bool got = false;
        pay.mBuyItem(4, c.item, [&](const Value&) { got = true; });
        ASSERT_TRUE(
            run([&] { return queue().connection().callsInFlight() == 0 && queue().queueLength() == 0; }));
        // The refusal for lack of yuanbao shows as a warning, and an accepted purchase shows
        // nothing.
        EXPECT_EQ(warning().isShown() ? warning().text() : "", c.shown) << c.item;
        closePopups();
        // The callback runs for an accepted purchase only, so got stays false on the refusal.
        EXPECT_EQ(got, c.bought) << c.item;
        EXPECT_EQ(server->walletBalance("spender", "1"), c.wallet) << c.item;
    }
    payFromThePanel();
    ASSERT_TRUE(decided());
    query().hide();
    bool got = false;
    // The item refused above goes through after the recharge: 35 + 60 = 95, less its price of 40,
    // leaves 55.
    pay.mBuyItem(4, "8204", [&](const Value&) { got = true; });
    ASSERT_TRUE(run([&] { return queue().connection().callsInFlight() == 0 && queue().queueLength() == 0; }));
    EXPECT_TRUE(got);
    EXPECT_EQ(server->walletBalance("spender", "1"), 55);

    // Logging in again, the player gets what the wallet holds; another zone has a wallet of its own.
    devserver::Gateway gateway(root / "fixtures");
    // This gateway is separate from the running server and knows nothing of the purchases above.
    // Its wallet opens at 35 and the order brings it to 95.
    ASSERT_EQ(gateway.paidOrder(platform::data::Json::parse(
                  R"({"orderId": "A1", "roleId": "spender,1,main", "yuanbao": 60})")),
              devserver::Wallet::Credit::Now);
    // Logs in by handing the call straight to the gateway and unpacking the AMF reply, without a
    // connection in between.
    const auto loginYuanbao = [&](const char* zone) {
        devserver::Gateway::Call call;
        call.responseUri = "/1";
        call.cmd = 6001;
        call.record =
            Value::object({{"cmd", 6001}, {"oid", "spender"}, {"zoneid", zone}, {"paras", Value::array()}});
        const auto bytes = gateway.answer(call, devserver::Fault{}, 0);
        return platform::amf::AmfPacket::decode(bytes.data(), bytes.size())
            .messages.at(0)
            .body["result"]["user"]["yuanbao"]
            .toInt();
    };
    EXPECT_EQ(loginYuanbao("1"), 95);
    // The order named zone 1, so zone 2 still has the opening balance.
    EXPECT_EQ(loginYuanbao("2"), 35);
}

// A purchase held past the client's own limit: the reconnect resends it with its msgid, a poll
// follows, and the original, let go last, finds its resend already applied.
TEST_F(ChannelWalletLinkTest, APurchaseHeldPastTheClientsLimitIsChargedOnceWhicheverCopyComesFirst) {
    player("lateheld");
    // 35 + 65 makes a round 100 in the wallet; one purchase at 40 must leave 60, and a second
    // charge would show as 20.
    ASSERT_EQ(server->paidOrder(platform::data::Json::parse(
                  R"({"orderId": "H1", "roleId": "lateheld,1,main", "yuanbao": 65})")),
              devserver::Wallet::Credit::Now);
    user().yuanbao = 100;
    user().msgId = Value("held-1");
    server->pushFault(holdFault());
    int bought = 0;
    me::model::proxy::PayProxy::getInstance().mBuyItem(4, "8204", [&](const Value&) { ++bought; });
    // The purchase must have reached the server before the clock jumps, or there would be no held
    // original to let go later.
    ASSERT_TRUE(pumpUntil([&] { return !lastCallOf(8807).isUndefined(); }));
    // Taken while the original is held, so its answer is not yet in the number.
    const std::uint64_t answersBefore = server->gatewayAnswers();
    // 61 s at once, enough for the client to give the call up and ask whether to reconnect.
    clockMs += 61000;
    ASSERT_TRUE(pumpUntil([&] { return query().isShown(); }));
    EXPECT_EQ(query().text(), "网络不给力，是否重新连接？");
    query().press(ua::UIQuerryMsgPopup::okBtn);
    ASSERT_TRUE(run([&] { return bought == 1 && queue().connection().callsInFlight() == 0; }));
    EXPECT_EQ(lastCallOf(8807)["msgid"].toString(), "held-1") << "the resend carries the lost call's msgid";
    bool polled = false;
    // Another call is answered between the resend and the original, so the purchase is no longer
    // the account's last call when its first copy is let go.
    proxy().runCall(me::rpc::Mod_SysMessage::sysmessage_getSysMessage, Value::array(),
                    [&](const Value&) { polled = true; });
    ASSERT_TRUE(run([&] { return polled && queue().connection().callsInFlight() == 0; }));
    server->release();
    // Three answers are due: the resend's, the poll's and that of the original released just now.
    // Checking before the third would miss a late second charge.
    ASSERT_TRUE(pumpUntil([&] { return server->gatewayAnswers() >= answersBefore + 3; }));
    std::size_t applied = 0;
    for (const auto& c : server->applied())
        if (c["cmd"].toInt() == 8807 && c["oid"].toString() == "lateheld") ++applied;
    EXPECT_EQ(applied, 1u);
    EXPECT_EQ(server->walletBalance("lateheld", "1"), 60);
    EXPECT_EQ(bought, 1);
}

// The gateway keeps an account's last msgids, not only its last call: an old resend still finds its
// reply, and one past the window is a new call.
TEST(GatewayMsgIds, AResendIsKnownWithinTheWindowAndOldOnesAreForgotten) {
    devserver::Gateway gateway(std::filesystem::path(GAME_SOURCE_DIR) / "devserver" / "fixtures");
    // Sends a call for one fixed account and tells whether the gateway carried it out. False means
    // that it was known and got its kept reply.
    const auto call = [&](const std::string& msgid, const char* arg) {
        devserver::Gateway::Call c;
        c.responseUri = "/1";
        c.cmd = 6901;
        c.record = Value::object(
            {{"cmd", 6901}, {"oid", "windowed"}, {"msgid", msgid}, {"paras", Value::array({Value(arg)})}});
        bool applied = false;
        gateway.answer(c, devserver::Fault{}, 0, &applied);
        return applied;
    };
    EXPECT_TRUE(call("m0", "a"));
    // Together with m0 this fills the window exactly, so m0 is its oldest entry and still known.
    for (std::size_t i = 1; i < devserver::Gateway::kKeptMsgIds; ++i)
        ASSERT_TRUE(call("m" + std::to_string(i), "b"));
    EXPECT_FALSE(call("m0", "a")) << "the oldest kept call, resent";
    // One call more pushes m0 out. Resending it just before did not renew its place.
    EXPECT_TRUE(call("new", "c"));
    EXPECT_TRUE(call("m0", "a")) << "past the window";
    // m5 is still within the window, although "new" and the repeated m0 have each pushed out one
    // entry.
    EXPECT_FALSE(call("m5", "b"));
    EXPECT_TRUE(call("m5", "other")) << "the same msgid with other arguments is another call";
}

// The cases run in order against one wallet, so its column is a running balance: 35 + 60 = 95
// after the first report, and nothing later may change it.
TEST_F(ChannelWalletLinkTest, TheEndpointCreditsAnOrderOnceAndRefusesBadReports) {
    player("reported");
    const struct {
        const char* body;
        bool ok;
        const char* answer;
        // A repeated order is accepted but answered as known. One with afterQueries is taken and
        // waits: no balance query is sent here, and reading walletBalance() does not count as one.
        // The refused reports have a bad account name, a role id with a part short, a negative,
        // broken or oversized amount, an empty order number, or no JSON at all.
        std::int64_t wallet;
    } cases[] = {
        {R"({"orderId": "R1", "roleId": "reported,1,main", "yuanbao": 60})", true, "credited", 95},
        {R"({"orderId": "R1", "roleId": "reported,1,main", "yuanbao": 60})", true, "known", 95},
        {R"({"orderId": "R2", "roleId": "reported,1,main", "yuanbao": 10, "afterQueries": 1})", true,
         "waiting", 95},
        {R"({"orderId": "R3", "roleId": "../x,1,main", "yuanbao": 10})", false, "", 95},
        {R"({"orderId": "R4", "roleId": "reported,1", "yuanbao": 10})", false, "", 95},
        {R"({"orderId": "R5", "roleId": "reported,1,main", "yuanbao": -10})", false, "", 95},
        {R"({"orderId": "R6", "roleId": "reported,1,main", "yuanbao": 1.5})", false, "", 95},
        {R"({"orderId": "", "roleId": "reported,1,main", "yuanbao": 10})", false, "", 95},
        {R"({"orderId": "R7", "roleId": "reported,1,main", "yuanbao": 1e12})", false, "", 95},
        {R"(not json)", false, "", 95},
    };
    for (const auto& c : cases) {
        // The report is posted directly, so the test controls the body down to text that the
        // channel would not send.
        const auto a = post->send(paidUrl(), c.body, "application/json");
        EXPECT_EQ(a.ok, c.ok) << c.body;
        if (c.ok) {
            EXPECT_EQ(a.body, c.answer) << c.body;
        }
        EXPECT_EQ(server->walletBalance("reported", "1"), c.wallet) << c.body;
    }
}

}  // namespace
}  // namespace linktest
