// One battle of 18 units over 30 rounds, headless, by fixed seeds: simulated (every draw, formula
// and buff rule) beside its peer, the replay of the same record (no draws, acts applied).
// Tables: the command-line simulator's sample battle.

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include "me/module/fight/BattleDriver.h"
#include "me/module/fight/BattleTables.h"
#include "me/module/fight/GameGlobal.h"
#include "platform/data/Json.h"

namespace {

using me::module::fight::BattleDriver;
using me::module::fight::GameGlobal;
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

std::uint64_t runBattle(BattleDriver& d, const Value& logic, std::uint64_t seed, Value* record = nullptr) {
    GameGlobal::FightCountTotal = 30;
    d.setSeed(seed);
    d.beforeEnter(logic);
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

void BM_ReplayBattle18x30(benchmark::State& state) {
    Value logic = battle().clone();
    {
        BattleDriver sim;
        GameGlobal::isWatch = false;
        Value acts;
        runBattle(sim, logic, 1, &acts);
        logic.set("fightActs", acts);
        logic.set("result", 0);
    }
    BattleDriver d;
    for (auto _ : state) {
        GameGlobal::isWatch = true;
        runBattle(d, logic, 1);
    }
    GameGlobal::isWatch = false;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReplayBattle18x30)->Unit(benchmark::kMicrosecond);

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

}  // namespace

BENCHMARK_MAIN();
