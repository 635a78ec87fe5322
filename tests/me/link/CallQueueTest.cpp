// The call queue against the development server: request fields, one call per pump, the guide
// step, the wait cover and the login state carried from reply to request.

#include <gmock/gmock.h>

#include <cmath>
#include <thread>

#include "LinkHarness.h"
#include "me/constant/game/GameConfigReply.h"
#include "me/rpc/Mod_Build.h"
#include "me/rpc/Mod_Player.h"
#include "me/rpc/Mod_SysMessage.h"
#include "me/rpc/Mod_Zumbra.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/ManualClock.h"

namespace linktest {
namespace {

using me::rpc::Mod_Build;
using me::rpc::Mod_Player;
using me::rpc::Mod_SysMessage;
using me::rpc::Mod_Zumbra;

// Adds nothing to the harness; the type exists to give these tests a suite name of their own.
class CallQueueTest : public LinkHarness {};

TEST_F(CallQueueTest, FirstRequestCarriesExactlyTheFifteenFieldsWithTheirInitialLoginState) {
    user().openid = "u1001-ondrel";
    Value got;
    const Value record = Value::object({{"id", 7}, {"name", "x"}});
    // One argument of each kind that JSON treats differently, ending with the two that it cannot
    // carry: NaN and an unset value.
    const Value paras = Value::array({"3", 250, true, record, std::nan(""), Value()});
    proxy().runCall(Mod_Build::build_collect, paras, [&](const Value& r) { got = r; });
    ASSERT_TRUE(settle(1));

    const Value sent = server->calls().at(0);
    // The keys are compared in order as well as by name, so a field added, lost or moved fails the
    // test.
    std::vector<std::string> keys = sent.asObject().keys();
    EXPECT_THAT(
        keys, ::testing::ElementsAre("ope", "cmd", "paras", "tk", "uid", "userInfo", "tag", "tutorial", "oid",
                                     "msgid", "clientVer", "SeverVersion", "ts", "zoneid", "sig"));
    EXPECT_EQ(sent["ope"].toInt(), Mod_Build::build_collect.ope);
    EXPECT_EQ(sent["cmd"].toInt(), 6106);
    // The arguments arrive as their JSON copy: objects by their members, unset and NaN as null.
    EXPECT_EQ(platform::data::Json::stringify(sent["paras"]),
              R"(["3",250,true,{"id":7,"name":"x"},null,null])");
    // No reply has come yet, so the fields filled from a login are present but null. They must not
    // be left out.
    for (const char* k : {"tk", "uid", "userInfo", "tag", "msgid", "ts", "sig"})
        EXPECT_TRUE(sent[k].isNull()) << k;
    EXPECT_EQ(sent["tutorial"].toInt(), 0);
    EXPECT_EQ(sent["oid"].asString(), "u1001-ondrel");
    EXPECT_EQ(sent["clientVer"].asString(), "1.7.20");
    EXPECT_EQ(sent["SeverVersion"].asString(), "1.7.0");
    EXPECT_EQ(sent["zoneid"].asString(), "1");
    EXPECT_EQ(got["ok"].toInt(), 1);
}

TEST_F(CallQueueTest, LoginStateOfTheLatestReplyGoesOutWithTheNextRequest) {
    // Sets all the login state that later requests carry: msgid, num, sig and the server's time in
    // seconds.
    fixture("6001",
            R"({"err": 0, "result": {}, "msgid": "m-7", "num": 9, "sig": "sig-abcdef", "ts": 1500000000})");
    // The second reply differs on purpose: msgid is there but null, and sig and ts are missing.
    // The third request shows what each of these does.
    fixture("6106", R"({"err": 0, "result": {}, "msgid": null, "num": 1})");
    proxy().runCall(Mod_Player::get_player_info, Value::array({"{}"}), {});
    ASSERT_TRUE(settle(1));
    EXPECT_EQ(user().msgId.asString(), "m-7");
    EXPECT_EQ(user().num, 9);
    EXPECT_EQ(user().ts(), 1500000000);

    // The time sent is the last server time moved on by the game's clock: 1500000000 plus 5000 ms
    // gives 1500000005.
    advance(5000);
    proxy().runCall(Mod_Build::build_collect, Value::array(), {});
    ASSERT_TRUE(settle(2));
    const Value second = server->calls().at(1);
    EXPECT_EQ(second["msgid"].asString(), "m-7");
    EXPECT_EQ(second["sig"].asString(), "sig-abcdef");
    EXPECT_EQ(second["ts"].toNumber(), 1500000005);

    // No msgid in a reply clears it; no sig key keeps the last one.
    proxy().runCall(Mod_Build::build_collect, Value::array(), {});
    ASSERT_TRUE(settle(3));
    EXPECT_TRUE(server->calls().at(2)["msgid"].isNull());
    EXPECT_EQ(server->calls().at(2)["sig"].asString(), "sig-abcdef");
}

// A call whose handler takes the result gets the connection's own, held nowhere else, so a list
// can be let go as it is read; the rest of the reply is handled as for any call.
TEST_F(CallQueueTest, ATakingCallGetsTheResultHeldNowhereElseAndTheReplyIsHandledAsUsual) {
    fixture("6106", R"({"err": 0, "result": [{"id": 1}, {"id": 2}], "msgid": "m-8", "num": 3,
                        "updateGift": {"g": 5}})");
    Value got;
    bool sole = false;
    proxy().runTakingCall(Mod_Build::build_collect, Value::array(), [&](Value&& r) {
        // Asked before the move, while the queue still runs the handler, because a reference kept
        // by the connection or the queue would show only at this moment. The first element is
        // asked too, since a list can be held once while its items are shared.
        sole = r.soleHolder() && r[0].soleHolder();
        got = std::move(r);
    });
    ASSERT_TRUE(settle(1));
    EXPECT_TRUE(sole);
    EXPECT_EQ(platform::data::Json::stringify(got), R"([{"id":1},{"id":2}])");
    // From here on the rest of the reply is checked: msgid, num and the gift must be taken over
    // although the handler has carried the result away.
    EXPECT_EQ(user().msgId.asString(), "m-8");
    EXPECT_EQ(user().num, 3);
    EXPECT_EQ(me::model::proxy::UserProxy::getInstance().updateGift["g"].toInt(), 5);
    // The gift sits on a singleton, so it is cleared to keep it out of later tests.
    me::model::proxy::UserProxy::getInstance().updateGift = Value();
}

TEST_F(CallQueueTest, CallsMadeTogetherLeaveOnePerPumpTickAfterEachReply) {
    // Filled by the callbacks, so it shows the order in which the replies were handled and not
    // just the order of sending.
    std::vector<int> order;
    for (int i = 0; i < 3; ++i)
        proxy().runCall(Mod_Build::build_collect, Value::array({i}),
                        [&order, i](const Value&) { order.push_back(i); });
    // The first leaves at once, the others wait for the pump.
    ASSERT_TRUE(settle(1));
    EXPECT_EQ(server->calls().size(), 1u);
    EXPECT_TRUE(queue().timerRunning());

    // One millisecond short of the 1000 ms tick. The network is then pumped, so a call that had
    // left too early would be seen at the server.
    advance(999);
    net->update();
    EXPECT_EQ(server->calls().size(), 1u);
    advance(1);
    ASSERT_TRUE(settle(2));
    advance(1000);
    ASSERT_TRUE(settle(3));
    EXPECT_TRUE(queue().timerRunning());
    // The timer does not stop with the last reply but on the next tick that finds nothing to send.
    advance(1000);  // finds the queue empty
    EXPECT_FALSE(queue().timerRunning());
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(server->calls().at(i)["paras"][0].toInt(), i);
}

TEST_F(CallQueueTest, ACallWaitsForTheReplyInFlightEvenWhenTheTimerTicks) {
    // The server keeps the first reply back until release, which holds the queue in the state of a
    // call in flight.
    server->pushFault(holdFault());
    proxy().runCall(Mod_Build::build_collect, Value::array({0}), {});
    proxy().runCall(Mod_Build::build_collect, Value::array({1}), {});
    // Waits only for the request to arrive. settle would be the wrong wait here, since the reply
    // is being held.
    ASSERT_TRUE(pumpUntil([&] { return server->calls().size() == 1; }));
    // Two ticks pass with a call waiting. Each must leave it alone, because the earlier one is
    // still unanswered.
    advance(1000);
    advance(1000);
    net->update();
    EXPECT_EQ(server->calls().size(), 1u);
    EXPECT_TRUE(queue().isProcessing());
    server->release();
    ASSERT_TRUE(pumpUntil([&] { return !queue().isProcessing(); }));
    advance(1000);
    ASSERT_TRUE(settle(2));
}

TEST_F(CallQueueTest, GuideStepRidesOnCallsExceptTheSystemMessagePoll) {
    struct Case {
        int step;
        int expected;
    };
    // The step sent is looked up and not computed: 12 goes out as 13, but 44 as 46, 70 as 75 and
    // 28 as itself. Steps 13 and 0 go out as 0.
    const Case cases[] = {{12, 13}, {44, 46}, {49, 51}, {28, 28}, {61, 62}, {70, 75}, {13, 0}, {0, 0}};
    std::size_t n = 0;
    for (const auto& c : cases) {
        // The step is a static value and stays set for both calls of the case, so the 0 sent with
        // the poll is due to the kind of call and not to the step.
        me::view::panel::novice::UINovice::num = c.step;
        proxy().runCall(Mod_Build::build_collect, Value::array(), {});
        ASSERT_TRUE(settle(++n));
        EXPECT_EQ(server->calls().back()["tutorial"].toInt(), c.expected) << "step " << c.step;
        proxy().runCall(Mod_SysMessage::sysmessage_getSysMessage, Value::array(), {});
        ASSERT_TRUE(settle(++n));
        EXPECT_EQ(server->calls().back()["tutorial"].toInt(), 0) << "poll at step " << c.step;
    }
}

TEST_F(CallQueueTest, BlockingCallsRaiseATransparentCoverThatTheirSuccessLowers) {
    // The counterpart first: a client tick runs in the background and must not cover the screen.
    proxy().runCall(Mod_SysMessage::sysmessage_clienttick, Value::array(), {});
    EXPECT_FALSE(cover().isShown());
    ASSERT_TRUE(settle(1));

    proxy().runCall(Mod_Zumbra::zumbra_feed, Value::array(), {});
    EXPECT_TRUE(cover().isShown());
    // Shown yet fully transparent: the cover takes the taps without the player seeing a change.
    EXPECT_EQ(cover().backdropAlpha(), 0.0);
    ASSERT_TRUE(settle(2));
    EXPECT_FALSE(cover().isShown());
}

TEST_F(CallQueueTest, ANonBlockingReplyDoesNotUncoverABlockingCallStillWaiting) {
    server->pushFault(holdFault());
    // The poll leaves at once and is held, so the feed queues behind it. The cover rises when the
    // feed is made, before it is sent.
    proxy().runCall(Mod_SysMessage::sysmessage_getSysMessage, Value::array(), {});
    proxy().runCall(Mod_Zumbra::zumbra_feed, Value::array(), {});
    EXPECT_TRUE(cover().isShown());
    ASSERT_TRUE(pumpUntil([&] { return server->calls().size() == 1; }));
    server->release();
    // The poll's reply has now been handled in full. If any reply lowered the cover, it would be
    // gone here.
    ASSERT_TRUE(pumpUntil([&] { return !queue().isProcessing(); }));
    EXPECT_TRUE(cover().isShown()) << "the feed call still waits";
    advance(1000);
    ASSERT_TRUE(settle(2));
    EXPECT_FALSE(cover().isShown());
}

TEST_F(CallQueueTest, ClearQueueLeavesTheCallInFlightAndItsReplyHandling) {
    server->pushFault(holdFault());
    bool firstDone = false, secondDone = false;
    proxy().runCall(Mod_Build::build_collect, Value::array(), [&](const Value&) { firstDone = true; });
    proxy().runCall(Mod_Build::build_collect, Value::array(), [&](const Value&) { secondDone = true; });
    ASSERT_TRUE(pumpUntil([&] { return server->calls().size() == 1; }));
    // Called with one request at the server and one still waiting. Only the waiting one is
    // dropped; the first keeps its callback.
    queue().clearQueue();
    server->release();
    ASSERT_TRUE(pumpUntil([&] { return firstDone; }));
    // Two more ticks and a pump give the dropped call every chance to leave, so the checks below
    // mean that it is gone and not merely late.
    advance(1000);
    advance(1000);
    net->update();
    EXPECT_FALSE(secondDone);
    EXPECT_EQ(server->calls().size(), 1u);
}

TEST_F(CallQueueTest, ALogoutStillSendsTheFeedsWaitingBehindTheCallInFlight) {
    // Feeds were applied on the client when made; dropping their call at logout would lose them.
    server->pushFault(holdFault());
    proxy().runCall(Mod_Build::build_collect, Value::array(), {});
    // Waits in the same queue as the feed after it, but is not a feed, so the logout drops it.
    proxy().runCall(Mod_Build::build_collect, Value::array({"dropped"}), {});
    proxy().runCall(Mod_Zumbra::zumbra_feed, Value::array({"1000001", 3, "", ""}), {});
    ASSERT_TRUE(pumpUntil([&] { return server->calls().size() == 1; }));
    proxy().resetForLogout();
    server->release();
    ASSERT_TRUE(pumpUntil([&] { return !queue().isProcessing(); }));
    advance(1000);
    ASSERT_TRUE(settle(2));
    // Further ticks after the feed, in case the collect call was only delayed. The count must stay
    // at two.
    advance(1000);
    advance(1000);
    net->update();
    ASSERT_EQ(server->calls().size(), 2u);
    // The second request is the feed, not the collect call that stood ahead of it in the queue.
    EXPECT_EQ(server->calls().at(1)["cmd"].toInt(), static_cast<int>(Mod_Zumbra::zumbra_feed.cmd));
    EXPECT_EQ(server->calls().at(1)["paras"][1].toInt(), 3);
}

TEST_F(CallQueueTest, AKeptCallGoesOutAsTheAccountThatMadeItNeverAsTheNext) {
    // Writes the four fields by which the server knows an account. The two logins differ in all of
    // them, so a mix of both would show in whichever field was wrong.
    auto logIn = [&](const char* oid, const char* zone, const char* msgid, const char* sig) {
        user().openid = oid;
        user().zoneid = zone;
        user().msgId = msgid;
        user().sig = sig;
    };
    logIn("acct-a", "3", "m-a", "sig-a");
    server->pushFault(holdFault());
    proxy().runCall(Mod_Build::build_collect, Value::array(), {});
    proxy().runCall(Mod_Zumbra::zumbra_feed, Value::array({"1000001", 3, "", ""}), {});
    ASSERT_TRUE(pumpUntil([&] { return server->calls().size() == 1; }));
    // A's session moves on while the feed waits: it leaves with the latest of A's login.
    user().msgId = "m-a2";
    proxy().resetForLogout();
    // The next account logs in while the first one's feed still waits. A request built from the
    // current user at sending time would now go out as the wrong account.
    logIn("acct-b", "5", "m-b", "sig-b");
    server->release();
    ASSERT_TRUE(pumpUntil([&] { return !queue().isProcessing(); }));
    advance(1000);
    ASSERT_TRUE(settle(2));
    // Made after the feed was answered, so it also shows whether that answer wrote into the new
    // account's login state.
    proxy().runCall(Mod_Build::build_collect, Value::array({"b"}), {});
    ASSERT_TRUE(settle(3));

    struct Expected {
        const char* what;
        std::size_t call;
        const char *oid, *zoneid, *msgid, *sig;
    };
    const Expected cases[] = {
        {"the feed kept across the logout", 1, "acct-a", "3", "m-a2", "sig-a"},
        // The answer to A's feed left B's msgid alone.
        {"the next account's own call", 2, "acct-b", "5", "m-b", "sig-b"},
    };
    // A copy of the list, so the references taken from it in the loop stay valid.
    const auto calls = server->calls();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Value& sent = calls.at(c.call);
        EXPECT_EQ(sent["oid"].toString(), c.oid);
        EXPECT_EQ(sent["zoneid"].toString(), c.zoneid);
        EXPECT_EQ(sent["msgid"].toString(), c.msgid);
        EXPECT_EQ(sent["sig"].toString(), c.sig);
    }
    EXPECT_EQ(calls.at(1)["cmd"].toInt(), static_cast<int>(Mod_Zumbra::zumbra_feed.cmd));
}

