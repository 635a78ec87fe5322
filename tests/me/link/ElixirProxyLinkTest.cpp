// The elixir proxy's server calls against the development server: command code and arguments of
// each, the alchemist account's replies reaching the callers, a refusal reaching none.

#include <filesystem>
#include <functional>
#include <string>

#include "LinkHarness.h"
#include "me/model/proxy/DanMedicineProxy.h"

namespace linktest {
namespace {

using me::model::proxy::DanMedicineProxy;

class ElixirProxyLinkTest : public LinkHarness {
  protected:
    // The account's own reply of a command, served to the harness's player.
    void accountFixture(const std::string& cmd, const std::string& account) {
        std::filesystem::copy_file(
            std::filesystem::path(GAME_SOURCE_DIR) / "devserver/fixtures" / (cmd + "@" + account + ".json"),
            root / "fixtures" / (cmd + ".json"), std::filesystem::copy_options::overwrite_existing);
    }
    static DanMedicineProxy& dan() { return DanMedicineProxy::getInstance(); }
};

TEST_F(ElixirProxyLinkTest, EveryCallSendsItsCommandAndArguments) {
    using CB = DanMedicineProxy::Callback;
    // Each row holds a name, the send, the command code and the argument list as JSON. The rows
    // keep types apart: the reward's 45000 and the refining count 10 travel as numbers, the ids
    // and the other arguments of those two calls as strings.
    const CallCase cases[] = {
        {"wateringReward", [](CB cb) { dan().wateringReward("10010", "2", "10", 45000, cb); }, 6113,
         R"(["10010","2","10",45000])"},
        {"refiningDanmedicine", [](CB cb) { dan().refiningDanmedicine("10011", "46001", 10, cb); }, 6114,
         R"(["10011","46001",10])"},
        {"durabilityRepair", [](CB cb) { dan().durabilityRepair("10011", cb); }, 6115, R"(["10011"])"},
        {"addUserExp", [](CB cb) { dan().addUserExp(5000, cb); }, 6126, "[5000]"},
    };
    expectEachCall(cases);
}

TEST_F(ElixirProxyLinkTest, TheAlchemistsRepliesReachTheCallers) {
    Value refined, topped, repaired, watered;
    std::size_t n = 0;
    // Each step installs its reply file immediately before its send. Both refining steps use 6114,
    // so copying all files up front would leave only the last one, and both callers would see the
    // same reply.
    const std::function<void()> sends[] = {
        [&] {
            accountFixture("6114", "alchemist");
            dan().refiningDanmedicine("10011", "46001", 10, [&](const Value& r) { refined = r; });
        },
        [&] {
            accountFixture("6114", "alchemist8");
            dan().refiningDanmedicine("10011", "66002", 1, [&](const Value& r) { topped = r; });
        },
        [&] {
            accountFixture("6115", "alchemist");
            dan().durabilityRepair("10011", [&](const Value& r) { repaired = r; });
        },
        [&] {
            accountFixture("6113", "alchemist");
            dan().wateringReward("10010", "1", "1", 1000, [&](const Value& r) { watered = r; });
        },
    };
    for (const auto& send : sends) {
        // One call is settled before the next starts, so a file swap cannot change the reply of a
        // call still under way. The count n is raised first: the first pass waits for 1, the last
        // for 4.
        send();
        ASSERT_TRUE(settle(++n));
        advance(1000);
    }
    int successes = 0;
    // The entries are summed as integers, so ten attempts with three successes give size 10 and
    // sum 3.
    for (const Value& s : refined["success"].asArray())
        successes += s.toInt();
    EXPECT_EQ(refined["success"].asArray().size(), 10u);
    EXPECT_EQ(successes, 3);
    EXPECT_EQ(topped["level"].toInt(), 10) << "past the top; the furnace clamps it";
    EXPECT_EQ(repaired["durabilitynow"].toInt(), 100);
    EXPECT_EQ(watered["itemArr"].asArray().size(), 3u);
    EXPECT_EQ(watered["getzumbraArr"].asArray().size(), 1u);
}

TEST_F(ElixirProxyLinkTest, ARefusalReachesNoCallbackButTheFailureOne) {
    int results = 0, failures = 0;
    // Both counters are shared by the three calls, so the expected totals are 0 results and 3
    // failures, one for each refused call.
    const auto ok = [&](const Value&) { ++results; };
    const auto failed = [&](const Value&) { ++failures; };
    const std::function<void()> calls[] = {
        [&] { dan().wateringReward("10010", "1", "1", 1000, ok, failed); },
        [&] { dan().refiningDanmedicine("10011", "46001", 1, ok, failed); },
        [&] { dan().durabilityRepair("10011", ok, failed); },
    };
    refuseEach(calls);
    EXPECT_EQ(results, 0);
    EXPECT_EQ(failures, 3);
}

}  // namespace
}  // namespace linktest
