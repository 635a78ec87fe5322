// A large configuration reply (70 tables of 300 rows of 20 text fields, generated the same way every
// run) decoded by GameConfigReply::unpack, side by side with the floor (Base64 + inflate + a bare
// RapidJSON Document parse of the same bytes) and Python's standard library on the same bytes.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <rapidjson/document.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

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

struct Fixture {
    std::string json;
    Value reply;  // {version, data}
    std::filesystem::path dataFile;
};

const Fixture& fixture() {
    static const Fixture f = [] {
        Fixture x;
        x.json = configJson();
        const auto z =
            ByteArray::deflate(reinterpret_cast<const std::uint8_t*>(x.json.data()), x.json.size(), 6);
        x.reply = Value::object({{"version", "1"}, {"data", Value(Base64::encode(z))}});
        x.dataFile = std::filesystem::temp_directory_path() / ("config_bench_" + std::to_string(getpid()));
        std::ofstream(x.dataFile, std::ios::binary) << x.reply["data"].asString();
        return x;
    }();
    return f;
}

double msSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

template <typename F>
double medianMs(int runs, F&& f) {
    std::vector<double> t;
    for (int i = 0; i < runs; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        f();
        t.push_back(msSince(t0));
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

double pythonMs(const std::filesystem::path& file, int runs) {
    const std::string script =
        "import base64,zlib,json,sys,time\n"
        "d=open(sys.argv[1]).read()\n"
        "t=[]\n"
        "for _ in range(int(sys.argv[2])):\n"
        "    a=time.perf_counter();o=json.loads(zlib.decompress(base64.b64decode(d)));del o\n"
        "    t.append(time.perf_counter()-a)\n"
        "t.sort();print(t[len(t)//2]*1000)\n";
    const auto py =
        std::filesystem::temp_directory_path() / ("config_peer_" + std::to_string(getpid()) + ".py");
    std::ofstream(py) << script;
    const std::string cmd = "python3 '" + py.string() + "' '" + file.string() + "' " + std::to_string(runs);
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[128];
        for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;)
            out.append(buf, n);
        if (pclose(p) != 0) out.clear();
    }
    std::filesystem::remove(py);
    return out.empty() ? 0 : std::stod(out);
}

// The floor: the same three steps with nothing built but RapidJSON's own tree.
void floorDecode(const std::string& data) {
    const auto z = Base64::decode(data);
    const auto text = ByteArray::inflate(z.data(), z.size(), GameConfigReply::kInflateLimit);
    rapidjson::Document d;
    d.Parse(reinterpret_cast<const char*>(text.data()), text.size());
    benchmark::DoNotOptimize(d.IsObject());
}

void BM_ConfigReplyVsPeers(benchmark::State& state) {
    const Fixture& f = fixture();
    constexpr int kRuns = 15;
    for (auto _ : state) {
        const double ours =
            medianMs(kRuns, [&] { benchmark::DoNotOptimize(GameConfigReply::unpack(f.reply)); });
        const double floor = medianMs(kRuns, [&] { floorDecode(f.reply["data"].asString()); });
        const double python = pythonMs(f.dataFile, kRuns);
        if (python <= 0) {
            state.SkipWithError("python3 did not run");
            break;
        }
        state.counters["ours_ms"] = ours;
        state.counters["floor_ms"] = floor;
        state.counters["python_ms"] = python;
        state.counters["vs_floor"] = ours / floor;
        state.counters["python_over_ours"] = python / ours;
    }
    state.counters["json_bytes"] = static_cast<double>(f.json.size());
    state.counters["data_bytes"] = static_cast<double>(f.reply["data"].asString().size());
}
BENCHMARK(BM_ConfigReplyVsPeers)->Iterations(1)->Unit(benchmark::kMillisecond);

// Heap held by the decoded tables, against the JSON's size.
void BM_ConfigReplyHeld(benchmark::State& state) {
    const Fixture& f = fixture();
    for (auto _ : state) {
        malloc_trim(0);
        const std::size_t before = mallinfo2().uordblks;
        Value tables = GameConfigReply::unpack(f.reply);
        const std::size_t after = mallinfo2().uordblks;
        state.counters["held_MiB"] = static_cast<double>(after - before) / (1024.0 * 1024.0);
        state.counters["held_over_json"] =
            static_cast<double>(after - before) / static_cast<double>(f.json.size());
        benchmark::DoNotOptimize(tables);
    }
}
BENCHMARK(BM_ConfigReplyHeld)->Iterations(1)->Unit(benchmark::kMillisecond);

// The steps of ours one by one.
void BM_ConfigSteps(benchmark::State& state) {
    const Fixture& f = fixture();
    const auto z = Base64::decode(f.reply["data"].asString());
    const auto text = ByteArray::inflate(z.data(), z.size(), GameConfigReply::kInflateLimit);
    const std::string_view view(reinterpret_cast<const char*>(text.data()), text.size());
    for (auto _ : state) {
        state.counters["base64_ms"] =
            medianMs(9, [&] { benchmark::DoNotOptimize(Base64::decode(f.reply["data"].asString())); });
        state.counters["inflate_ms"] = medianMs(9, [&] {
            benchmark::DoNotOptimize(ByteArray::inflate(z.data(), z.size(), GameConfigReply::kInflateLimit));
        });
        state.counters["parse_ms"] =
            medianMs(9, [&] { benchmark::DoNotOptimize(platform::data::Json::parse(view)); });
        Value v;
        state.counters["parse_keep_ms"] = medianMs(9, [&] { v = platform::data::Json::parse(view); });
        state.counters["free_ms"] = medianMs(1, [&] { v = Value(); });
    }
}
BENCHMARK(BM_ConfigSteps)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove(fixture().dataFile);
    return 0;
}
