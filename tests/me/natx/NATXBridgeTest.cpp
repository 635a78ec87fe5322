// The channel bridge: what each status does, and the strings it builds for the channel SDK.
#include <gtest/gtest.h>

#include "App.h"
#include "ChannelFixture.h"
#include "com/quenda/mirbane/extendsion/ExtendSion.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/alert/useAlert/UIInfoTipAlert.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/start/UIGameCheckUpdateAlert.h"
#include "osvan/core/components/Label.h"

namespace {

using namespace me::view::panel::alert::useAlert;
using me::natx::NATX_Any;
using me::view::panel::start::UIGameCheckUpdateAlert;
using platform::native::StatusEvent;

class NATXBridgeTest : public natxtest::ChannelFixture {};

// The role data of the player from SetUp with dataType 4, as logout and exit send it. The mark &:&
// parts a name from its value and &,& one field from the next. No guild or power source is set, so
// power, partyid and partyroleid are 0 and both party names are 无.
constexpr const char* kRole4 =
    "dataType&:&4&,&roleId&:&u9001&,&roleName&:&青龙&,&roleLevel&:&12&,&zoneId&:&3&,&zoneName&:&公测3区&,&"
    "balance&:&250&,&partyName&:&无&,&vipLevel&:&0&,&roleCTime&:&1700000000&,&roleLevelMTime&:&1700000000&,&"
    "power&:&0&,&partyid&:&0&,&partyroleid&:&0&,&partyrolename&:&无&,&gender&:&男";

// Runs the whole table in one test by calling SetUp and TearDown by hand around each case. gtest
// has already run SetUp before the first case and runs TearDown again after the last, so both must
// stand being repeated. A second subscription by the same owner must not deliver an event twice,
// or the size check of 1 would fail.
TEST_F(NATXBridgeTest, EachStatusHasItsReaction) {
    enum class Popup { None, Tip, Warning, Toast };
    struct Case {
        const char* code;
        const char* level;
        std::vector<std::string> sent;  // operations sent in answer
        const char* event;              // "" for none
        Popup popup;
        const char* popupText;
        bool loopAfter;  // the anti-addiction loop still runs
        int ended;
    };
    const std::string role4 = std::string("submitExtendData ") + kRole4;
    // Logout and exit send the role data first, then a log line that marks its end; the two
    // logouts then hide the float button. loginout_success ends the anti-addiction loop while
    // logoutnofoud and the account switch keep it, though all three raise OnLogout. An unknown
    // code such as something_new has no effect.
    const Case cases[] = {
        {"apkchannel", "ondrel", {}, "OnInitSdkSucceed", Popup::None, "", true, 0},
        {"login_success", "resp-1", {"showFloatButton true"}, "OnLogicSucceed", Popup::None, "", true, 0},
        {"loginout_success",
         "",
         {role4, "LogMasgeForAS Cmd_SubmitExtendDataEnd", "showFloatButton false"},
         "OnLogout",
         Popup::None,
         "",
         false,
         0},
        {"logoutnofoud",
         "",
         {role4, "LogMasgeForAS Cmd_SubmitExtendDataEnd", "showFloatButton false"},
         "OnLogout",
         Popup::None,
         "",
         true,
         0},
        {"login_accountswitchsuccess", "", {"showFloatButton false"}, "OnLogout", Popup::None, "", true, 0},
        {"antiAddit_callback", "1,tip,0,休息一下", {}, "OnAntiAddictCallback", Popup::None, "", true, 0},
        {"pay_success",
         "{\"orderid\":\"A1\"}",
         {"LogMasgeForAS SDKPay_Order+callback: ***"},
         "OnPaySucceed",
         Popup::None,
         "",
         true,
         0},
        {"sdkpay_doing", "", {}, "OnSDKPayDoing", Popup::None, "", true, 0},
        {"payerr",
         "",
         {},
         "OnPayFailed",
         Popup::Tip,
         "充值失败！请您尝试重新登录游戏，核对游戏信息，如问题仍然存在，请及时联系客服！",
         true,
         0},
        {"severpayerr",
         "",
         {},
         "",
         Popup::Tip,
         "有未完成订单!充值完成后可能会有短暂延迟，游戏会在2分钟之内自动重新验证支付信息，请稍候！",
         true,
         0},
        {"payerr_antiAddit",
         "未成年人每月充值上限已到",
         {},
         "OnPayFailed",
         Popup::Warning,
         "未成年人每月充值上限已到",
         true,
         0},
        {"exitgamesuccess",
         "",
         {role4, "LogMasgeForAS Cmd_SubmitExtendDataEnd"},
         "",
         Popup::None,
         "",
         true,
         1},
        {"exitnofoud", "", {}, "OnExitGameFail", Popup::None, "", true, 0},
        {"SDK_UmengHasNoUpdate", "", {}, "AnySDK_UmengHasNoUpdate", Popup::None, "", true, 0},
        {"err", "网络异常", {}, "", Popup::Toast, "网络异常", true, 0},
        {"something_new", "x", {}, "", Popup::None, "", true, 0},
    };
    for (const auto& c : cases) {
        SetUp();
        // A login starts the anti-addiction loop, so loopAfter can tell a status that stops it
        // from one that leaves it alone. The call count is taken and the events are cleared
        // afterwards, so that the login's own showFloatButton and event are not charged to the
        // case.
        bridge().onStatus({"login_success", "arming"});
        const std::size_t from = sdk->calls().size();
        events.clear();
        bridge().onStatus({c.code, c.level});
        EXPECT_EQ(sentSince(from), c.sent) << c.code;
        if (*c.event) {
            // ASSERT rather than EXPECT, as events[0] would otherwise be read from an empty
            // vector. A failure leaves the test at once, and gtest's own TearDown runs instead of
            // the one below.
            ASSERT_EQ(events.size(), 1u) << c.code;
            EXPECT_EQ(events[0].first, c.event);
            // The status level reaches listeners unchanged: pay_success hands on its whole JSON
            // text, though the line sent to the native log shows ***.
            EXPECT_EQ(events[0].second, c.level) << c.code;
        } else {
            EXPECT_TRUE(events.empty()) << c.code;
        }
        switch (c.popup) {
            case Popup::Tip:
                ASSERT_TRUE(UIInfoTipAlert::getInstance()->isShown()) << c.code;
                EXPECT_EQ(UIInfoTipAlert::getInstance()->txt->text(), c.popupText);
                break;
            case Popup::Warning:
                ASSERT_TRUE(UIWarnMsgPopup::getInstance()->isShown()) << c.code;
                EXPECT_EQ(UIWarnMsgPopup::getInstance()->text(), c.popupText);
                break;
            case Popup::Toast:
                ASSERT_TRUE(UIInfoMsgAlert::getInstance()->isShown()) << c.code;
                EXPECT_EQ(UIInfoMsgAlert::getInstance()->text(), c.popupText);
                break;
            case Popup::None:
                EXPECT_FALSE(UIInfoTipAlert::getInstance()->isShown()) << c.code;
                EXPECT_FALSE(UIWarnMsgPopup::getInstance()->isShown()) << c.code;
                break;
        }
        EXPECT_EQ(bridge().antiAddictionArmed(), c.loopAfter) << c.code;
        EXPECT_EQ(endedApp, c.ended) << c.code;
        TearDown();
    }
    EXPECT_EQ(NATX_Any::sdkPfName, "");
}

TEST_F(NATXBridgeTest, StatusesArriveThroughTheChannelBetweenFrames) {
    sdk->push({"apkchannel", "tbx", 0});
    // push does not call the bridge itself; the status waits until the next frame delivers it.
    EXPECT_TRUE(events.empty());
    uitest::frame();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(NATX_Any::sdkPfName, "tbx");
    // The login platform goes to the SDK only on the channels that have two login buttons.
    const auto from = sdk->calls().size();
    bridge().callLogin("kix");
    // The channel is still tbx for the first call, which passes kix on. With fenwick the same
    // argument is dropped and a bare login is sent.
    NATX_Any::sdkPfName = "fenwick";
    bridge().callLogin("kix");
    EXPECT_EQ(sentSince(from), (std::vector<std::string>{"login kix", "login"}));
}

// Listeners do get both payloads, but the logs must not. The markers are odd enough that a match
// cannot come from other text. The native log is searched for the order data because pay_success
// writes a line there.
TEST_F(NATXBridgeTest, LoginAndPayDataStayOutOfTheLogs) {
    bridge().onStatus({"login_success", "secret-login-response-77"});
    bridge().onStatus({"pay_success", "order-data-5521"});
    for (const auto& l : App::log().lines()) {
        EXPECT_EQ(l.find("secret-login-response-77"), std::string::npos) << l;
        EXPECT_EQ(l.find("order-data-5521"), std::string::npos) << l;
    }
    for (const auto& l : sdk->nativeLog())
        EXPECT_EQ(l.find("order-data-5521"), std::string::npos) << l;
}

// The second login comes 300000 into the first period. Had the first loop gone on, its query would
// fall about 300000 after that login, inside the 600000 that must stay silent.
TEST_F(NATXBridgeTest, AntiAddictionLoopRestartsAtEachLoginAndQueriesEveryPeriod) {
    bridge().onStatus({"login_success", "a"});
    uitest::ui().harness.advance(300000);
    bridge().onStatus({"login_success", "b"});
    const auto from = sdk->calls().size();
    uitest::ui().harness.advance(600000);
    EXPECT_TRUE(sentSince(from).empty());
    uitest::ui().harness.advance(200);
    EXPECT_EQ(sentSince(from), std::vector<std::string>{"AntiAddictionQuery"});
    // Neither an unconfirmed logout nor an account switch stops the queries; the logout does.
    bridge().onStatus({"logoutnofoud", ""});
    bridge().onStatus({"login_accountswitchsuccess", ""});
    const auto kept = sdk->calls().size();
    uitest::ui().harness.advance(600100);
    EXPECT_EQ(sentSince(kept), std::vector<std::string>{"AntiAddictionQuery"});
    bridge().onStatus({"loginout_success", ""});
    const auto stopped = sdk->calls().size();
    // More than a full period, so a loop still running would have shown itself.
    uitest::ui().harness.advance(700000);
    EXPECT_TRUE(sentSince(stopped).empty());
}

TEST_F(NATXBridgeTest, UpdateStatusesDriveTheUpdateScreen) {
    auto screen = UIGameCheckUpdateAlert::getInstance();
    // The percentage may come with or without its sign: 45 and 60% both give a label with one
    // sign. The bar takes the number over 100, so 45 becomes 0.45.
    bridge().onStatus({"updata", "45"});
    ASSERT_TRUE(screen->isShown());
    EXPECT_EQ(screen->message(), "开始更新:45%");
    EXPECT_DOUBLE_EQ(screen->progressValue(), 0.45);
    EXPECT_EQ(screen->progressLabel(), "45%");
    bridge().onStatus({"updata", "60%"});
    EXPECT_EQ(screen->message(), "开始更新:60%");
    EXPECT_EQ(screen->progressLabel(), "60%");
    // During a running download an error leaves message and bar as they were. Further down, with
    // the progress hidden, the same status does show its text.
    bridge().onStatus({"updataerr", "下载失败"});
    EXPECT_EQ(screen->message(), "开始更新:60%");
    EXPECT_DOUBLE_EQ(screen->progressValue(), 0.6);
    // updataend fills the bar to 1 from the 0.6 it had reached, and the text it brings gives way
    // to kCompleted.
    bridge().onStatus({"updataend", "下载完成"});
    EXPECT_DOUBLE_EQ(screen->progressValue(), 1);
    EXPECT_EQ(screen->progressLabel(), "100%");
    EXPECT_EQ(screen->message(), UIGameCheckUpdateAlert::kCompleted);
    screen->tryToClose();
    EXPECT_FALSE(screen->progressVisible());
    bridge().onStatus({"updataerr", "更新出错"});
    EXPECT_EQ(screen->message(), "更新出错");
    screen->tryToClose();
}

TEST_F(NATXBridgeTest, RoleDataForEachKindOfPlayer) {
    using Guild = NATX_Any::GuildInfo;
    struct Case {
        const char* name;
        const char* channel;
        std::string playerName;
        std::optional<Guild> guild;
        double power;
        const char* expected;
    };
    // The expected strings are exact, order of fields included. Power is rounded up: 1234.2 gives
    // 1235. The openid u9001 as third value of the guild makes partyroleid 1, in the list that
    // comes fourth it makes 2, and a guild without name keeps its id 5 but shows 无. An empty
    // player name becomes nouser. Inside a name, & is written as &amp;, so a name that contains
    // the field marks stays within roleName and adds no second vipLevel. tallu has its own field
    // list without dataType.
    const Case cases[] = {
        {"no guild", "fenwick", "青龙", std::nullopt, 1234.2,
         "dataType&:&1&,&roleId&:&u9001&,&roleName&:&青龙&,&roleLevel&:&12&,&zoneId&:&3&,&zoneName&:&公测3区&"
         ",&"
         "balance&:&250&,&partyName&:&无&,&vipLevel&:&0&,&roleCTime&:&1700000000&,&roleLevelMTime&:&"
         "1700000000&,&"
         "power&:&1235&,&partyid&:&0&,&partyroleid&:&0&,&partyrolename&:&无&,&gender&:&男"},
        {"chairman", "fenwick", "青龙", Guild{77, "云海", "u9001", {}}, 0,
         "dataType&:&1&,&roleId&:&u9001&,&roleName&:&青龙&,&roleLevel&:&12&,&zoneId&:&3&,&zoneName&:&公测3区&"
         ",&"
         "balance&:&250&,&partyName&:&云海&,&vipLevel&:&0&,&roleCTime&:&1700000000&,&roleLevelMTime&:&"
         "1700000000&,&"
         "power&:&0&,&partyid&:&77&,&partyroleid&:&1&,&partyrolename&:&会长&,&gender&:&男"},
        {"vice chairman in a guild without name", "fenwick", "青龙", Guild{5, "", "u1", {"u9001"}}, 0,
         "dataType&:&1&,&roleId&:&u9001&,&roleName&:&青龙&,&roleLevel&:&12&,&zoneId&:&3&,&zoneName&:&公测3区&"
         ",&"
         "balance&:&250&,&partyName&:&无&,&vipLevel&:&0&,&roleCTime&:&1700000000&,&roleLevelMTime&:&"
         "1700000000&,&"
         "power&:&0&,&partyid&:&5&,&partyroleid&:&2&,&partyrolename&:&副会长&,&gender&:&男"},
        {"no name", "fenwick", "", std::nullopt, 0,
         "dataType&:&1&,&roleId&:&u9001&,&roleName&:&nouser&,&roleLevel&:&12&,&zoneId&:&3&,&zoneName&:&"
         "公测3区&,&"
         "balance&:&250&,&partyName&:&无&,&vipLevel&:&0&,&roleCTime&:&1700000000&,&roleLevelMTime&:&"
         "1700000000&,&"
         "power&:&0&,&partyid&:&0&,&partyroleid&:&0&,&partyrolename&:&无&,&gender&:&男"},
        {"a name that tries to add fields", "fenwick", "x&,&vipLevel&:&9", std::nullopt, 0,
         "dataType&:&1&,&roleId&:&u9001&,&roleName&:&x&amp;,&amp;vipLevel&amp;:&amp;9&,&roleLevel&:&12&,&"
         "zoneId&:&3&,&"
         "zoneName&:&公测3区&,&balance&:&250&,&partyName&:&无&,&vipLevel&:&0&,&roleCTime&:&1700000000&,&"
         "roleLevelMTime&:&1700000000&,&power&:&0&,&partyid&:&0&,&partyroleid&:&0&,&partyrolename&:&无&,&"
         "gender&:&男"},
        {"tallu", "tallu", "青龙", std::nullopt, 88,
         "roleId&:&u9001&,&roleName&:&青龙&,&roleLevel&:&12&,&zoneId&:&3&,&zoneName&:&公测3区&,&zoneName&:&"
         "公测3区&,&"
         "combatValue&:&88&,&pointValue&:&0"},
    };
    auto& user = *me::model::proxy::UserProxy::getInstance().user();
    for (const auto& c : cases) {
        NATX_Any::sdkPfName = c.channel;
        user.name = c.playerName;
        // Both sources capture copies, as the bridge keeps them past this pass of the loop;
        // TearDown removes the last pair.
        const auto guild = c.guild;
        bridge().guildSource = [guild] { return guild; };
        const double power = c.power;
        bridge().teamPowerSource = [power] { return power; };
        EXPECT_EQ(bridge().roleData(user, "1"), c.expected) << c.name;
    }
    // The gender follows from the portrait: img_head6 from SetUp gives 男, img_head1 gives 女.
    user.profile_img = "img_head1.png";
    NATX_Any::sdkPfName = "fenwick";
    EXPECT_NE(bridge().roleData(user, "2").find("gender&:&女"), std::string::npos);
}

TEST_F(NATXBridgeTest, PaymentCarriesSeventeenFieldsByChannel) {
    auto& user = *me::model::proxy::UserProxy::getInstance().user();
    user.name = "";
    // No channel name is set here, and an amount of 6 yields product 7. The empty player name
    // stays empty in this list, while roleData would write nouser.
    const auto fields = bridge().payFields(user, 6);
    ASSERT_EQ(fields.size(), 17u);
    EXPECT_EQ(fields,
              (std::vector<std::string>{"7", "元宝", "1", "6", "游戏元宝", "元宝", "10", "u9001,3,main", "",
                                        "12", "250", "0", "无", "3", "公测3区", "u9001,3,main", ""}));
    struct Case {
        const char* channel;
        std::int64_t amt;
        const char* id;
        const char* count;
    };
    // The product id depends on channel and amount together: corvane has 39119 for 1000 and 31030
    // for 7, sarrow has 5 for 50 and 1 for 3. The last column is what getProduct_Price returns:
    // corvane gives 1 for both amounts, while the other rows repeat the amount.
    const Case cases[] = {{"corvane", 1000, "39119", "1"},
                          {"corvane", 7, "31030", "1"},
                          {"sarrow", 50, "5", "50"},
                          {"sarrow", 3, "1", "3"},
                          {"kestrin", 2000, "yuanbao10", "2000"},
                          {"kestrinoversea", 6, "yuanbao_60", "6"},
                          {"fenwick", 10, "7", "10"}};
    for (const auto& c : cases) {
        EXPECT_EQ(NATX_Any::getPay_ProductID(c.channel, c.amt), c.id) << c.channel << c.amt;
        EXPECT_EQ(NATX_Any::getProduct_Price(c.channel, c.amt), c.count) << c.channel << c.amt;
    }
    EXPECT_EQ(NATX_Any::getPay_ProductName("melvo"), "*10元宝");
    NATX_Any::sdkPfName = "brev";
    EXPECT_EQ(bridge().payFields(user, 10)[0], "item10");
    const auto from = sdk->calls().size();
    // One charge makes exactly one pay call, and its argument count must match what the simulated
    // SDK takes.
    bridge().CorlexChargeIngameCurrency(10);
    ASSERT_EQ(sdk->calls().size(), from + 1);
    EXPECT_EQ(sdk->calls()[from].op, "pay");
    EXPECT_EQ(sdk->calls()[from].args.size(), platform::native::SimulatedChannelSdk::kPayFields);
}

}  // namespace
