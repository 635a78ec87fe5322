// Replies, faults and transport failures against the development server: every error kind ends in
// its prompt, and the retry, reconnect and restart paths resend or stop as they should.

#include <gmock/gmock.h>

#include <cmath>

#include "LinkHarness.h"
#include "ZumbraClientMobile.h"
#include "me/model/proxy/AchievementProxy.h"
#include "me/model/proxy/GoalsProxy.h"
#include "me/rpc/ErrCode.h"
#include "me/rpc/Mod_Build.h"
#include "me/rpc/Mod_Player.h"
#include "me/rpc/Mod_Shop.h"

namespace linktest {
namespace {

using me::rpc::ErrCode;
using me::rpc::Mod_Build;
using me::rpc::Mod_Player;
using me::rpc::Mod_Shop;

// Restart, Reconnect and Retry share the query popup and differ in its text. Warning, Notice and
// NewVersion each have their own display, and Nothing means that neither query, warning nor toast
// is up.
enum class Prompt { Restart, Warning, Notice, Reconnect, Retry, NewVersion, Nothing };

// One error code and the state it should leave: the popup with its exact text, whether the proxy
// has stopped, and whether the cover is still up. The text is empty where expectPrompt compares
// none.
struct ErrCase {
    const char* name;
    int err;
    Prompt prompt;
    const char* text;
    bool stopped;
    bool coverShown;
};

class ErrorHandlingTest : public LinkHarness {
  protected:
    // Sends one blocking call answered with the given err; returns what the error callback got.
    Value sendWithErr(int err) {
        server->pushFault(errFault(err));
        Value seen;
        bool resulted = false;
        proxy().runCall(
            Mod_Build::build_collect, Value::array(), [&](const Value&) { resulted = true; },
            [&](const Value& reply) { seen = reply; });
        // Waiting for either callback lets a wrongly delivered result fail at once instead of
        // running into the wait's limit. An undefined seen means that the error callback has not
        // run yet.
        EXPECT_TRUE(pumpUntil([&] { return !seen.isUndefined() || resulted; }));
        EXPECT_FALSE(resulted) << "an error must not reach the result callback";
        return seen;
    }

