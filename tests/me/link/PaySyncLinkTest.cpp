// The balance synchronisation after a paid recharge against the development server: the balance
// the server reports decides between the question to recharge again and the continue-or-exit
// alert; the first-recharge mark; refusals counting as misses; hiding stops every timer.

#include <string>

#include "LinkHarness.h"
#include "me/ApplicationFacade.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/pay/PayMoneyCommand.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/natx/NATX_Any.h"
#include "me/natxManager/NATXManager.h"
#include "me/view/panel/alert/useAlert/AutoSynchronizationPaymentAlert.h"
#include "me/view/panel/alert/useAlert/UIQueryContinueOrExitGameAlert.h"
#include "me/view/panel/pay/UIPanelPayMoney.h"
#include "osvan/UiHarness.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "osvan/core/structure/UIPanelStruct.h"
#include "support/ChannelSdk.h"
#include "support/NotificationRecorder.h"

namespace linktest {
namespace {

using ua::AutoSynchronizationPaymentAlert;
using ua::UIQueryContinueOrExitGameAlert;
constexpr const char* kText = "充值验证中，元宝到账会有短时间延迟，正在同步您的余额，请稍等......";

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
        sync().hide();
        osvan::core::structure::UIAlertStruct::instance()->closeAll();
        LinkHarness::TearDown();
    }
    static AutoSynchronizationPaymentAlert& sync() { return *AutoSynchronizationPaymentAlert::getInstance(); }
    static UIQueryContinueOrExitGameAlert& failed() { return *UIQueryContinueOrExitGameAlert::getInstance(); }
    std::size_t balanceQueries() const {
        std::size_t n = 0;
        for (const auto& c : server->calls())
            if (c["cmd"].toInt() == 8808) ++n;
        return n;
    }
    void balance(const std::string& result) { fixture("8808", R"({"err": 0, "result": )" + result + "}"); }
    bool decided() {
        return run([&] { return !sync().isShown() && queue().connection().callsInFlight() == 0; });
    }
};

TEST_F(PaySyncLinkTest, TheServersBalanceDecidesBetweenTheQuestionAndTheFailureAlert) {
    const struct {
        const char* name;
        std::int32_t seconds;
        const char* server;
        bool arrived;
        std::int32_t yuanbaoAfter;
    } cases[] = {
        {"exact", 20, "95", true, 95},
        {"over-credit adopted", 20, "100", true, 100},
        {"short until the end", 20, "40", false, 35},
        {"no countdown, one poll matches", 0, "95", true, 95},
        {"no countdown, one poll misses", 0, "35", false, 35},
        {"junk balance", 0, "\"x\"", false, 35},
    };
    for (const auto& c : cases) {
        user().yuanbao = 35;
        balance(c.server);
        const std::size_t before = balanceQueries();
        AutoSynchronizationPaymentAlert::show(c.seconds, kText, 6);
        EXPECT_TRUE(sync().isShown()) << c.name;
        EXPECT_EQ(sync().text(), kText) << c.name;
        ASSERT_TRUE(decided()) << c.name;
        EXPECT_EQ(user().yuanbao, c.yuanbaoAfter) << c.name;
        EXPECT_TRUE(query().isShown()) << c.name;
        EXPECT_EQ(query().text(), AutoSynchronizationPaymentAlert::kContinueQuestion) << c.name;
        EXPECT_EQ(failed().isShown(), !c.arrived) << c.name;
        if (c.seconds == 0) {
            EXPECT_EQ(balanceQueries(), before + 1) << c.name;
        }
        if (!c.arrived && c.seconds == 20) {
            EXPECT_EQ(failed().text(), AutoSynchronizationPaymentAlert::kNoOrderText);
            EXPECT_GE(balanceQueries(), before + 8) << "at once and 2 s after each miss";
        }
        failed().hide();
        query().hide();
    }
}