TEST_F(CallQueueTest, AReplyPastTheLimitOfItsCallIsRefused) {
    using platform::net::NetConnection;
    // The configuration has a limit of its own above that of an ordinary reply. The last case lies
    // between the two and must be read to its end, not stopped.
    constexpr std::size_t kConfigLimit = me::constant::game::GameConfigReply::kMaxReplyBytes;
    const struct {
        const char* what;
        me::rpc::RequestDescriptor desc;
        std::uint64_t bytes;
        bool chunked;
        const char* prompt;
        // Filler bytes the server got out before the client stopped it. Loopback buffers take up to
        // 4 MiB of send buffer plus the receive window without the client reading, so the bound for
        // a stopped reply is twice that, still half an ordinary reply's limit.
        std::uint64_t maxSent;
    } cases[] = {
        {"an ordinary reply past its limit", Mod_Build::build_collect, NetConnection::kMaxReplyBytes + 1,
         false, "网络不给力，是否重新连接？", 8u << 20},
        {"the configuration past its limit", Mod_Player::get_game_cfg, kConfigLimit + 1, false,
         "网络不给力，是否重新连接？", 8u << 20},
        // Within the configuration's own limit the body is read, and is no remoting packet.
        {"the configuration past an ordinary reply's limit", Mod_Player::get_game_cfg,
         NetConnection::kMaxReplyBytes + 1, true, "[AMF]哎呀！网络不给力，是否重新启动？",
         NetConnection::kMaxReplyBytes + 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case ends with a failed connection, so the next one starts on a new link.
        freshLink();
        // The filler makes the body as long as the case needs. None of it is a reply the client
        // could decode, so no case can reach the callback.
        server->pushFault(makeFault([&](devserver::Fault& f) {
            f.fillerBytes = c.bytes;
            f.chunked = c.chunked;
        }));
        bool answered = false;
        proxy().runCall(c.desc, Value::array(), [&](const Value&) { answered = true; });
        // The prompt is the sign that the failure has been handled. Its text tells a reply that
        // was stopped from one that was read but could not be decoded.
        ASSERT_TRUE(pumpUntil([&] { return query().isShown(); }));
        EXPECT_EQ(query().text(), c.prompt);
        EXPECT_FALSE(answered);
        // The answer's own bytes: the case before's may still get a slice out meanwhile.
        EXPECT_LE(server->latestFillerBytesSent(), c.maxSent);
        // Closes the prompt, because the next case waits for one to be shown and would otherwise
        // find this one.
        closePopups();
    }
}

TEST_F(CallQueueTest, SecretsNeverReachTheLogsInTheClear) {
    // Secrets travel both ways: this signature comes in with a reply, while the token, the phone
    // number and the code go out as arguments.
    fixture("6001", R"({"err": 0, "result": {}, "sig": "S3CRET-SIG-0042"})");
    proxy().runCall(Mod_Player::get_player_info,
                    Value::array({"{}", nullptr, nullptr, "{\"token\":\"sdk-login-xyz\"}"}), {});
    ASSERT_TRUE(settle(1));
    proxy().runCall(Mod_Player::BindMobileVerify, Value::array({"13912345678", "884422"}), {});
    ASSERT_TRUE(settle(2));
    // The server still receives the code as typed, so hiding it applies to the logs and leaves the
    // request unchanged.
    ASSERT_EQ(server->calls().at(1)["paras"][1].asString(), "884422");

    // The game's log and the native one are searched together, since a call may leave traces in
    // both.
    std::vector<std::string> lines = App::log().lines();
    const auto& native = me::natxManager::NATXManager::getInstance().nativeLog();
    lines.insert(lines.end(), native.begin(), native.end());
    // With no lines at all the search below would pass without having looked at anything.
    ASSERT_FALSE(lines.empty());
    for (const auto& l : lines)
        for (const char* secret : {"S3CRET-SIG-0042", "sdk-login-xyz", "13912345678", "884422"})
            EXPECT_EQ(l.find(secret), std::string::npos) << l;
}

TEST_F(CallQueueTest, AnAddressTheRemotingClientRefusesIsReportedOnce) {
    // One answered call first: the development server cannot be stopped before it listens.
    proxy().runCall(Mod_Build::build_collect, Value::array(), {});
    ASSERT_TRUE(settle(1));
    // The scheme is not one the client can use, so connect reports failure by its return value as
    // well as in the log.
    EXPECT_FALSE(proxy().connect("ftp://127.0.0.1/gateway"));
    bool logged = false;
    for (const auto& l : App::log().lines())
        logged |= l.find("connection error: ") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(CallQueueTest, AQueueWithATransportOfItsOwnIsDrivenByTheTimerService) {
    // Both singletons are dropped, so the proxy builds its queue anew with a transport of its own
    // and not the one that the harness pumps.
    fw::net::ServiceBase::resetInstance();
    me::model::proxy::ServiceProxy::resetInstance();
    ASSERT_TRUE(proxy().connect(server->gatewayUrl()));
    bool done = false;
    proxy().runCall(Mod_Build::build_collect, Value::array(), [&](const Value&) { done = true; });
    // Real time bounds the wait, because the reply comes over a real socket. The limit only ends
    // the loop if the call never completes.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done && std::chrono::steady_clock::now() < deadline) {
        // The timer service is the only thing driven here. If the queue did not hook its transport
        // into it, the reply would never be read.
        App::timer().tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(done);
}

// A scripted run races the game's clock: a call's limit falls on it, not on the wall clock.
TEST_F(CallQueueTest, AQueueWithATransportOfItsOwnTimesCallsOutOnTheGamesClock) {
    // Its time moves only when the test advances it. The application is created with it before the
    // service is rebuilt, so the new queue finds this clock in place.
    const auto clock = std::make_shared<platform::runtime::ManualClock>();
    platform::runtime::Application app(800, 480, clock);
    fw::net::ServiceBase::resetInstance();
    me::model::proxy::ServiceProxy::resetInstance();
    ASSERT_TRUE(proxy().connect(server->gatewayUrl()));
    std::string why;
    // Keeps the description of the latest status event. It stays empty until the connection
    // reports something, which is what ends the loop.
    fw::net::ServiceBase::instance().addStatusListener(
        [&](const platform::net::NetStatusEvent& e) { why = e.description; });
    server->pushFault(holdFault());
    bool done = false;
    proxy().runCall(Mod_Build::build_collect, Value::array(), [&](const Value&) { done = true; });
    // Ten seconds of real time are fewer than the 30 seconds of the call's limit, so a limit
    // measured on the wall clock could not fire within this loop.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (why.empty() && std::chrono::steady_clock::now() < deadline) {
        // Each pass adds one second of game time, so the 30000 ms are used up after about thirty
        // passes, a small part of a second apart.
        clock->advance(1000);
        App::timer().tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Lets the held reply go once the wait is over, so the server is not left holding it when the
    // test ends.
    server->release();
    EXPECT_EQ(why, "no data for 30000 ms");
    EXPECT_FALSE(done);
}

}  // namespace
}  // namespace linktest