    void expectPrompt(const ErrCase& c) {
        SCOPED_TRACE(c.name);
        switch (c.prompt) {
            case Prompt::Restart:
            case Prompt::Reconnect:
            case Prompt::Retry:
                // A failed ASSERT leaves only this function: the stop and cover checks below are
                // skipped for the case, while the caller's loop goes on to the next one.
                ASSERT_TRUE(query().isShown());
                EXPECT_EQ(query().text(), c.text);
                break;
            case Prompt::Warning:
                ASSERT_TRUE(warning().isShown());
                EXPECT_EQ(warning().text(), c.text);
                break;
            case Prompt::Notice:
                ASSERT_TRUE(toast().isShown());
                EXPECT_EQ(toast().text(), c.text);
                break;
            case Prompt::NewVersion:
                EXPECT_TRUE(ZumbraClientMobile::newVersionShown());
                break;
            case Prompt::Nothing:
                EXPECT_FALSE(query().isShown());
                EXPECT_FALSE(warning().isShown());
                EXPECT_FALSE(toast().isShown());
                break;
        }
        EXPECT_EQ(proxy().failedStop(), c.stopped);
        EXPECT_EQ(cover().isShown(), c.coverShown);
    }
};

TEST_F(ErrorHandlingTest, EveryFixedCodeEndsInItsReaction) {
    // The first four codes stop the proxy and keep the cover. A notice or a silent code leaves the
    // proxy running with the cover gone, and the two network codes keep the cover without stopping
    // the proxy. Code 9999 is unknown while no message table is loaded, so its number goes into
    // the restart text.
    const ErrCase cases[] = {
        {"another login", ErrCode::err_msg_anotherlogin, Prompt::Restart,
         "您已在其他地方登陆，是否重新启动？", true, true},
        {"illegal", ErrCode::err_msg_illegal, Prompt::Restart,
         "您离开已太久，与我们的连接已断开，是否重新启动？", true, true},
        {"client too old", ErrCode::err_msg_clientversionlow, Prompt::NewVersion, "", true, true},
        {"updating", ErrCode::err_msg_updating, Prompt::Warning, "服务器正在升级,请稍后再来!", true, true},
        {"gold egg out", ErrCode::err_mini_goldeggout, Prompt::Notice,
         "桶桶有礼活动已经过期，新活动即将上线，敬请期待！", false, false},
        {"no guild", ErrCode::err_guild_guildinfono, Prompt::Notice, "不存在此公会", false, false},
        {"not member", ErrCode::err_guild_usernotguildmember, Prompt::Notice, "玩家不属于此公会", false,
         false},
        {"not chairman", ErrCode::err_guild_usernotchairman, Prompt::Notice, "玩家不是该公会的会长", false,
         false},
        {"has guild", ErrCode::err_guild_userhasbeenaguildmember, Prompt::Notice, "玩家已经属于一个公会",
         false, false},
        {"full", ErrCode::err_guild_memberfull, Prompt::Notice, "公会成员已满", false, false},
        {"no application", ErrCode::err_guild_appmsgnotfount, Prompt::Notice, "申请信息不存在", false, false},
        {"not empty", ErrCode::err_guild_notEmputy, Prompt::Notice, "公会还有其他成员，无法解散", false,
         false},
        {"no name", ErrCode::err_guild_nameEmputy, Prompt::Notice, "未输入公会名称", false, false},
        {"friend gone", ErrCode::err_friend_no, Prompt::Notice, "拜访的玩家已仙去，敲敲其他玩家的门吧~",
         false, false},
        {"leave buffer", ErrCode::err_guild_dissmisscodingtime, Prompt::Notice,
         "退出、解散和被开除公会后24小时内不能新建和申请公会", false, false},
        {"fire self", ErrCode::err_guild_cannotfireyourself, Prompt::Notice, "会长不能被开除", false, false},
        {"name exists", ErrCode::err_guild_nameexists, Prompt::Nothing, "", false, false},
        {"banned word", ErrCode::err_msg_sensword, Prompt::Nothing, "", false, false},
        {"apply list full", ErrCode::err_guild_applyListFull, Prompt::Nothing, "", false, false},
        {"invite count", ErrCode::err_interact_invitecount, Prompt::Nothing, "", false, false},
        {"show count", ErrCode::err_interact_showcount, Prompt::Nothing, "", false, false},
        {"network problems", ErrCode::err_Network_problems, Prompt::Reconnect, "网络不给力，是否重新连接？",
         false, true},
        {"network url", ErrCode::err_Network_Url, Prompt::Reconnect, "网络不给力，是否重新连接？", false,
         true},
        {"unknown before the table", 9999, Prompt::Restart, "[9999]出错了, 是否重新启动？", true, true},
    };
    for (const auto& c : cases) {
        // A stop, popup or cover left by one case would falsify the next, so each starts on a
        // fresh link.
        freshLink();
        const Value reply = sendWithErr(c.err);
        EXPECT_EQ(reply["err"].toInt(), c.err) << c.name;
        expectPrompt(c);
    }
    // The reply kept for the new-version screen is still that of the third case, although later
    // cases ran since.
    EXPECT_EQ(ZumbraClientMobile::newVersionReply()["err"].toInt(), ErrCode::err_msg_clientversionlow);
}

TEST_F(ErrorHandlingTest, ErrmsgTableKindsDecideTheOtherCodes) {
    // The type in the table picks the reaction. For 900 the message is set into the restart text,
    // 901 and 902 show theirs unchanged, the unrecognised type of 903 shows nothing yet keeps the
    // cover, and 904, which has no entry, falls back to the text with its number.
    const ErrCase cases[] = {
        {"relogin", 900, Prompt::Restart, "[登录失效], 是否重新启动？", true, true},
        {"retry", 901, Prompt::Retry, "请再试一次", false, true},
        {"continue", 902, Prompt::Warning, "继续吧", false, false},
        {"other kind", 903, Prompt::Nothing, "", false, true},
        {"not in the table", 904, Prompt::Restart, "[904]出错了, 是否重新启动？", true, true},
    };
    const Value table = platform::data::Json::parse(R"({
            "900": {"type": "relogin", "msg": "登录失效"}, "901": {"type": "retry", "msg": "请再试一次"},
            "902": {"type": "continue", "msg": "继续吧"}, "903": {"type": "odd", "msg": "x"}})");
    for (const auto& c : cases) {
        freshLink();
        // The table is handed over again after each fresh link and before the call, since it must
        // be in place when the error reply arrives.
        proxy().InitErrMesssages(table);
        sendWithErr(c.err);
        expectPrompt(c);
    }
    // Code 904 is missing from the table; a lookup that inserted missing keys would raise the size
    // from 4 to 5.
    EXPECT_EQ(table.size(), 4u) << "looking a code up leaves the configuration's table as it was";
}

TEST_F(ErrorHandlingTest, RestartLeavesThroughTheForcedExitOrLeavesTheClientStopped) {
    auto& natx = me::natxManager::NATXManager::getInstance();
    // The manager is a singleton, so the test compares against the count found at the start and
    // not against zero.
    const int exits = natx.exitCount();
    sendWithErr(ErrCode::err_msg_anotherlogin);
    query().press(ua::UIQuerryMsgPopup::okBtn);
    EXPECT_EQ(natx.exitCount(), exits + 1);

    freshLink();
    sendWithErr(ErrCode::err_msg_anotherlogin);
    query().press(ua::UIQuerryMsgPopup::cancelBtn);
    EXPECT_EQ(natx.exitCount(), exits + 1);
    // Stopped: a new call is queued but neither covered anew nor sent, and an error reply drops it.
    const int covers = cover().showCount();
    const std::size_t sent = server->calls().size();
    proxy().runCall(Mod_Build::build_collect, Value::array(), {});
    advance(1000);
    net->update();
    EXPECT_EQ(cover().showCount(), covers);
    EXPECT_EQ(server->calls().size(), sent);
    EXPECT_EQ(queue().queueLength(), 1u);
}

TEST_F(ErrorHandlingTest, SuccessRunsTheResultBeforeTheGiftGoalAndAchievementStates) {
    fixture("6106", R"({"err": 0, "result": {"planGold": 40}, "updateGift": {"id": 5},
                       "tag": {"userGoalState": {"ingGoals": [1]}, "newAchievementState": {"7": 3}}})");
    // UserProxy is shared between tests; a gift left from before would be seen by the callback and
    // fail the order check.
    me::model::proxy::UserProxy::getInstance().updateGift = Value();
    // Starts true so that the check below also fails if the callback never runs.
    bool giftSeenByCallback = true;
    Value result;
    proxy().runCall(Mod_Build::build_collect, Value::array(), [&](const Value& r) {
        result = r;
        giftSeenByCallback = !me::model::proxy::UserProxy::getInstance().updateGift.isNil();
    });
    ASSERT_TRUE(settle(1));
    EXPECT_EQ(result["planGold"].toInt(), 40);
    EXPECT_FALSE(giftSeenByCallback);
    EXPECT_EQ(me::model::proxy::UserProxy::getInstance().updateGift["id"].toInt(), 5);
    const auto& user = *me::model::proxy::UserProxy::getInstance().user();
    EXPECT_EQ(user.goals[0].toInt(), 1);
    // The plain 3 sent for achievement 7 is stored as the num of its entry.
    EXPECT_EQ(user.achievement["7"]["num"].toInt(), 3);
}