TEST_F(PaySyncLinkTest, TheFirstRechargeIsMarkedOnce) {
    balance("95");
    const struct {
        std::int32_t stateBefore, stateAfter;
        bool giftBefore, giftAfter;
    } cases[] = {{0, 1, false, true}, {1, 1, true, true}, {2, 2, false, false}};
    for (const auto& c : cases) {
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

TEST_F(PaySyncLinkTest, ARefusedQueryIsAMissAndTheAlertStillEndsThePopup) {
    fixture("8808", R"({"err": 503, "result": null})");
    const std::size_t before = balanceQueries();
    AutoSynchronizationPaymentAlert::show(6, kText, 6);
    ASSERT_TRUE(decided());
    closePopups();
    EXPECT_GE(balanceQueries(), before + 3);
    EXPECT_TRUE(failed().isShown());
    EXPECT_EQ(user().yuanbao, 35);
}

TEST_F(PaySyncLinkTest, TheAlertsAnswersAndHidingStopsThePolls) {
    balance("35");
    AutoSynchronizationPaymentAlert::show(0, kText, 6);
    ASSERT_TRUE(decided());
    {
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
        query().press("okBtn");
        ASSERT_EQ(pay.seen.size(), 1u);
        EXPECT_EQ(pay.seen[0].type, "PayMoneyCommand_show");
    }

    AutoSynchronizationPaymentAlert::show(20, kText, 6);
    ASSERT_TRUE(run([&] { return balanceQueries() >= 2 && queue().connection().callsInFlight() == 0; }));
    advance(1000);
    EXPECT_EQ(sync().shownSeconds(), "19");
    sync().hide();
    EXPECT_EQ(sync().buyNum(), 0);
    const std::size_t after = balanceQueries();
    run([] { return false; }, 300);
    EXPECT_EQ(balanceQueries(), after) << "no poll after hiding";
    EXPECT_FALSE(failed().isShown());
    EXPECT_EQ(user().yuanbao, 35);
}

using me::view::panel::pay::UIPanelPayMoney;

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

class PayMoneyLinkTest : public PaySyncLinkTest {
  protected:
    void SetUp() override {
        PaySyncLinkTest::SetUp();
        sdk = testsupport::installChannelSdk([this] { return clockMs; });
        me::natx::NATX_Any::getInstance().registListeners();
        me::natxManager::NATXManager::getInstance().callInit();
        me::ApplicationFacade::getInstance().registerCommand<me::controller::command::pay::PayMoneyCommand>(
            "PayMoneyCommand");
    }
    void TearDown() override {
        me::ApplicationFacade::getInstance().removeCommand("PayMoneyCommand");
        osvan::core::structure::UIPanelStruct::instance()->closeAll();
        PaySyncLinkTest::TearDown();
    }
    static void payMoney(const char* type, Value body = Value::array()) {
        me::ApplicationFacade::getInstance().sendNotification("PayMoneyCommand", std::move(body), type);
    }
    std::shared_ptr<platform::native::SimulatedChannelSdk> sdk;
};

TEST_F(PayMoneyLinkTest, ATappedAmountClosesThePanelPaysAndASuccessSynchronises) {
    me::natx::NATX_Any::sdkPfName = "kestrinoversea";
    user().yuanbao = 1234567;
    payMoney("PayMoneyCommand_show");
    auto& panel = *UIPanelPayMoney::getInstance();
    ASSERT_TRUE(panel.isShown());
    EXPECT_EQ(panel.yuanbaoTf->text(), "123万");
    EXPECT_FALSE(panel.ambrelTf->visible());
    ASSERT_EQ(panel.payNUMArr().size(), 10u);
    const auto cell = panel.payNumList->getCell(5);
    ASSERT_TRUE(cell);
    EXPECT_EQ(
        std::dynamic_pointer_cast<osvan::core::components::Label>(cell->getChildByName("itemName"))->text(),
        "980元宝");
    EXPECT_EQ(
        std::dynamic_pointer_cast<osvan::core::components::Label>(cell->getChildByName("moneyTXT"))->text(),
        "98");

    payMoney("PayMoneyCommand_ok", Value::array({Value(0)}));
    EXPECT_TRUE(panel.isShown()) << "no amount, no payment";
    user().yuanbao = 35;
    balance("95");
    panel.tapCell(0);
    EXPECT_FALSE(panel.isShown());
    EXPECT_EQ(me::natxManager::NATXManager::getInstance().pendingPayments(), 1u);
    me::natx::NATX_Any::getInstance().onStatus({"pay_success", "o1"});
    EXPECT_TRUE(sync().isShown());
    EXPECT_EQ(sync().buyNum(), 6);
    ASSERT_TRUE(decided());
    EXPECT_EQ(user().yuanbao, 95);
    EXPECT_EQ(query().text(), AutoSynchronizationPaymentAlert::kContinueQuestion);
    query().press("okBtn");
    EXPECT_TRUE(panel.isShown()) << "asked again, the panel reopens";
    payMoney("PayMoneyCommand_close");
    EXPECT_FALSE(panel.isShown());
}

}  // namespace
}  // namespace linktest
