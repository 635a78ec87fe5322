// A configuration reply of the size of a live one: the built-in sample's tables with their rows
// repeated (under fresh ids) to about 7 MB of JSON, decoded by GameConfigReply::unpack and every
// table handed to its owner through the configuration dispatch, side by side with the floor
// (Base64 + inflate + a bare RapidJSON parse of the same bytes) and Python's standard library.

#include <benchmark/benchmark.h>

#include <charconv>
#include <string>

#include "ReplyPeers.h"
#include "me/constant/game/ConstGameConfig.h"
#include "me/constant/game/GameConfigReply.h"
#include "me/model/proxy/GameConfigDispatch.h"
#include "platform/data/Json.h"

namespace {

using me::constant::game::GameConfigReply;
using me::model::proxy::GameConfigDispatch;
using platform::data::Value;

// Copies of each table's rows: 20 bring the sample's 0.37 MB to about 7 MB.
constexpr int kCopies = 20;
// Added to a row's id per copy, far above the sample's ids.
constexpr long long kIdStep = 1000000;

bool numericKeys(const Value& table) {
    for (const auto& m : table.asObject().members()) {
        long long id = 0;
        const auto r = std::from_chars(m.first.data(), m.first.data() + m.first.size(), id);
        if (r.ec != std::errc() || r.ptr != m.first.data() + m.first.size()) return false;
    }
    return true;
}

// Tables keyed by numeric ids get their rows kCopies times; the others (pairs of letters, named
// parameters, lists) stay as they are.
std::string liveJson() {
    const Value& sample = me::constant::game::ConstGameConfig::GameConfigObj()["result"];
    Value tables = Value::object();
    for (const auto& [name, table] : sample.asObject().members()) {
        if (!table.isObject() || !numericKeys(table)) {
            tables.set(name, table);
            continue;
        }
        Value rows = Value::object();
        for (int copy = 0; copy < kCopies; ++copy)
            for (const auto& [key, row] : table.asObject().members())
                rows.set(copy ? std::to_string(std::stoll(key) + copy * kIdStep) : key.str(), row);
        tables.set(name, rows);
    }
    return platform::data::Json::stringify(tables);
}

const ReplyPeers::Reply& fixture() {
    static const ReplyPeers::Reply f(liveJson(), "live_config_bench");
    return f;
}

// What a login does with the reply: decode it, then hand every table to its owner.
void load(const Value& reply) {
    const Value tables = GameConfigReply::unpack(reply);
    GameConfigDispatch::standard().apply(tables);
}

void BM_LiveConfigVsPeers(benchmark::State& state) {
    const ReplyPeers::Reply& f = fixture();
    ReplyPeers::sideBySide(state, f, 9, [&] { load(f.reply); });
}
BENCHMARK(BM_LiveConfigVsPeers)->Iterations(1)->Unit(benchmark::kMillisecond);

// The two halves of ours apart: the decode, and the dispatch of the decoded tables.
void BM_LiveConfigSteps(benchmark::State& state) {
    const ReplyPeers::Reply& f = fixture();
    const Value tables = GameConfigReply::unpack(f.reply);
    for (auto _ : state) {
        state.counters["unpack_ms"] =
            ReplyPeers::medianMs(9, [&] { benchmark::DoNotOptimize(GameConfigReply::unpack(f.reply)); });
        state.counters["dispatch_ms"] =
            ReplyPeers::medianMs(9, [&] { GameConfigDispatch::standard().apply(tables); });
        state.counters["held_over_json"] =
            ReplyPeers::heldBytes([&] { return GameConfigReply::unpack(f.reply); }) /
            static_cast<double>(f.json.size());
    }
}
BENCHMARK(BM_LiveConfigSteps)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