TEST_F(ErrorHandlingTest, TheConfigurationReplyNeverReachesTheNativeLog) {
    auto& natx = me::natxManager::NATXManager::getInstance();
    auto replyLines = [] {
        int n = 0;
        // A found prefix adds 1, because bool converts to int, so n is the number of matching
        // lines and not of matches.
        for (const auto& l : App::log().lines())
            n += l.find("返回数据: ") != std::string::npos;
        return n;
    };
    proxy().runCall(Mod_Player::get_game_cfg, Value::array({"0.1.0.0"}), {});
    ASSERT_TRUE(settle(1));
    EXPECT_EQ(replyLines(), 1);
    EXPECT_TRUE(natx.nativeLog().empty());
    proxy().runCall(Mod_Build::build_collect, Value::array(), {});
    ASSERT_TRUE(settle(2));
    // The configuration reply gave one matching line and no native entry; the second reply adds
    // two lines and one native entry, so the totals are 3 and 1.
    EXPECT_EQ(replyLines(), 3);
    EXPECT_EQ(natx.nativeLog().size(), 1u);
}

TEST_F(ErrorHandlingTest, TransportFailuresOfferTwoReconnectsThenAPlainWarning) {
    // This fault stays set for the command, unlike pushFault, whose fault serves one call. So the
    // first send and both resends fail: failure, reconnect, failure, reconnect, failure, warning.
    server->setCommandFault(6106, httpFault(502));
    proxy().runCall(Mod_Build::build_collect, Value::array({"same"}), {});
    for (int attempt = 1; attempt <= 2; ++attempt) {
        ASSERT_TRUE(pumpUntil([&] { return query().isShown(); })) << attempt;
        EXPECT_EQ(query().text(), "网络不给力，是否重新连接？");
        EXPECT_TRUE(proxy().failedStop());
        query().press(ua::UIQuerryMsgPopup::okBtn);
    }
    ASSERT_TRUE(pumpUntil([&] { return warning().isShown(); }));
    EXPECT_EQ(warning().text(), "连接失败，请检查您的网络环境。");
    EXPECT_FALSE(query().isShown());
    EXPECT_EQ(proxy().reCallCnt(), 2);
    // Every resend was the same call.
    for (const auto& c : server->calls())
        EXPECT_EQ(c["paras"][0].asString(), "same");
}

