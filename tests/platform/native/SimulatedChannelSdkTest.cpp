#include "platform/native/ExtensionContext.h"
#include "platform/native/ExtensionRegistry.h"
#include "platform/native/SimulatedChannelSdk.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace platform::native;
using Reply = SimulatedChannelSdk::Reply;

namespace {

constexpr const char* kId = "com.example.channel";
constexpr const char* kKey = "abcdefghij0123456789klmno";

// The game's side of the channel with a clock the test moves.
class ChannelTest : public ::testing::Test {
  protected:
    void start(SimulatedChannelSdk::Config config = {}) {
        sdk = std::make_shared<SimulatedChannelSdk>(std::move(config), [this] { return nowMs; });
        registry.install(kId, [this](std::string_view) { return sdk; });
        context = registry.create(kId, "");
        context->addStatusListener(this, [this](const StatusEvent& e) { received.push_back(e); });
    }
    void startInitialised(SimulatedChannelSdk::Config config = {}) {
        start(std::move(config));
        context->call("initSDK", std::string(kKey));
        context->poll();
        received.clear();
    }
    // Statuses delivered after moving the clock on by ms.
    std::vector<StatusEvent> after(std::int64_t ms) {
        nowMs += ms;
        received.clear();
        context->poll();
        return received;
    }
    std::vector<std::string> codes(const std::vector<StatusEvent>& events) const {
        std::vector<std::string> out;
        for (const auto& e : events)
            out.push_back(e.code);
        return out;
    }
    static std::vector<std::string> payFields() {
        std::vector<std::string> f(SimulatedChannelSdk::kPayFields, "x");
        f[0] = "7";
        f[3] = "10";
        f[6] = "10";
        f[7] = "10001-fenwick,3,main";
        f[13] = "3";
        return f;
    }

    std::int64_t nowMs = 1000;
    ExtensionRegistry registry;
    std::shared_ptr<SimulatedChannelSdk> sdk;
    std::shared_ptr<ExtensionContext> context;
    std::vector<StatusEvent> received;
};

}  // namespace

TEST_F(ChannelTest, AnswersEveryOperationAsAChannelDoes) {
    struct Case {
        const char* op;
        std::vector<std::string> args;
        std::vector<StatusEvent> expected;
    };
    const Case cases[] = {
        {"getchanelstr", {}, {{"apkchannel", "fenwick"}}},
        {"login", {}, {{"login_success", R"(10001-fenwick{"token":"simtoken10001x1"})"}}},
        {"submitExtendData", {"dataType&:&1&,&roleId&:&10001-fenwick"}, {}},
        {"showFloatButton", {"true"}, {}},
        {"pay",
         payFields(),
         {{"pay_success",
           R"({"orderId":"@order","productId":"7","count":"10","roleId":"10001-fenwick,3,main","serverId":"3"})"}}},
        {"ResetPay", {}, {}},
        {"openweb", {"https://example.invalid/page"}, {}},
        {"UmengManualUpdate", {}, {{"SDK_UmengHasNoUpdate", ""}}},
        {"AntiAddictionQuery", {}, {{"antiAddit_callback", "10001,none,0,"}}},
        {"LogMasgeForAS", {"a line"}, {}},
        {"accountSwitch", {}, {{"login_accountswitchsuccess", ""}}},
        {"logout", {}, {{"loginout_success", ""}}},
        {"exitSDK", {}, {{"exitgamesuccess", ""}}},
        {"noSuchOperation", {}, {}},
        {"forceExit", {}, {}},
    };
    start();
    context->call("initSDK", std::string(kKey));
    EXPECT_EQ(after(0), (std::vector<StatusEvent>{{"initsucees", ""}}));
    for (const Case& c : cases) {
        context->call(c.op, c.args);
        // Order ids are the run's own; "@order" stands for the one just made.
        auto expected = c.expected;
        for (auto& e : expected)
            if (auto at = e.level.find("@order"); at != std::string::npos)
                e.level.replace(at, 6, sdk->orders().back());
        EXPECT_EQ(after(0), expected) << c.op;
    }
    ASSERT_EQ(sdk->orders().size(), 1u);
    EXPECT_TRUE(sdk->orders()[0].starts_with("SIM")) << sdk->orders()[0];
    EXPECT_EQ(sdk->submittedRoleData(), std::vector<std::string>{"dataType&:&1&,&roleId&:&10001-fenwick"});
    EXPECT_EQ(sdk->openedPages(), std::vector<std::string>{"https://example.invalid/page"});
    EXPECT_EQ(sdk->nativeLog(), std::vector<std::string>{"a line"});
    EXPECT_TRUE(sdk->floatButtonVisible());
    EXPECT_FALSE(sdk->loggedIn());
    EXPECT_TRUE(sdk->exitRequested());
    ASSERT_EQ(sdk->calls().size(), std::size(cases) + 1);
    EXPECT_EQ(sdk->calls()[5].args, payFields());
}

