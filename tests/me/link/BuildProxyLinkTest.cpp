// The catalog's server calls against the development server: command code and arguments of each,
// replies handed to the callback, chain replies applied, refusals never reaching the callbacks.

#include <functional>

#include "LinkHarness.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/SegmentProxy.h"
#include "me/rpc/ErrCode.h"
#include "me/rpc/Mod_Build.h"

namespace linktest {
namespace {

using me::model::proxy::BuildProxy;
using me::model::proxy::SegmentProxy;

class BuildProxyLinkTest : public LinkHarness {
  protected:
    static BuildProxy& build() { return BuildProxy::getInstance(); }
    // The catalog is a singleton and the tests' handlers refer to their local counters. The
    // handler is dropped before the harness shuts down, so no later reply can call into a test
    // that has ended.
    void TearDown() override {
        build().onChainsChanged = {};
        LinkHarness::TearDown();
    }
};

// Each row gives a name, the call, the command code and the exact arguments as JSON. The quotes
// matter: they tell an id sent as text from a number, as in ["3","200001",4].
TEST_F(BuildProxyLinkTest, EveryCallSendsItsCommandAndArguments) {
    using CB = BuildProxy::Callback;
    // Three different values, so that a swap of map, island and parcel id would show. They go out
    // as the numbers 1, 2, 3, while the two arguments after them go out as text.
    me::model::vo::map::Model_Mapshado parcel;
    parcel.mapid = 1;
    parcel.islandId = 2;
    parcel.id = 3;
    // Several calls share a command and are told apart by the first argument: 6106 runs from 1 for
    // habitat gold to 5 for an egg, and 6402 takes "2" for a building and "1" for a dragon or an
    // egg. An egg's sale fills the places of the pet list and the gold with "" and "0".
    const CallCase cases[] = {
        {"collectHabitatGold", [](CB cb) { build().collectHabitatGold("12", "3_4", "250", cb); }, 6106,
         R"([1,"12","3_4","250"])"},
        {"collectFood", [](CB cb) { build().collectFood("7", cb); }, 6106, R"([2,"7"])"},
        {"collectBuildFinishExp", [](CB cb) { build().collectBuildFinishExp("7", cb); }, 6106, R"([3,"7"])"},
        {"collectBlockExp", [](CB cb) { build().collectBlockExp("8", cb); }, 6106, R"([4,"8"])"},
        {"collectEgg",
         [](CB cb) { build().collectEgg("20", "1000009", "1_2", "30", "5", "0", "3001_3002", true, cb); },
         6106, R"([5,"20","1000009","1_2","30","5","0","3001_3002",true])"},
        {"removeObstacle", [](CB cb) { build().removeObstacle("40", cb); }, 6104, R"(["40"])"},
        {"speedUpCollect", [](CB cb) { build().speedUpCollect("9", "2", "1000004", cb); }, 6108,
         R"(["9","2","1000004"])"},
        {"speedUpCollect default", [](CB cb) { build().speedUpCollect("9", "1", "0", cb); }, 6108,
         R"(["9","1","0"])"},
        {"speedUpBuild", [](CB cb) { build().speedUpBuild("9", cb); }, 6109, R"(["9"])"},
        {"farmPlant", [](CB cb) { build().farmPlant("5", "3", cb); }, 6107, R"(["5","3"])"},
        {"oneClickfarmPlant",
         [](CB cb) {
             // The farms travel as one nested list in the first place, not as separate arguments.
             build().oneClickfarmPlant({"5", "6"}, "3", cb);
         },
         6117, R"([["5","6"],"3"])"},
        {"buildLvup", [](CB cb) { build().buildLvup("5", cb); }, 6110, R"(["5"])"},
        {"moveBuild", [](CB cb) { build().moveBuild("5", "40", "41", "1", cb); }, 6102,
         R"(["5","40","41","1"])"},
        {"buildRank", [](CB cb) { build().buildRank(cb); }, 6124, "[]"},
        {"buildRankEvery", [](CB cb) { build().buildRankEvery(cb); }, 6125, "[]"},
        {"drawZumbraManualReward", [](CB cb) { build().drawZumbraManualReward(3001, 25, cb); }, 6112,
         "[3001,25]"},
        {"sellBuild", [](CB cb) { build().sellBuild("5", cb); }, 6402, R"(["2","5"])"},
        {"sellDragon", [](CB cb) { build().sellDragon("1000004", "1_2", "17", cb); }, 6402,
         R"(["1","1000004","1_2","17"])"},
        {"sellEgg", [](CB cb) { build().sellEgg("1000005", cb); }, 6402, R"(["1","1000005","","0"])"},
        {"sellThrowStore", [](CB cb) { build().sellThrowStore("3", "200001", 4, cb); }, 6403,
         R"(["3","200001",4])"},
        {"refreshTimeStones", [](CB cb) { build().refreshTimeStones(cb); }, 6405, "[]"},
        {"buyExpansion", [&](CB cb) { build().buyExpansion(parcel, 2, 1, cb); }, 6503, R"([1,2,3,"2","1"])"},
        {"rebirthByCombineSegments",
         [](CB cb) { SegmentProxy::getInstance().rebirthByCombineSegments("200001", cb); }, 7400,
         R"(["200001"])"},
    };
    expectEachCall(cases);
}

TEST_F(BuildProxyLinkTest, TheDevelopmentServersOwnRepliesReachTheCallers) {
    // These replies come from the development server's own files, so the test also notices when
    // their form no longer fits what the callers read.
    shippedFixtures({"6106", "6117", "6124", "6122"});
    Value gold, planted, rank;
    build().collectHabitatGold("12", "3_4", "250", [&](const Value& r) { gold = r; });
    ASSERT_TRUE(settle(1));
    // Lets one pump tick of the call queue go by before the next call is made.
    advance(1000);
    build().oneClickfarmPlant({"5"}, "1", [&](const Value& r) { planted = r; });
    ASSERT_TRUE(settle(2));
    advance(1000);
    build().buildRank([&](const Value& r) { rank = r; });
    ASSERT_TRUE(settle(3));
    advance(1000);
    // Takes no callback: its result is applied to the player's chains, so the test reads it there.
    build().liansuoBuild("5", "6", {"5"}, {});
    ASSERT_TRUE(settle(4));
    EXPECT_EQ(gold["planGold"].toInt(), 120);
    // This result is a bare string and not an object, and it has to reach the callback in that
    // form.
    EXPECT_EQ(planted.toString(), "succeed!");
    EXPECT_TRUE(rank["rankArr"].isArray());
    EXPECT_EQ(platform::data::Json::stringify(user().buildChain), R"([["5","6"]])");
}

// Both calls give the caller nothing to wait on, so the requests that reached the server are the
// only thing to check.
TEST_F(BuildProxyLinkTest, MarketCallsGoWithoutCallback) {
    build().collectBuild("30");
    ASSERT_TRUE(settle(1));
    advance(1000);
    build().beginDragonMarket("30", "f");
    ASSERT_TRUE(settle(2));
    EXPECT_EQ(server->calls().at(0)["cmd"].toInt(), 6612);
    EXPECT_EQ(platform::data::Json::stringify(server->calls().at(0)["paras"]), R"(["30"])");
    EXPECT_EQ(server->calls().at(1)["cmd"].toInt(), 6613);
    EXPECT_EQ(platform::data::Json::stringify(server->calls().at(1)["paras"]), R"(["30","f"])");
}

TEST_F(BuildProxyLinkTest, ChainRepliesReplaceThePlayersChainsAndRefreshTheScene) {
    // The reply holds the player's whole list of chains, including one this call did not name.
    // Applying it therefore means replacing the list, not adding to it.
    fixture("6122", R"({"err": 0, "result": [["5","6"],["9","10","11"]]})");
    fixture("6123", R"({"err": 0, "result": [["9","10","11"]]})");
    int refreshed = 0;
    build().onChainsChanged = [&] { ++refreshed; };
    build().liansuoBuild("5", "6", {"5"}, {});
    ASSERT_TRUE(settle(1));
    // The empty last list still goes out as [], so the server finds four arguments in their
    // places.
    EXPECT_EQ(platform::data::Json::stringify(server->calls().at(0)["paras"]), R"(["5","6",["5"],[]])");
    EXPECT_EQ(platform::data::Json::stringify(user().buildChain), R"([["5","6"],["9","10","11"]])");
    EXPECT_EQ(refreshed, 1);

    // Takes the chain as one list, which arrives nested as the single argument. The reply no
    // longer holds that chain, and the player's list shrinks from two to one.
    build().jiesuoBuild({"5", "6"});
    ASSERT_TRUE(settle(2));
    EXPECT_EQ(server->calls().at(1)["cmd"].toInt(), 6123);
    EXPECT_EQ(platform::data::Json::stringify(server->calls().at(1)["paras"]), R"([["5","6"]])");
    EXPECT_EQ(platform::data::Json::stringify(user().buildChain), R"([["9","10","11"]])");
    EXPECT_EQ(refreshed, 2);

    // A reply that is no list leaves the chains alone.
    fixture("6122", R"({"err": 0, "result": {"bad": 1}})");
    build().liansuoBuild("1", "2", {}, {});
    ASSERT_TRUE(settle(3));
    EXPECT_EQ(platform::data::Json::stringify(user().buildChain), R"([["9","10","11"]])");
    // Still 2: a reply that changed nothing must not refresh the scene either.
    EXPECT_EQ(refreshed, 2);
}

TEST_F(BuildProxyLinkTest, ARefusedCallNeverReachesItsCallback) {
    // A chain known beforehand, so that a refused call which emptied or replaced the list would be
    // noticed.
    user().buildChain = Value::array({Value::array({"1", "2"})});
    int refreshed = 0;
    build().onChainsChanged = [&] { ++refreshed; };
    bool called = false;
    // The middle call has no callback. Its refusal is watched through the player's chains and the
    // refresh counter instead.
    const std::function<void()> calls[] = {
        [&] { build().collectFood("7", [&](const Value&) { called = true; }); },
        [&] {
            build().liansuoBuild("1", "3", {"1", "2"}, {});
        },
        [&] {
            SegmentProxy::getInstance().rebirthByCombineSegments("200001",
                                                                 [&](const Value&) { called = true; });
        },
    };
    refuseEach(calls);
    // One flag serves both callbacks, and it is read after all three refusals have been handled.
    EXPECT_FALSE(called);
    EXPECT_EQ(refreshed, 0);
    EXPECT_EQ(platform::data::Json::stringify(user().buildChain), R"([["1","2"]])");
}

}  // namespace
}  // namespace linktest