TEST_F(ErrorHandlingTest, AnyReplyResetsTheReconnectCount) {
    server->pushFault(makeFault([](devserver::Fault& f) { f.drop = true; }));
    proxy().runCall(Mod_Build::build_collect, Value::array(), {});
    ASSERT_TRUE(pumpUntil([&] { return query().isShown(); }));
    query().press(ua::UIQuerryMsgPopup::okBtn);
    // The resend is over only when the queue is idle and nothing is in flight; then the count
    // raised by the reconnect must be back at 0.
    ASSERT_TRUE(
        pumpUntil([&] { return !queue().isProcessing() && queue().connection().callsInFlight() == 0; }));
    EXPECT_EQ(proxy().reCallCnt(), 0);
    EXPECT_FALSE(proxy().failedStop());
    EXPECT_FALSE(cover().isShown());
}

TEST_F(ErrorHandlingTest, AReconnectAnsweredWithANoticeLeavesTheQueueRunning) {
    // Queued faults are used in order: 500 hits the first send, the guild error answers the
    // resend. An error reply still proves that the server is reachable, so the stop must be
    // lifted.
    server->pushFault(httpFault(500));
    server->pushFault(errFault(ErrCode::err_guild_memberfull));
    bool laterDone = false;
    proxy().runCall(Mod_Build::build_collect, Value::array(), {});
    ASSERT_TRUE(pumpUntil([&] { return query().isShown(); }));
    query().press(ua::UIQuerryMsgPopup::okBtn);
    ASSERT_TRUE(pumpUntil([&] { return toast().isShown(); }));
    EXPECT_FALSE(proxy().failedStop());
    proxy().runCall(Mod_Build::build_collect, Value::array(), [&](const Value&) { laterDone = true; });
    ASSERT_TRUE(pumpUntil([&] { return laterDone; }));
}

TEST_F(ErrorHandlingTest, RetryResendsTheCallThatFailedNotTheOneSentSince) {
    proxy().InitErrMesssages(
        platform::data::Json::parse(R"({"901": {"type": "retry", "msg": "请再试一次"}})"));
    server->pushFault(errFault(901));
    int purchases = 0;
    // The first call takes the 901; the purchase is the latest call sent by the time the query is
    // answered. A retry that resent the latest call would buy twice.
    proxy().runCall(Mod_Build::build_collect, Value::array({"collect"}), {});
    proxy().runCall(Mod_Shop::zumbra_buyzumbra, Value::array({"buy"}), [&](const Value&) { ++purchases; });
    ASSERT_TRUE(pumpUntil([&] { return query().isShown(); }));
    EXPECT_EQ(query().text(), "请再试一次");
    // The queue keeps running while the query is open: the purchase leaves and is answered.
    advance(1000);
    ASSERT_TRUE(settle(2));
    EXPECT_EQ(purchases, 1);
    query().press(ua::UIQuerryMsgPopup::okBtn);
    ASSERT_TRUE(settle(3));
    // Server order is collect, buy, collect, so index 2 is the resend.
    EXPECT_EQ(server->calls().at(2)["paras"][0].asString(), "collect");
    // Two more seconds and an update give a stray resend the chance to show; the call count must
    // stay at 3 and purchases at 1.
    advance(1000);
    advance(1000);
    net->update();
    EXPECT_EQ(server->calls().size(), 3u);
    EXPECT_EQ(purchases, 1);
}

