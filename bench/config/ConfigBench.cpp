// Size and decode time of the configuration reply: the development server's packed fixture
// (Base64, zlib, JSON, as the client takes a live reply) and the embedded sample's JSON.

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include "me/constant/game/ConstGameConfig.h"
#include "me/constant/game/GameConfigReply.h"
#include "platform/data/Json.h"

namespace {

using platform::data::Value;

const Value& fixture() {
    static const Value v = [] {
        // The development server's reply to get_game_cfg (command 6002); its `result` is packed.
        std::ifstream in(std::string(GAME_SOURCE_DIR) + "/devserver/fixtures/6002.json", std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return platform::data::Json::parse(text)["result"];
    }();
    return v;
}

void BM_UnpackFixture(benchmark::State& state) {
    const Value& reply = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(me::constant::game::GameConfigReply::unpack(reply));
    state.counters["data_bytes"] = static_cast<double>(reply["data"].asString().size());
    state.counters["json_bytes"] =
        static_cast<double>(me::constant::game::ConstGameConfig::GameConfigText().size());
}
BENCHMARK(BM_UnpackFixture)->Unit(benchmark::kMillisecond);

void BM_ParseSampleJson(benchmark::State& state) {
    const auto text = me::constant::game::ConstGameConfig::GameConfigText();
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::data::Json::parse(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseSampleJson)->Unit(benchmark::kMillisecond);

void BM_PackTables(benchmark::State& state) {
    const Value& tables = me::constant::game::ConstGameConfig::GameConfigObj()["result"];
    for (auto _ : state)
        benchmark::DoNotOptimize(me::constant::game::GameConfigReply::pack(tables, "1.0.0.1"));
}
BENCHMARK(BM_PackTables)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
