// A large configuration reply (70 tables of 300 rows of 20 text fields, generated the same way every
// run) decoded by GameConfigReply::unpack, side by side with the floor (Base64 + inflate + a bare
// RapidJSON Document parse of the same bytes) and Python's standard library on the same bytes.

#include <benchmark/benchmark.h>

#include <string>

#include "ReplyPeers.h"
#include "me/constant/game/GameConfigReply.h"
#include "platform/data/Base64.h"
#include "platform/data/ByteArray.h"
#include "platform/data/Json.h"

namespace {

using me::constant::game::GameConfigReply;
using platform::data::Base64;
using platform::data::ByteArray;
using platform::data::Value;

// Field texts: words of two to nine letters and numbers, as table cells read.
std::string configJson() {
    std::uint64_t seed = 0x9E3779B97F4A7C15ull;
    auto next = [&] {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        return seed;
    };
    std::string s = "{";
    for (int t = 0; t < 70; ++t) {
        s += (t ? ",\"table" : "\"table") + std::to_string(t) + "\":[";
        for (int r = 0; r < 300; ++r) {
            s += r ? ",{" : "{";
            for (int f = 0; f < 20; ++f) {
                s += (f ? ",\"field" : "\"field") + std::to_string(f) + "\":\"";
                const int len = 1 + static_cast<int>(next() % 6);
                if (f == 0) {
                    s += std::to_string(t * 1000 + r);
                } else {
                    for (int i = 0; i < len; ++i)
                        s += static_cast<char>('a' + next() % 26);
                }
                s += '"';
            }
            s += '}';
        }
        s += ']';
    }
    return s + "}";
}

const ReplyPeers::Reply& fixture() {
    static const ReplyPeers::Reply f(configJson(), "config_bench");
    return f;
}

void BM_ConfigReplyVsPeers(benchmark::State& state) {
    const ReplyPeers::Reply& f = fixture();
    ReplyPeers::sideBySide(state, f, 15, [&] { benchmark::DoNotOptimize(GameConfigReply::unpack(f.reply)); });
}
BENCHMARK(BM_ConfigReplyVsPeers)->Iterations(1)->Unit(benchmark::kMillisecond);

// Heap held by the decoded tables, against the JSON's size.
void BM_ConfigReplyHeld(benchmark::State& state) {
    const ReplyPeers::Reply& f = fixture();
    for (auto _ : state) {
        const double held = ReplyPeers::heldBytes([&] { return GameConfigReply::unpack(f.reply); });
        state.counters["held_MiB"] = held / (1024.0 * 1024.0);
        state.counters["held_over_json"] = held / static_cast<double>(f.json.size());
    }
}
BENCHMARK(BM_ConfigReplyHeld)->Iterations(1)->Unit(benchmark::kMillisecond);

// The steps of ours one by one.
void BM_ConfigSteps(benchmark::State& state) {
    const ReplyPeers::Reply& f = fixture();
    const auto z = Base64::decode(f.reply["data"].asText());
    const auto text = ByteArray::inflate(z.data(), z.size(), GameConfigReply::kInflateLimit);
    const std::string_view view(reinterpret_cast<const char*>(text.data()), text.size());
    for (auto _ : state) {
        state.counters["base64_ms"] = ReplyPeers::medianMs(
            9, [&] { benchmark::DoNotOptimize(Base64::decode(f.reply["data"].asText())); });
        state.counters["inflate_ms"] = ReplyPeers::medianMs(9, [&] {
            benchmark::DoNotOptimize(ByteArray::inflate(z.data(), z.size(), GameConfigReply::kInflateLimit));
        });
        state.counters["parse_ms"] =
            ReplyPeers::medianMs(9, [&] { benchmark::DoNotOptimize(platform::data::Json::parse(view)); });
        Value v;
        state.counters["parse_keep_ms"] =
            ReplyPeers::medianMs(9, [&] { v = platform::data::Json::parse(view); });
        state.counters["free_ms"] = ReplyPeers::medianMs(1, [&] { v = Value(); });
    }
}
BENCHMARK(BM_ConfigSteps)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