TEST_F(ErrorHandlingTest, RetryDeclinedHidesTheCover) {
    proxy().InitErrMesssages(
        platform::data::Json::parse(R"({"901": {"type": "retry", "msg": "请再试一次"}})"));
    sendWithErr(901);
    EXPECT_TRUE(cover().isShown());
    query().press(ua::UIQuerryMsgPopup::cancelBtn);
    EXPECT_FALSE(cover().isShown());
}

TEST_F(ErrorHandlingTest, AGatewayFaultShowsAHalfDarkCoverAndOffersARestart) {
    server->pushFault(makeFault([](devserver::Fault& f) { f.remoteFault = true; }));
    Value fault;
    // The fifth argument is the callback for faults; the result and error callbacks are left
    // empty.
    proxy().runCall(Mod_Build::build_collect, Value::array(), {}, {}, [&](const Value& f) { fault = f; });
    ASSERT_TRUE(pumpUntil([&] { return !fault.isUndefined(); }));
    EXPECT_EQ(query().text(), "通讯失败，是否重新启动？");
    EXPECT_TRUE(cover().isShown());
    EXPECT_EQ(cover().backdropAlpha(), 0.5);
    // Proxy and queue keep separate stop flags: a gateway fault stops the queue, while the
    // transport failures tested above set the proxy's.
    EXPECT_TRUE(queue().failedStop());
    EXPECT_FALSE(proxy().failedStop());
    query().press(ua::UIQuerryMsgPopup::cancelBtn);
    // A later blocking call covers transparently again, but the stopped queue does not send it.
    proxy().runCall(Mod_Build::build_collect, Value::array(), {});
    EXPECT_EQ(cover().backdropAlpha(), 0.0);
    advance(1000);
    net->update();
    EXPECT_EQ(server->calls().size(), 1u);
}

TEST_F(ErrorHandlingTest, AnyOtherTransportStatusOffersOnlyARestart) {
    // The server does answer, but with a malformed body, so the restart text appears in place of
    // the reconnect one and the proxy is stopped.
    server->pushFault(makeFault([](devserver::Fault& f) { f.malformedBody = true; }));
    proxy().runCall(Mod_Build::build_collect, Value::array(), {});
    ASSERT_TRUE(pumpUntil([&] { return query().isShown(); }));
    EXPECT_EQ(query().text(), "[AMF]哎呀！网络不给力，是否重新启动？");
    EXPECT_TRUE(proxy().failedStop());
}

TEST_F(ErrorHandlingTest, ACallThatIsNeverAnsweredTimesOutIntoAReconnect) {
    server->pushFault(holdFault());
    proxy().runCall(Mod_Build::build_collect, Value::array({"held"}), {});
    // The call must have reached the server first; the clock jump then ages a call already
    // waiting.
    ASSERT_TRUE(pumpUntil([&] { return server->calls().size() == 1; }));
    EXPECT_FALSE(query().isShown());
    // Moving the clock by 61 seconds makes the call time out without a real wait.
    clockMs += 61000;
    ASSERT_TRUE(pumpUntil([&] { return query().isShown(); }));
    EXPECT_EQ(query().text(), "网络不给力，是否重新连接？");
    server->release();
    query().press(ua::UIQuerryMsgPopup::okBtn);
    ASSERT_TRUE(settle(2));
    // The resend is the second recorded call and carries the first one's argument.
    EXPECT_EQ(server->calls().at(1)["paras"][0].asString(), "held");
    EXPECT_FALSE(cover().isShown());
}

