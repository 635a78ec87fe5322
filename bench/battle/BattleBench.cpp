// One battle of 18 units over 30 rounds, headless, by fixed seeds: simulated (every draw, formula
// and buff rule) beside the replay of the same record (no draws, acts applied), and beside the
// plain JavaScript version of the same loop.
// Tables: the command-line simulator's sample battle.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "../PeerProcess.h"
#include "me/module/fight/BattleDriver.h"
#include "me/module/fight/BattleTables.h"
#include "me/module/fight/GameGlobal.h"
#include "me/module/fight/ReplayActs.h"
#include "platform/data/Json.h"

namespace {

using me::module::fight::BattleDriver;
using me::module::fight::GameGlobal;
using me::module::fight::ReplayActs;
using platform::data::Value;

// The sample's tables, and 18 members strong enough to last the 30 rounds.
const Value& battle() {
    static const Value logic = [] {
        std::ifstream in(std::string(GAME_SOURCE_DIR) + "/tests/tools/fightsim/battle.json",
                         std::ios::binary);
        const Value file = platform::data::Json::parse(
            std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
        me::module::fight::BattleTables::load(file["config"]);
        Value members = Value::array();
        const char* kinds[] = {"4001", "4002", "4003"};
        for (int pos = 1; pos <= 18; ++pos)
            members.push(Value::object({{"id", kinds[pos % 3]},
                                        {"posid", pos},
                                        {"hp", 400000},
                                        {"maxhp", 400000},
                                        {"level", 20},
                                        {"name", "bench"},
                                        {"speed", 5 + pos % 7},
                                        {"star", 0},
                                        {"node", 1},
                                        {"phases", 1},
                                        {"category", "1"},
                                        {"currHomePoint", 0}}));
        return Value::object({{"startInfo", Value::object({{"members", members}})}});
    }();
    return logic;
}

std::uint64_t runBattle(BattleDriver& d, const Value& logic, std::uint64_t seed, Value* record = nullptr,
                        std::shared_ptr<const ReplayActs> acts = nullptr) {
    GameGlobal::FightCountTotal = 30;
    d.setSeed(seed);
    d.beforeEnter(logic, std::move(acts));
    GameGlobal::AutoFight = true;
    d.enterScene();
    if (record) *record = d.actionListValue();
    benchmark::DoNotOptimize(d.actionList().size());
    return static_cast<std::uint64_t>(d.round());
}

void BM_SimulateBattle18x30(benchmark::State& state) {
    const Value& logic = battle();
    BattleDriver d;
    std::uint64_t seed = 1, rounds = 0;
    for (auto _ : state) {
        GameGlobal::isWatch = false;
        rounds += runBattle(d, logic, seed++ % 16);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["rounds/battle"] = static_cast<double>(rounds) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SimulateBattle18x30)->Unit(benchmark::kMicrosecond);

// The records of the 16 seeds the simulation cycles, each a reply of its own.
std::vector<Value> records() {
    std::vector<Value> logics;
    for (std::uint64_t seed = 0; seed < 16; ++seed) {
        Value logic = battle().clone();
        BattleDriver sim;
        GameGlobal::isWatch = false;
        Value acts;
        runBattle(sim, logic, seed, &acts);
        logic.set("fightActs", acts);
        logic.set("result", 0);
        logics.push_back(std::move(logic));
    }
    return logics;
}

// The 16 records replayed in turn as a player's replays come (not one record kept warm). `taken`:
// each record's acts taken when its reply came (as the battle scene does, while its background
// loads), outside the timing; otherwise they are taken from the reply's tree as the scene does it,
// inside.
void replayRecords(benchmark::State& state, bool taken) {
    const std::vector<Value> logics = records();
    std::vector<std::shared_ptr<const ReplayActs>> acts(logics.size());
    if (taken)
        for (std::size_t s = 0; s < logics.size(); ++s)
            acts[s] = std::make_shared<const ReplayActs>(logics[s]["fightActs"]);
    BattleDriver d;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        GameGlobal::isWatch = true;
        const std::uint64_t s = seed++ % 16;
        runBattle(d, logics[s], s, nullptr,
                  taken ? acts[s] : std::make_shared<const ReplayActs>(logics[s]["fightActs"]));
    }
    GameGlobal::isWatch = false;
    state.SetItemsProcessed(state.iterations());
}

// The replay alone: the acts were taken with the reply.
void BM_ReplayBattle18x30(benchmark::State& state) {
    replayRecords(state, true);
}
BENCHMARK(BM_ReplayBattle18x30)->Unit(benchmark::kMicrosecond);

// Taking the acts out of the reply's tree, then the replay.
void BM_TakeAndReplayBattle18x30(benchmark::State& state) {
    replayRecords(state, false);
}
BENCHMARK(BM_TakeAndReplayBattle18x30)->Unit(benchmark::kMicrosecond);

// The upload's form of one such battle's action list (what the arena and expansion send).
void BM_ActionListToValue18x30(benchmark::State& state) {
    BattleDriver d;
    GameGlobal::isWatch = false;
    runBattle(d, battle(), 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(d.actionListValue());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ActionListToValue18x30)->Unit(benchmark::kMicrosecond);

// The same battles by ours and by the plain JavaScript peer of the loop (bench/peers/battle_peer.js,
// checked to give the same acts by BattlePeerTest), seeds 0 to 15 in turn: each side's mean of the
// fastest of several batches (on a shared machine the other batches carry time taken by other
// work), the peer's measured by node after a warm-up batch; "ratio" is how many times faster ours is.
void BM_SimulateBattleVsPeer(benchmark::State& state) {
    namespace fs = std::filesystem;
    if (std::system("node --version > /dev/null 2>&1") != 0) {
        state.SkipWithError("node is missing: the JavaScript peer can't run");
        return;
    }
    const Value& logic = battle();
    const fs::path file = fs::temp_directory_path() / ("battle_bench_" + std::to_string(getpid()) + ".json");
    std::ofstream(file, std::ios::binary) << platform::data::Json::stringify(logic);
    constexpr int kBatches = 5, kRuns = 400;
    BattleDriver d;
    for (auto _ : state) {
        double ours = 1e300;
        std::uint64_t seed = 0;
        for (int batch = 0; batch <= kBatches; ++batch) {  // batch 0 warms the caches
            const auto t0 = std::chrono::steady_clock::now();
            for (int i = 0; i < kRuns; ++i) {
                GameGlobal::isWatch = false;
                runBattle(d, logic, seed++ % 16);
            }
            const auto t1 = std::chrono::steady_clock::now();
            if (batch > 0)
                ours = std::min(ours, std::chrono::duration<double, std::micro>(t1 - t0).count() / kRuns);
        }
        const std::string cmd = "node '" + std::string(GAME_SOURCE_DIR) +
                                "/bench/peers/battle_peer.js' bench '" + file.string() + "' " +
                                std::to_string(kRuns) + " " + std::to_string(kBatches);
        const double peer = benchsupport::peerMicros(cmd);
        if (peer <= 0) {
            state.SkipWithError("the JavaScript peer did not run");
            break;
        }
        state.counters["ours_us"] = ours;
        state.counters["peer_us"] = peer;
        state.counters["ratio"] = peer / ours;
    }
    fs::remove(file);
}
BENCHMARK(BM_SimulateBattleVsPeer)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
