// JSON parse of a multi-megabyte configuration text, and the path of a packed configuration reply:
// inflate, parse, build Value.
#include <benchmark/benchmark.h>

#include "fixtures/SampleData.h"
#include "platform/data/ByteArray.h"
#include "platform/data/Json.h"

using platform::data::ByteArray;
using platform::data::Json;

namespace {

// Built on the first call and kept for the rest of the run, so the three benchmarks work on the
// same bytes.
const std::string& config() {
    static const std::string text = bench_fixtures::configText();
    return text;
}

void BM_JsonParseConfig(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Json::parse(config()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * config().size()));
    state.counters["text_bytes"] = static_cast<double>(config().size());
}
BENCHMARK(BM_JsonParseConfig)->Unit(benchmark::kMillisecond);

void BM_InflateJsonValue(benchmark::State& state) {
    // The library may call this function several times while it settles the iteration count; the
    // static keeps the deflate to one run, ahead of the timed loop.
    static const auto packed =
        ByteArray::deflate(reinterpret_cast<const std::uint8_t*>(config().data()), config().size());
    for (auto _ : state) {
        auto text = ByteArray::inflate(packed.data(), packed.size());
        // The parser reads through a view into text, so text has to stay a named local that
        // outlives the call.
        benchmark::DoNotOptimize(
            Json::parse(std::string_view(reinterpret_cast<const char*>(text.data()), text.size())));
    }
    // Counts the inflated text, not the packed bytes, so the rate compares directly with
    // BM_JsonParseConfig.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * config().size()));
    state.counters["packed_bytes"] = static_cast<double>(packed.size());
}
BENCHMARK(BM_InflateJsonValue)->Unit(benchmark::kMillisecond);

void BM_JsonStringifyConfig(benchmark::State& state) {
    // Parsed once, before the loop, so only the stringify is timed.
    static const auto value = Json::parse(config());
    for (auto _ : state)
        benchmark::DoNotOptimize(Json::stringify(value));
}
BENCHMARK(BM_JsonStringifyConfig)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