TEST_F(ErrorHandlingTest, CallsMadeWhileStoppedLeaveInTheirTurnOnceTheServerAnswers) {
    server->pushFault(httpFault(503));
    bool laterDone = false;
    proxy().runCall(Mod_Build::build_collect, Value::array({"first"}), {});
    ASSERT_TRUE(pumpUntil([&] { return query().isShown(); }));
    const int covers = cover().showCount();
    proxy().runCall(Mod_Build::build_collect, Value::array({"later"}),
                    [&](const Value&) { laterDone = true; });
    EXPECT_EQ(cover().showCount(), covers) << "no cover while stopped";
    // Only the later call is counted here; the failed one is kept outside the queue and goes first
    // once the reconnect is accepted.
    EXPECT_EQ(queue().queueLength(), 1u);
    query().press(ua::UIQuerryMsgPopup::okBtn);
    ASSERT_TRUE(settle(2));
    EXPECT_EQ(server->calls().at(1)["paras"][0].asString(), "first");
    advance(1000);
    ASSERT_TRUE(pumpUntil([&] { return laterDone; }));
    EXPECT_EQ(server->calls().at(2)["paras"][0].asString(), "later");
}

TEST_F(ErrorHandlingTest, ANoticeClosesItselfAfterItsDelay) {
    sendWithErr(ErrCode::err_guild_memberfull);
    ASSERT_TRUE(toast().isShown());
    // Together the two steps put the limit at exactly 1500 ms: visible at 1499, gone one later.
    advance(1499);
    EXPECT_TRUE(toast().isShown());
    advance(1);
    EXPECT_FALSE(toast().isShown());
}

TEST_F(ErrorHandlingTest, AFailingFeatureCallbackIsLoggedAndTheQueueGoesOn) {
    bool secondDone = false;
    // The exception is thrown inside the result callback. It must not escape from the handling of
    // the reply, or the second call would never be finished.
    proxy().runCall(Mod_Build::build_collect, Value::array(),
                    [](const Value&) { throw std::runtime_error("boom"); });
    proxy().runCall(Mod_Build::build_collect, Value::array(), [&](const Value&) { secondDone = true; });
    ASSERT_TRUE(settle(1));
    advance(1000);
    ASSERT_TRUE(pumpUntil([&] { return secondDone; }));
    bool logged = false;
    // Both marks must be in the same line, so an unrelated error entry does not satisfy the check.
    for (const auto& l : App::log().lines())
        logged |= l.find("[error]") != std::string::npos && l.find("boom") != std::string::npos;
    EXPECT_TRUE(logged);
    EXPECT_FALSE(cover().isShown());
}

TEST_F(ErrorHandlingTest, OddReplyShapesEndInAPromptOrAResultNeverACrash) {
    struct Case {
        const char* reply;
        bool result;  // reaches the result callback
        const char* restartText;
    };
    // Of these replies only the one whose err is zero reaches the result. The string "0" counts as
    // zero despite the odd fields beside it; a missing err or an object becomes NaN; 2.5 is shown
    // as it is, not cut to 2.
    const Case cases[] = {
        {R"({"err": "0", "result": 5, "sig": 77, "ts": "soon", "num": {"a": 1}, "tag": 5})", true, ""},
        {R"({"result": 1, "ts": null})", false, "[NaN]出错了, 是否重新启动？"},
        {R"({"err": {"x": 1}, "msgid": 12, "ts": null})", false, "[NaN]出错了, 是否重新启动？"},
        {R"({"err": 2.5, "ts": null})", false, "[2.5]出错了, 是否重新启动？"},
        // Too large for any code: it names none, and is never cast.
        {R"({"err": 1e300, "ts": null})", false, "[1e+300]出错了, 是否重新启动？"},
    };
    for (const auto& c : cases) {
        freshLink();
        fixture("6106", c.reply);
        bool resulted = false, errored = false;
        proxy().runCall(
            Mod_Build::build_collect, Value::array(), [&](const Value&) { resulted = true; },
            [&](const Value&) { errored = true; });
        ASSERT_TRUE(pumpUntil([&] { return resulted || errored; })) << c.reply;
        EXPECT_EQ(resulted, c.result) << c.reply;
        if (!c.result) {
            EXPECT_EQ(query().text(), c.restartText) << c.reply;
        }
    }
    // The odd timestamp did not anchor the clock.
    EXPECT_TRUE(std::isnan(user().ts()));
    // A numeric ts is served next, which anchors the clock: the server time then reads 1500000000.
    fixture("6106", R"({"err": 0, "ts": 1500000000})");
    freshLink();
    proxy().runCall(Mod_Build::build_collect, Value::array(), {});
    ASSERT_TRUE(pumpUntil([&] { return !std::isnan(user().ts()); }));
    EXPECT_EQ(user().getNowServerTime(), 1500000000);
}

}  // namespace
}  // namespace linktest
