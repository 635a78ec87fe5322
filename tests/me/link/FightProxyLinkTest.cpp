// The fight proxy's calls against the development server: command code and arguments of each,
// replies handed on, the shipped battle replies, and refusals that reach only onFailed.

#include "LinkHarness.h"
#include "me/model/proxy/FightProxy.h"

namespace linktest {
namespace {

using me::model::proxy::FightProxy;

// Calls go through the real FightProxy to the harness's server, and a test judges them by the
// recorded command and arguments and by which callback ran. The fixture adds no set-up of its own,
// so a test stages its replies or faults before it calls. After a call, settle(n) waits on the
// running total of server calls, and the callbacks have by then filled the test's local variables.
class FightProxyLinkTest : public LinkHarness {
  protected:
    // The shared instance is returned by reference, so a field written on it in one test is still
    // set in the next.
    static FightProxy& fight() { return FightProxy::getInstance(); }
};

// Each row pairs a call with its command code and its expected arguments as JSON text. The text
// pins the order as well as the values: AllFightResult puts the 31 before the army, arenasFight
// puts it after.
TEST_F(FightProxyLinkTest, EveryCallSendsItsCommandAndArguments) {
    using CB = FightProxy::Callback;
    // The 0 sits between two ids so that an empty place has to survive the trip: dropping it would
    // send [11,12] where the rows expect [11,0,12].
    const FightProxy::Army army{11, 0, 12};
    // One empty list inside a list, sent as [[]]; flattened on the way it would arrive as [].
    const Value acts = Value::array({Value::array()});
    const CallCase cases[] = {
        {"arenasFight", [&](CB cb) { fight().arenasFight(army, 31, cb); }, 6801, "[[11,0,12],31]"},
        {"AllFightResult", [&](CB cb) { fight().AllFightResult(31, army, acts, 1, 2, cb); }, 6827,
         "[31,[11,0,12],[[]],1,2]"},
        {"arenasSweepFight", [&](CB cb) { fight().arenasSweepFight(army, 5, "200010", 3, cb); }, 6824,
         R"([[11,0,12],5,"200010",3])"},
        {"arenasBuyPower", [](CB cb) { fight().arenasBuyPower(20, cb); }, 6814, "[20]"},
        {"expansionFight", [&](CB cb) { fight().expansionFight(army, 1, 2, 3, cb); }, 6832,
         "[[11,0,12],1,2,3]"},
        {"expansionFightResult", [&](CB cb) { fight().expansionFightResult(army, acts, 0, 1, 2, 3, cb); },
         6833, "[[11,0,12],[[]],0,1,2,3]"},
        {"updateArmy", [&](CB cb) { fight().updateArmy(army, cb); }, 6809, "[[11,0,12]]"},
        {"updateRankArmy", [&](CB cb) { fight().updateRankArmy(army, cb); }, 6810, "[[11,0,12]]"},
        {"updateExpansionArmy", [&](CB cb) { fight().updateExpansionArmy(army, cb); }, 6831, "[[11,0,12]]"},
        {"matchFight", [&](CB cb) { fight().matchFight(army, 2, cb); }, 6802, "[[11,0,12],2]"},
        {"matchRefresh", [](CB cb) { fight().matchRefresh(3, cb); }, 6803, "[3]"},
        {"rankFight", [](CB cb) { fight().rankFight("9001", 17, cb); }, 6805, R"(["9001",17])"},
        {"rankMain", [](CB cb) { fight().rankMain(cb); }, 6806, "[]"},
        {"kingFightMainInfo", [](CB cb) { fight().kingFightMainInfo(cb); }, 6816, "[]"},
        {"kingFightEnroll", [&](CB cb) { fight().kingFightEnroll(army, cb); }, 6815, "[[11,0,12]]"},
        {"queryKingFight", [](CB cb) { fight().queryKingFight(1, 8, cb); }, 6823, "[1,8]"},
        {"kingFightWatch", [](CB cb) { fight().kingFightWatch(cb); }, 6817, "[]"},
        {"kingFightHistory", [](CB cb) { fight().kingFightHistory(cb); }, 6818, "[]"},
        {"kingFightQueryByDay", [](CB cb) { fight().kingFightQueryByDay(3, cb); }, 6825, "[3]"},
        {"superKingFightMainInfo", [](CB cb) { fight().superKingFightMainInfo(cb); }, 6820, "[]"},
        {"superKingFightWatch", [](CB cb) { fight().superKingFightWatch(cb); }, 6821, "[]"},
        {"superKingFightHistory", [](CB cb) { fight().superKingFightHistory(cb); }, 6822, "[]"},
        {"superKingFightGetReward", [](CB cb) { fight().superKingFightGetReward(cb); }, 6819, "[]"},
        {"saintTreeMain", [](CB cb) { fight().saintTreeMain(cb); }, 7335, "[]"},
        {"saintTreeGoFight", [](CB cb) { fight().saintTreeGoFight("2", cb); }, 7336, R"(["2"])"},
    };
    // Most of the lambdas hold army and acts by reference, so the table has to run here, while
    // those locals are alive.
    expectEachCall(cases);
}

TEST_F(FightProxyLinkTest, TheShippedBattleRepliesCarryWhatTheBattleReads) {
    shippedFixtures({"6801", "6827", "6802", "7336"});
    Value start, upload, league, tree;
    fight().arenasFight({1}, 1, [&](const Value& r) { start = r; });
    // The number is the total of calls so far, not the calls of this step, which is why the four
    // waits count 1, 2, 3, 4.
    ASSERT_TRUE(settle(1));
    advance(1000);
    fight().AllFightResult(1, {1}, Value::array(), 1, 1, [&](const Value& r) { upload = r; });
    ASSERT_TRUE(settle(2));
    advance(1000);
    fight().matchFight({1}, 1, [&](const Value& r) { league = r; });
    ASSERT_TRUE(settle(3));
    advance(1000);
    fight().saintTreeGoFight("1", [&](const Value& r) { tree = r; });
    ASSERT_TRUE(settle(4));
    // Two members are the least a battle can have, one for each side.
    EXPECT_GT(start["fightLogic"]["startInfo"]["members"].size(), 1u);
    EXPECT_TRUE(start["fightLogic"]["skillInfo"].isArray());
    // The raw result goes through isWin, so the test does not depend on how a win is written in
    // the reply.
    EXPECT_TRUE(FightProxy::isWin(upload["fightLogic"]["result"]));
    EXPECT_EQ(upload["grade"].toInt(), 3);
    EXPECT_TRUE(upload.has("arenasTs"));
    // The server decides these battles: the outcome comes with the start record.
    EXPECT_TRUE(FightProxy::isWin(league["fightLogic"]["result"]));
    // The lost battle of the set: it shows that isWin can also answer false on a shipped reply.
    EXPECT_FALSE(FightProxy::isWin(tree["fightLogic"]["result"]));
}

// The server lists the messages oldest first and the proxy turns them round, so 1, 2, 3 is handed
// on as 3, 2, 1.
TEST_F(FightProxyLinkTest, TheLadderQueueComesNewestFirst) {
    fixture("6807", R"({"err": 0, "result": {"rankMsgQueue": [{"n": 1}, {"n": 2}, {"n": 3}]}})");
    Value queue;
    fight().rankMsgQueue([&](const Value& r) { queue = r; });
    ASSERT_TRUE(settle(1));
    // The text has no rankMsgQueue key: the callback gets the bare list, not the object the server
    // wrapped it in.
    EXPECT_EQ(platform::data::Json::stringify(queue), R"([{"n":3},{"n":2},{"n":1}])");
}

TEST_F(FightProxyLinkTest, RefusedBattleCallsReachOnlyTheirFailureCallback) {
    int results = 0, failures = 0;
    auto ok = [&](const Value&) { ++results; };
    auto failed = [&](const Value&) { ++failures; };
    const std::function<void()> calls[] = {
        [&] { fight().arenasFight({1}, 1, ok, failed); },
        [&] { fight().AllFightResult(1, {1}, Value::array(), 1, 1, ok, failed); },
        [&] { fight().expansionFight({1}, 1, 2, 3, ok, failed); },
        [&] { fight().expansionFightResult({1}, Value::array(), 1, 1, 2, 3, ok, failed); },
    };
    // The lambdas only describe the calls; they run inside refuseEach, so both counters are still
    // 0 up to this line.
    refuseEach(calls);
    EXPECT_EQ(results, 0);
    // One failure for each of the four calls; a callback left out or run twice would change the
    // sum.
    EXPECT_EQ(failures, 4);
}

TEST_F(FightProxyLinkTest, AFailedKingMainReachesItsErrorCallback) {
    // Queued before the call, because the fault has to be waiting when the request arrives.
    server->pushFault(errFault(me::rpc::ErrCode::err_msg_sensword));
    bool closed = false, shown = false;
    fight().kingFightMainInfo([&](const Value&) { shown = true; }, [&](const Value&) { closed = true; });
    ASSERT_TRUE(settle(1));
    EXPECT_TRUE(closed);
    EXPECT_FALSE(shown);
}

}  // namespace
}  // namespace linktest
