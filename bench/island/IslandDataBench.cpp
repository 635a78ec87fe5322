// Loading the configuration sample into the catalog's records, and lookups by id of each kind,
// beside a walk over the loaded list (how a lookup without an index would find its row).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "App.h"
#include "me/constant/game/ConstGameConfig.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/GameConfigDispatch.h"
#include "me/model/proxy/SegmentProxy.h"
#include "me/model/proxy/StoneProxy.h"

namespace {

using me::model::proxy::BuildProxy;
using me::model::proxy::StoneProxy;
using platform::data::Value;

// Times loading the configuration sample into the proxies, then batches of lookups against what
// was loaded. One template does the shared work: it loads the tables, collects the keys of a named
// table and cycles through them, so a wrapper supplies only a table name and a lookup. The two
// must fit together, because the keys come from the raw table while the lookup searches the
// proxy's records.
constexpr int kLookups = 100000;

const Value& tables() {
    return me::constant::game::ConstGameConfig::GameConfigObj()["result"];
}

void loadAll() {
    me::model::proxy::GameConfigDispatch::standard().apply(tables());
}

// The ids of one table, cycled through by the lookups.
std::vector<std::string> keysOf(const char* table) {
    std::vector<std::string> keys;
    for (const auto& m : tables()[table].asObject().members())
        keys.push_back(m.first);
    return keys;
}

void BM_LoadSampleIntoRecords(benchmark::State& state) {
    // Touches the sample once before timing, so any cost of the first access stays out of the
    // loop.
    tables();
    for (auto _ : state)
        loadAll();
}
BENCHMARK(BM_LoadSampleIntoRecords)->Unit(benchmark::kMillisecond);

// Taking the lookup as a template parameter lets each lambda be called directly, without
// std::function overhead in the timing. The table must have at least one key, since the index is
// taken modulo the key count.
template <class Lookup>
void lookups(benchmark::State& state, const char* table, Lookup lookup) {
    loadAll();
    const auto keys = keysOf(table);
    for (auto _ : state) {
        for (int i = 0; i < kLookups; ++i)
            benchmark::DoNotOptimize(lookup(keys[static_cast<std::size_t>(i) % keys.size()]));
    }
    // The time reported covers the whole batch: 1 ms an iteration means 10 ns a lookup.
    state.counters["lookups"] = kLookups;
}

void BM_GetItemBuildById(benchmark::State& s) {
    lookups(s, "builditems",
            [](const std::string& id) { return BuildProxy::getInstance().getItemBuildById(id); });
}
void BM_GetDragonById(benchmark::State& s) {
    lookups(s, "dragonitems",
            [](const std::string& id) { return BuildProxy::getInstance().getDragonById(id); });
}
void BM_GetGameitemById(benchmark::State& s) {
    lookups(s, "gameitem",
            [](const std::string& id) { return BuildProxy::getInstance().getGameitemById(id); });
}
void BM_GetFarmPlantById(benchmark::State& s) {
    lookups(s, "farmplant",
            [](const std::string& id) { return BuildProxy::getInstance().getFarmPlantById(id); });
}
void BM_GetStoneById(benchmark::State& s) {
    lookups(s, "stone", [](const std::string& id) { return StoneProxy::getInstance().getStoneById(id); });
}
void BM_GetMapItemById(benchmark::State& s) {
    // Uses the ids of dragonitems only, so the figure says nothing about the cost for ids of other
    // tables.
    lookups(s, "dragonitems",
            [](const std::string& id) { return BuildProxy::getInstance().getMapItemById(id); });
}
void BM_GetDragonFeedByLevel(benchmark::State& s) {
    // The table's keys are passed as the level argument.
    lookups(s, "dragonfeed",
            [](const std::string& lv) { return BuildProxy::getInstance().getDragonFeedByLevel(lv); });
}
void BM_GetLimitsByLvAndType(benchmark::State& s) {
    // The lookup wants a level, not a row key, so each call first reads lvl from the raw table and
    // turns it into a string. That work is part of the time; the type stays "1" throughout.
    lookups(s, "limits", [](const std::string& key) {
        return BuildProxy::getInstance().getLimitsByLvAndType(tables()["limits"][key]["lvl"].asString(), "1");
    });
}
// Peer of the indexed lookups: the same building found by walking the loaded list, then copied.
void BM_WalkBuildListById(benchmark::State& s) {
    // The walk stops at the first match, so its cost grows with the row's position. Cycling evenly
    // through the ids averages this out: if all of 200 rows are found, about 100 comparisons a
    // lookup.
    lookups(s, "builditems", [](const std::string& id) {
        for (const auto& b : BuildProxy::getInstance().builds())
            if (b->id == id) return std::make_shared<me::model::vo::map::ItemBuild>(*b);
        // Spelled out as a typed empty pointer because both returns of the lambda must deduce the
        // same type; a plain nullptr would not compile.
        return std::shared_ptr<me::model::vo::map::ItemBuild>();
    });
}
BENCHMARK(BM_GetItemBuildById)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkBuildListById)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetDragonById)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetGameitemById)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetFarmPlantById)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetStoneById)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetMapItemById)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetDragonFeedByLevel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetLimitsByLvAndType)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
