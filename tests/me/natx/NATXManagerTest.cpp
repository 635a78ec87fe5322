// The channel SDK manager: notifications, one wait per payment, the exit question, the
// anti-addiction replies, the native log and the web-page guard.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "AppConfig.h"
#include "ChannelFixture.h"
#include "me/ApplicationFacade.h"
#include "me/natxManager/NATXManager.h"
#include "me/view/panel/alert/useAlert/UIQuerryMsgPopup.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "support/NotificationRecorder.h"

namespace {

using namespace me::view::panel::alert::useAlert;
using me::natxManager::NATXManager;

// Puts the manager on top of the bridge fixture: the tests see its effects as recorded
// notifications and as counts of onExit and init calls.
class NATXManagerTest : public natxtest::ChannelFixture {
  protected:
    void SetUp() override {
        // The base comes first because it installs the SDK and the bridge listeners. The recorder
        // and onExit are in place before init, so that nothing it sets off goes unseen.
        ChannelFixture::SetUp();
        recorder.emplace(std::vector<std::string>{"GameLoginCommand", "AppInitCommand"});
        manager().onExit = [this] { ++exits; };
        manager().callInit([this] { ++inits; });
        uitest::frame();  // the channel id
    }
    void TearDown() override {
        // Undone before the base TearDown: onExit holds a pointer to this fixture, and the manager
        // is a singleton that lives on.
        manager().onExit = nullptr;
        manager().reset();
        recorder.reset();
        ChannelFixture::TearDown();
    }
    static NATXManager& manager() { return NATXManager::getInstance(); }
    std::vector<testsupport::NotificationRecorder::Seen>& seen() { return recorder->seen; }
    std::optional<testsupport::NotificationRecorder> recorder;
    int inits = 0, exits = 0;
};

TEST_F(NATXManagerTest, InitWaitsOnceForTheChannelId) {
    EXPECT_EQ(inits, 1);
    EXPECT_EQ(me::natx::NATX_Any::sdkPfName, "fenwick");
    sdk->push({"apkchannel", "fenwick", 0});
    uitest::frame();
    EXPECT_EQ(inits, 1);
}

TEST_F(NATXManagerTest, LoginAndEveryKindOfLogoutBecomeNotifications) {
    manager().callLogin();
    uitest::frame();
    ASSERT_EQ(seen().size(), 1u);
    EXPECT_EQ(seen()[0].name, "GameLoginCommand");
    EXPECT_EQ(seen()[0].type, "GameLoginCommand_pfLoginSucceed_callBack");
    EXPECT_EQ(seen()[0].body[0].asString(), "OnLogicSucceed");
    // rfind with position 0 is a prefix test: the channel and the start of the JSON are fixed, the
    // token itself is left open.
    EXPECT_EQ(seen()[0].body[1].asString().rfind("10001-fenwick{\"token\":", 0), 0u);
    // All three kinds of logout give the same two notifications, with the map cleared before the
    // logout is answered.
    for (const char* code : {"loginout_success", "logoutnofoud", "login_accountswitchsuccess"}) {
        seen().clear();
        bridge().onStatus({code, ""});
        ASSERT_EQ(seen().size(), 2u) << code;
        EXPECT_EQ(seen()[0].type, "AppInitCommand_ClearMap_AfterExitAccount");
        EXPECT_EQ(seen()[1].type, "AppInitCommand_NATXLogOutSuccess_callBack");
    }
}

TEST_F(NATXManagerTest, EachPaymentHasItsOwnWait) {
    std::vector<std::string> paid;
    // The tag goes before the event type and data, so that paid shows which order's callback ran.
    const auto pay = [&](const char* tag) {
        return [&paid, tag](const std::string& type, const std::string& data) {
            paid.push_back(std::string(tag) + " " + type + " " + data);
        };
    };
    // The first order's screen closed without a status: the second order replaces its wait.
    manager().CorlexChargeIngameCurrency(6, pay("first"));
    manager().CorlexChargeIngameCurrency(30, pay("second"));
    EXPECT_EQ(manager().pendingPayments(), 1u);
    bridge().onStatus({"pay_success", R"({"orderId":"o1"})"});
    EXPECT_EQ(paid, std::vector<std::string>{R"(second OnPaySucceed {"orderId":"o1"})"});
    // The same order again, or an answered one named late, starts nothing.
    manager().CorlexChargeIngameCurrency(30, pay("again"));
    bridge().onStatus({"pay_success", R"({"orderId":"o1"})"});
    EXPECT_EQ(paid.size(), 1u);
    // The newest order still waits, since the success named o1, which had been answered already.
    // The order id is what tells a repeat from a new answer.
    EXPECT_EQ(manager().pendingPayments(), 1u);
    // That order fails: a later success must not run its callback.
    bridge().onStatus({"payerr", ""});
    EXPECT_EQ(manager().pendingPayments(), 0u);
    bridge().onStatus({"pay_success", "stray"});
    EXPECT_EQ(paid.size(), 1u);
    // Cancelled while the SDK still works on it: ResetPay, and the wait goes.
    manager().CorlexChargeIngameCurrency(6, pay("third"));
    // Counted after the charge, so that its own pay call does not appear beside ResetPay.
    const auto from = sdk->calls().size();
    bridge().onStatus({"sdkpay_doing", ""});
    ASSERT_TRUE(UIQuerryMsgPopup::getInstance()->isShown());
    EXPECT_EQ(UIQuerryMsgPopup::getInstance()->text(),
              "支付进行中，是否取消本次支付？如果影响您再次支付，请退出游戏重启。");
    UIQuerryMsgPopup::getInstance()->press(UIQuerryMsgPopup::okBtn);
    EXPECT_EQ(sentSince(from), std::vector<std::string>{"ResetPay"});
    EXPECT_EQ(manager().pendingPayments(), 0u);
    bridge().onStatus({"pay_success", "late"});
    EXPECT_EQ(paid.size(), 1u);
}

TEST_F(NATXManagerTest, BackKeyWithoutAnSdkDialogAsksOnce) {
    sdk->config().hasExitDialog = false;
    // Both presses reach the SDK, but they leave a single question on screen: one cancel settles
    // it without an exit.
    manager().Exit();
    manager().Exit();
    uitest::frame();
    ASSERT_TRUE(UIQuerryMsgPopup::getInstance()->isShown());
    EXPECT_EQ(UIQuerryMsgPopup::getInstance()->text(), "是否退出游戏？");
    EXPECT_EQ(sdk->callCount("exitSDK"), 2u);
    UIQuerryMsgPopup::getInstance()->press(UIQuerryMsgPopup::cancelBtn);
    EXPECT_EQ(exits, 0);
    manager().Exit();
    uitest::frame();
    UIQuerryMsgPopup::getInstance()->press(UIQuerryMsgPopup::okBtn);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(sdk->callCount("forceExit"), 1u);
    EXPECT_FALSE(manager().listening());
    // Exiting left the manager no longer listening, so init is called again before TearDown resets
    // it.
    manager().callInit();
}

TEST_F(NATXManagerTest, AntiAddictionRepliesByKind) {
    // A reply is split at commas: the second part is the kind, the fourth the text, and a fifth is
    // ignored. The bridge raises the event without a popup of its own; the manager opens it.
    bridge().onStatus({"antiAddit_callback", "u1,tip,0,该休息了,多余"});
    ASSERT_TRUE(UIWarnMsgPopup::getInstance()->isShown());
    EXPECT_EQ(UIWarnMsgPopup::getInstance()->text(), "该休息了");
    UIWarnMsgPopup::getInstance()->pressOk();
    EXPECT_EQ(exits, 0);
    bridge().onStatus({"antiAddit_callback", "u1,other,0,不显示"});
    EXPECT_FALSE(UIWarnMsgPopup::getInstance()->isShown());
    // Two parts carry no text, so even the kind tip shows nothing.
    bridge().onStatus({"antiAddit_callback", "u1,tip"});
    EXPECT_FALSE(UIWarnMsgPopup::getInstance()->isShown());
    const auto from = sdk->calls().size();
    bridge().onStatus({"antiAddit_callback", "u1,noplay,0,今日时长已用完"});
    ASSERT_TRUE(UIWarnMsgPopup::getInstance()->isShown());
    // noplay does not exit on arrival; the player has to confirm the warning first. The account
    // switch must come before forceExit in the operations sent.
    EXPECT_EQ(exits, 0);
    UIWarnMsgPopup::getInstance()->pressOk();
    EXPECT_EQ(exits, 1);
    const auto sent = sentSince(from);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0], "LogMasgeForAS pet 收到 noplay 通知今日时长已用完");
    EXPECT_EQ(sent[1], "accountSwitch");
    EXPECT_EQ(sent[2], "forceExit");
    manager().callInit();
}