TEST_F(ChannelTest, ChannelsWithoutLogoutOrExitDialogSaySo) {
    SimulatedChannelSdk::Config config;
    config.hasLogout = false;
    config.hasExitDialog = false;
    startInitialised(config);
    context->call("logout");
    context->call("exitSDK");
    EXPECT_EQ(codes(after(0)), (std::vector<std::string>{"logoutnofoud", "exitnofoud"}));
}

TEST_F(ChannelTest, ChannelIdAndLoginResponseFollowTheChannel) {
    SimulatedChannelSdk::Config config;
    config.channelId = "ondrel";
    config.userId = "u77";
    startInitialised(config);
    context->call("getchanelstr");
    context->call("login", std::string("kix"));
    auto events = after(0);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], (StatusEvent{"apkchannel", "ondrel"}));
    // The user id before the first "{", the login parameters after it.
    EXPECT_EQ(events[1].code, "login_success");
    EXPECT_EQ(events[1].level.substr(0, events[1].level.find('{')), "u77");
    EXPECT_NE(events[1].level.find(R"("platform":"kix")"), std::string::npos);
}

TEST_F(ChannelTest, TheSdkRefusesUntilInitialisedWithAGoodKey) {
    SimulatedChannelSdk::Config config;
    config.startupKey = kKey;
    start(config);
    context->call("getchanelstr");
    context->call("initSDK", std::string("short"));
    context->call("initSDK", std::string("zzzzzzzzzz0123456789zzzzz"));  // well-formed but not ours
    auto events = after(0);
    EXPECT_EQ(codes(events), (std::vector<std::string>{"err", "err", "err"}));
    EXPECT_FALSE(sdk->initialised());
    context->call("initSDK", std::string(kKey));
    context->call("getchanelstr");  // too early: the SDK is ready once "initsucees" is out
    EXPECT_EQ(codes(after(0)), (std::vector<std::string>{"initsucees", "err"}));
    context->call("getchanelstr");
    EXPECT_EQ(codes(after(0)), std::vector<std::string>{"apkchannel"});
}

TEST_F(ChannelTest, AnswersWaitForTheirDelayOnTheSdkClock) {
    startInitialised();
    sdk->config().delayMs = 100;
    sdk->setDelay("login", 3000);
    context->call("login");
    context->call("getchanelstr");
    EXPECT_TRUE(after(99).empty());
    EXPECT_EQ(codes(after(1)), std::vector<std::string>{"apkchannel"});  // the quick answer overtakes
    EXPECT_TRUE(after(2899).empty());
    EXPECT_EQ(codes(after(1)), std::vector<std::string>{"login_success"});
}

