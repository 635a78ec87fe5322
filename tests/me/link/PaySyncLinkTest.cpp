// The balance synchronisation after a paid recharge against the development server: the balance
// the server reports decides between the question to recharge again and the continue-or-exit
// alert; the first-recharge mark; refusals counting as misses; hiding stops every timer.

#include <string>

#include "LinkHarness.h"
#include "me/ApplicationFacade.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/view/panel/alert/useAlert/AutoSynchronizationPaymentAlert.h"
#include "me/view/panel/alert/useAlert/UIQueryContinueOrExitGameAlert.h"
#include "osvan/UiHarness.h"
#include "osvan/core/structure/UIAlertStruct.h"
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

}  // namespace
}  // namespace linktest
