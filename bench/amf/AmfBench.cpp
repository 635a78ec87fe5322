// AMF3 encode/decode of a login-sized reply, the stored configuration file, and the same decode by
// the independent npm implementation measured in the same run (BM_Amf3DecodeVsPeer).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "../PeerProcess.h"
#include "fixtures/SampleData.h"
#include "platform/amf/Amf3Reader.h"
#include "platform/amf/Amf3Writer.h"
#include "platform/amf/AmfFile.h"
#include "platform/data/Json.h"

using platform::amf::Amf3Reader;
using platform::amf::Amf3Writer;
using platform::data::Value;

namespace {

const Value& reply() {
    static const Value v = bench_fixtures::loginReply();
    return v;
}

const std::vector<std::uint8_t>& replyBytes() {
    static const auto b = Amf3Writer::encode(reply());
    return b;
}

void BM_Amf3EncodeLoginReply(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Amf3Writer::encode(reply()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * replyBytes().size()));
    state.counters["bytes"] = static_cast<double>(replyBytes().size());
}
BENCHMARK(BM_Amf3EncodeLoginReply);

void BM_Amf3DecodeLoginReply(benchmark::State& state) {
    const auto& b = replyBytes();
    for (auto _ : state)
        benchmark::DoNotOptimize(Amf3Reader::decode(b));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * b.size()));
    state.counters["bytes"] = static_cast<double>(b.size());
}
BENCHMARK(BM_Amf3DecodeLoginReply);

// Reading the stored configuration at login: inflate and decode the zlib-wrapped AMF3 file.
void BM_AmfFileDecodeConfig(benchmark::State& state) {
    static const auto file =
        platform::amf::AmfFile::encode(platform::data::Json::parse(bench_fixtures::configText()));
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::amf::AmfFile::decode(file));
    state.counters["file_bytes"] = static_cast<double>(file.size());
}
BENCHMARK(BM_AmfFileDecodeConfig)->Unit(benchmark::kMillisecond);

// Our decode and the npm package's decode of the same bytes, each the mean of the fastest of
// several batches of runs (on a shared machine the other batches carry time taken by other work);
// "ratio" is how many times faster ours is.
void BM_Amf3DecodeVsPeer(benchmark::State& state) {
    namespace fs = std::filesystem;
    fs::path peers = fs::path(GAME_SOURCE_DIR) / "tests" / "peers";
    if (!fs::exists(peers / "node_modules" / "bytearray-node")) {
        state.SkipWithError("tests/peers/node_modules is missing: run scripts/bootstrap");
        return;
    }
    fs::path file = fs::temp_directory_path() / ("amf_bench_" + std::to_string(getpid()) + ".amf");
    const auto& b = replyBytes();
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    constexpr int kBatches = 5;
    constexpr int kPeerRuns = 200;
    constexpr int kOurRuns = 2000;
    for (auto _ : state) {
        double ours = 1e300;
        for (int batch = 0; batch < kBatches; ++batch) {
            auto t0 = std::chrono::steady_clock::now();
            for (int i = 0; i < kOurRuns / kBatches; ++i)
                benchmark::DoNotOptimize(Amf3Reader::decode(b));
            auto t1 = std::chrono::steady_clock::now();
            ours = std::min(
                ours, std::chrono::duration<double, std::micro>(t1 - t0).count() / (kOurRuns / kBatches));
        }

        std::string cmd = "node '" + (peers / "amf_peer.js").string() + "' bench '" + file.string() + "' " +
                          std::to_string(kPeerRuns) + " " + std::to_string(kBatches);
        const double peer = benchsupport::peerMicros(cmd);
        if (peer <= 0) {
            state.SkipWithError("the npm peer did not run");
            break;
        }
        state.counters["ours_us"] = ours;
        state.counters["peer_us"] = peer;
        state.counters["ratio"] = peer / ours;
    }
    fs::remove(file);
}
BENCHMARK(BM_Amf3DecodeVsPeer)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
