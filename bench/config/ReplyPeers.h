#pragma once
// What the configuration reply benchmarks share: a packed reply made of a JSON text, the median of
// repeated runs, and the two peers timed on the same bytes (the floor: Base64 + inflate + a bare
// RapidJSON Document parse; Python's standard library: base64 + zlib + json).

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <rapidjson/document.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "me/constant/game/GameConfigReply.h"
#include "platform/data/Base64.h"
#include "platform/data/ByteArray.h"

class ReplyPeers {
  public:
    // {version, data} of the JSON text (zlib level 6, as a server would send it), and its data
    // written to a file for the Python peer.
    struct Reply {
        Reply(std::string text, const char* name) : json(std::move(text)) {
            using platform::data::Value;
            const auto z = platform::data::ByteArray::deflate(
                reinterpret_cast<const std::uint8_t*>(json.data()), json.size(), 6);
            reply = Value::object({{"version", "1"}, {"data", Value(platform::data::Base64::encode(z))}});
            dataFile =
                std::filesystem::temp_directory_path() / (std::string(name) + "_" + std::to_string(getpid()));
            std::ofstream(dataFile, std::ios::binary) << reply["data"].asText();
        }
        ~Reply() { std::filesystem::remove(dataFile); }
        Reply(const Reply&) = delete;
        Reply& operator=(const Reply&) = delete;

        std::string json;
        platform::data::Value reply;
        std::filesystem::path dataFile;
    };

    template <typename F>
    static double medianMs(int runs, F&& f) {
        std::vector<double> t;
        for (int i = 0; i < runs; ++i) {
            auto t0 = std::chrono::steady_clock::now();
            f();
            t.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
        std::sort(t.begin(), t.end());
        return t[t.size() / 2];
    }

    // Median of Python's runs on the file's Base64 text; 0 when python3 did not run.
    static double pythonMs(const std::filesystem::path& file, int runs) {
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
        const std::string cmd =
            "python3 '" + py.string() + "' '" + file.string() + "' " + std::to_string(runs);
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
    static void floorDecode(std::string_view data) {
        using me::constant::game::GameConfigReply;
        const auto z = platform::data::Base64::decode(data);
        const auto text =
            platform::data::ByteArray::inflate(z.data(), z.size(), GameConfigReply::kInflateLimit);
        rapidjson::Document d;
        d.Parse(reinterpret_cast<const char*>(text.data()), text.size());
        benchmark::DoNotOptimize(d.IsObject());
    }

    // Heap that the tree `decode` returns holds, read from malloc. Measured on a thread of its own:
    // the decode's arena chunks come from a per-thread cache, which on a thread that decoded before
    // already holds them and would hide them.
    template <typename F>
    static double heldBytes(F&& decode) {
        double held = 0;
        std::thread([&] {
            malloc_trim(0);
            const std::size_t before = mallinfo2().uordblks;
            platform::data::Value tree = decode();
            held = static_cast<double>(mallinfo2().uordblks - before);
            benchmark::DoNotOptimize(tree);
        }).join();
        return held;
    }

    // Ours (`decode`), the floor and Python, each the median of `runs`, as counters of the state.
    template <typename F>
    static void sideBySide(benchmark::State& state, const Reply& r, int runs, F&& decode) {
        for (auto _ : state) {
            const double ours = medianMs(runs, decode);
            const double floor = medianMs(runs, [&] { floorDecode(r.reply["data"].asText()); });
            const double python = pythonMs(r.dataFile, runs);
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
        state.counters["json_bytes"] = static_cast<double>(r.json.size());
        state.counters["data_bytes"] = static_cast<double>(r.reply["data"].asText().size());
    }
};