TEST_F(ChannelTest, UpdateReportsProgressInOrderThenEnds) {
    SimulatedChannelSdk::Config config;
    config.updateSteps = 4;
    startInitialised(config);
    sdk->setDelay("UmengManualUpdate", 50);
    context->call("UmengManualUpdate");
    std::vector<std::string> levels;
    for (int i = 0; i < 5; ++i) {
        auto events = after(50);
        ASSERT_EQ(events.size(), 1u) << i;
        levels.push_back(events[0].code + " " + events[0].level);
    }
    EXPECT_EQ(levels, (std::vector<std::string>{"updata 25", "updata 50", "updata 75", "updata 100",
                                                "updataend 更新完成"}));
}

TEST_F(ChannelTest, RefusalsScriptsAndOwnStatuses) {
    startInitialised();
    sdk->refuse("pay");
    sdk->refuse("UmengManualUpdate");
    sdk->refuse("login");
    context->call("pay", payFields());
    context->call("UmengManualUpdate");
    context->call("login");
    EXPECT_EQ(codes(after(0)), (std::vector<std::string>{"payerr", "updataerr", "err"}));
    EXPECT_FALSE(sdk->loggedIn());

    sdk->allow("login");
    sdk->allow("pay");
    // A scripted login logs in as the SDK's own would; the payment below depends on it.
    sdk->script("login", {{"login_success", "u9-fenwick", 0}});
    context->call("login");
    // A payment the channel still processes, answered in two steps, once.
    sdk->script("pay", {{"sdkpay_doing", "", 0}, {"pay_success", "order-1", 500}});
    context->call("pay", payFields());
    EXPECT_EQ(codes(after(0)), (std::vector<std::string>{"login_success", "sdkpay_doing"}));
    EXPECT_EQ(after(500), (std::vector<StatusEvent>{{"pay_success", "order-1"}}));
    context->call("pay", payFields());
    EXPECT_EQ(codes(after(0)), std::vector<std::string>{"pay_success"});

    sdk->push({"loginout_success", "", 200});  // the player logs out in the SDK's own window
    EXPECT_TRUE(after(199).empty());
    EXPECT_EQ(codes(after(1)), std::vector<std::string>{"loginout_success"});
    EXPECT_FALSE(sdk->loggedIn());
}

TEST_F(ChannelTest, PaymentNeedsALoginAndAllSeventeenFields) {
    startInitialised();
    sdk->setDelay("login", 1000);
    context->call("login");
    context->call("pay", payFields());  // the login dialog is still open
    EXPECT_EQ(codes(after(0)), std::vector<std::string>{"payerr"});
    EXPECT_EQ(codes(after(1000)), std::vector<std::string>{"login_success"});
    auto fields = payFields();
    fields.pop_back();
    context->call("pay", fields);
    fields.push_back("x");
    fields.push_back("x");
    context->call("pay", fields);
    context->call("pay", payFields());
    EXPECT_EQ(codes(after(0)), (std::vector<std::string>{"payerr", "payerr", "pay_success"}));
}