TEST_F(NATXManagerTest, NativeLogLinesAreCutAfter2000Characters) {
    manager().clearNativeLog();
    manager().Log2Android(std::string(2000, 'a'));
    manager().Log2Android(std::string(2001, 'b'));
    // Length is counted in characters, not bytes: 汉 takes three bytes in UTF-8 and replaces three
    // x, so this string has 2003 bytes but 2001 characters. The cut keeps 汉 and 1999 x, without
    // splitting the character.
    manager().Log2Android(std::string(2003, 'x').replace(0, 3, "汉"));
    ASSERT_EQ(manager().nativeLog().size(), 3u);
    EXPECT_EQ(manager().nativeLog()[0], std::string(2000, 'a'));
    EXPECT_EQ(manager().nativeLog()[1], std::string(2000, 'b') + "...");
    EXPECT_EQ(manager().nativeLog()[2], "汉" + std::string(1999, 'x') + "...");
    EXPECT_EQ(sdk->callCount("LogMasgeForAS"), 3u);
}

// Any http or https page opens (an update page in a store included); other schemes and malformed
// addresses are refused. The build's own hosts, over https only, are a narrower test of their own.
TEST_F(NATXManagerTest, WebPagesOpenOverHttpOrHttpsAndBuildHostsOnlyOverHttps) {
    // A static setting shared with other tests. The loop uses EXPECT, which does not leave the
    // test, so the line that restores it is reached even after a failed check.
    const auto saved = AppConfig::liveContentHost;
    AppConfig::liveContentHost = "cdn.live.test";
    struct Case {
        std::string url;
        bool opens, onBuildHost;
    };
    // The host must match as a whole: the build host named in a path, or followed by a further
    // domain, does not count. Plain http opens but fails the narrower test. User information
    // before an @, a blank in the path or an empty host gets the address refused.
    const Case cases[] = {
        {"https://cdn.live.test/update/1.7.21.html", true, true},
        {"https://cdn.live.test", true, true},
        {"https://" + AppConfig::devGameHost + "/policy/mirb/Privacy_policy.txt", true, true},
        {"https://store.example.test/app/id1", true, false},
        {"https://evil.test/cdn.live.test", true, false},
        {"https://cdn.live.test.evil.test/", true, false},
        {"http://cdn.live.test/update", true, false},
        {"http://store.example.test/app", true, false},
        {"http://", false, false},
        {"ftp://cdn.live.test/update", false, false},
        {"https://cdn.live.test@evil.test/", false, false},
        {"javascript:alert(1)", false, false},
        {"file:///etc/passwd", false, false},
        {"https://cdn.live.test/a b", false, false},
        {"https://", false, false},
        {"", false, false},
    };
    for (const auto& c : cases) {
        const auto before = sdk->callCount("openweb");
        EXPECT_EQ(manager().openWebpage(c.url), c.opens) << c.url;
        // A refused address must not reach the SDK at all, so the openweb calls are counted as
        // well as the return value checked.
        EXPECT_EQ(sdk->callCount("openweb"), before + (c.opens ? 1 : 0)) << c.url;
        EXPECT_EQ(NATXManager::isAllowedWebpage(c.url), c.onBuildHost) << c.url;
    }
    AppConfig::liveContentHost = saved;
}

}  // namespace