TEST_F(ChannelTest, QueuedPayOutcomesEndTheNextPaymentsInOrder) {
    startInitialised();
    context->call("login");
    after(0);
    const struct {
        const char* word;
        const char* text;
        std::vector<std::string> codes;
        std::vector<std::string> reported;  // the paid orders the channel's server reports
    } cases[] = {
        {"success", "", {"pay_success"}, {"100 after 0"}},
        {"fail", "", {"payerr"}, {}},
        {"serverfail", "", {"severpayerr"}, {}},
        {"antiaddiction", "未成年人不可充值", {"payerr_antiAddit"}, {}},
        {"doing", "", {"sdkpay_doing"}, {}},
        {"cancel", "", {}, {}},
        {"duplicate", "", {"pay_success", "pay_success"}, {"100 after 0", "100 after 0"}},
        {"stale", "", {"pay_success"}, {}},
        {"late", "3", {"pay_success"}, {"100 after 3"}},
        {"none", "", {"pay_success"}, {}},
        {"over", "7", {"pay_success"}, {"107 after 0"}},
    };
    for (const auto& c : cases) {
        const auto outcome = SimulatedChannelSdk::payOutcomeNamed(c.word);
        ASSERT_TRUE(outcome) << c.word;
        sdk->queuePayOutcome(*outcome, c.text);
    }
    EXPECT_FALSE(SimulatedChannelSdk::payOutcomeNamed("later"));
    std::vector<std::string> reported;
    sdk->onPaid([&](const SimulatedChannelSdk::PaidOrder& o) {
        EXPECT_EQ(o.orderId, sdk->orders().back());
        EXPECT_EQ(o.roleId, "10001-fenwick,3,main");
        reported.push_back(std::to_string(o.yuanbao) + " after " + std::to_string(o.afterQueries));
    });
    std::vector<std::vector<StatusEvent>> seen;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        reported.clear();
        context->call("pay", payFields());
        seen.push_back(after(0));
        EXPECT_EQ(codes(seen.back()), cases[i].codes) << cases[i].word;
        EXPECT_EQ(reported, cases[i].reported) << cases[i].word;
    }
    EXPECT_EQ(seen[3][0].level, "未成年人不可充值");
    EXPECT_EQ(seen[6][0].level, seen[6][1].level) << "a duplicate names its one order";
    const std::string previous = sdk->orders().at(6);
    EXPECT_NE(seen[7][0].level.find(previous), std::string::npos) << "a stale success names the order before";
    // With the queue used up, payments succeed again.
    context->call("pay", payFields());
    EXPECT_EQ(codes(after(0)), std::vector<std::string>{"pay_success"});
    // An amount the channel cannot charge fails, reported nowhere.
    reported.clear();
    for (const char* price : {"0", "x", "-6", "9999999999"}) {
        auto fields = payFields();
        fields[3] = price;
        context->call("pay", fields);
        EXPECT_EQ(codes(after(0)), std::vector<std::string>{"payerr"}) << price;
    }
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(SimulatedChannelSdk::payCountOf("1000000"), 1000000);
    EXPECT_FALSE(SimulatedChannelSdk::payCountOf("1000001"));
    EXPECT_FALSE(SimulatedChannelSdk::payCountOf(""));
    EXPECT_FALSE(SimulatedChannelSdk::payCountOf("3 "));
}

TEST_F(ChannelTest, NativeLogIsMaskedOnDiskAndInMemory) {
    TempFolder temp;
    const auto file = temp.path() / "native.log";
    SimulatedChannelSdk::Config config;
    config.nativeLogFile = file;
    config.startupKey = kKey;
    startInitialised(config);
    context->call("login");
    auto events = after(0);
    context->call("pay", payFields());
    events.push_back(after(0).at(0));
    ASSERT_EQ(codes(events), (std::vector<std::string>{"login_success", "pay_success"}));
    const std::string lines[] = {
        std::string("initSDK ") + kKey,
        "回调参数:" + events[0].level,
        "SDKPay_Order+callback: " + events[1].level,
        "sig=abcdef&phone=13812345678",
        "plain line",
    };
    for (const auto& l : lines)
        context->call("LogMasgeForAS", l);
    const std::vector<std::string> expected = {"initSDK ***", "回调参数:***", "SDKPay_Order+callback: ***",
                                               "sig=***&phone=***", "plain line"};
    EXPECT_EQ(sdk->nativeLog(), expected);
    std::ifstream in(file);
    std::stringstream disk;
    disk << in.rdbuf();
    EXPECT_EQ(disk.str(),
              "initSDK ***\n回调参数:***\nSDKPay_Order+callback: ***\nsig=***&phone=***\nplain line\n");
}

TEST_F(ChannelTest, ForceExitReachesTheApplication) {
    startInitialised();
    int exits = 0;
    sdk->onForceExit([&] { ++exits; });
    context->call("forceExit");
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(after(0).empty());
}
