// Costs of the net layer on the frame tick and over loopback HTTPS.

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "devserver/DevServer.h"
#include "platform/amf/AmfPacket.h"
#include "platform/net/NetConnection.h"
#include "platform/net/NetService.h"
#include "platform/net/RemotingReply.h"
#include "platform/net/URLLoader.h"

using platform::net::NetService;
using platform::net::NetSettings;
using platform::net::URLLoader;
using platform::net::URLRequest;

namespace {

// One server and folder for the whole run.
struct Fixture {
    std::filesystem::path root;
    std::unique_ptr<devserver::DevServer> server;

    // Builds everything the cases fetch before the server starts: three files of fixed size for
    // the throughput cases, a text file whose answer is held back, and the default JSON fixture. A
    // failure to make the folder ends the process.
    Fixture() {
        // mkdtemp writes the folder's final name over the six X's, so the path has to be a mutable
        // string; root is taken from it afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "net-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        root = pattern;
        std::filesystem::create_directories(root / "www");
        std::filesystem::create_directories(root / "fixtures");
        std::ofstream(root / "www/64k.bin", std::ios::binary) << std::string(64 * 1024, 'x');
        std::ofstream(root / "www/1m.bin", std::ios::binary) << std::string(1024 * 1024, 'y');
        std::ofstream(root / "www/32m.bin", std::ios::binary) << std::string(32 * 1024 * 1024, 'z');
        std::ofstream(root / "www/held.txt") << "held";
        std::ofstream(root / "fixtures/default.json")
            << R"({"err":0,"result":{"ok":true},"num":0,"tag":null})";
        devserver::DevServer::Options o;
        o.contentRoot = root / "www";
        o.fixturesDir = root / "fixtures";
        o.certFile = DEVSERVER_CERT_DIR "/cert.pem";
        o.keyFile = DEVSERVER_CERT_DIR "/key.pem";
        server = std::make_unique<devserver::DevServer>(o);
        server->start();
        // Requests for this path stay unanswered until release() is called, which keeps loads in
        // flight for as long as a case needs them.
        devserver::Fault hold;
        hold.hold = true;
        server->setPathFault("/held.txt", hold);
    }
    ~Fixture() {
        // The server goes first, so that it is no longer there when the folder it serves from is
        // deleted.
        server.reset();
        std::filesystem::remove_all(root);
    }
    // The client is given the server's own certificate as an extra CA, so HTTPS to the loopback
    // server can be verified.
    static NetSettings settings() {
        NetSettings s;
        s.extraCaFile = DEVSERVER_CERT_DIR "/cert.pem";
        return s;
    }
};

// Made on the first call and kept until the process exits, so a run filtered to cases that never
// call it, such as the idle tick, starts no server.
Fixture& fixture() {
    static Fixture f;
    return f;
}

// Drives one load, already started by the caller, to its end; an error ends the wait just as
// completion does. The handlers refer to the local flag, so they must be replaced before the
// loader delivers anything after this returns; the next call does that.
void runToEnd(NetService& svc, URLLoader& loader) {
    bool done = false;
    loader.onComplete = [&] { done = true; };
    loader.onIoError = loader.onSecurityError = [&](const platform::net::NetError&) { done = true; };
    while (!done) {
        svc.wait(5);
        svc.update();
    }
}

void BM_TickIdle(benchmark::State& state) {
    NetService svc;
    for (auto _ : state)
        svc.update();
}
BENCHMARK(BM_TickIdle);

// The frame-tick cost while loads wait on a server that has not answered yet.
void BM_TickWithLoadsInFlight(benchmark::State& state) {
    Fixture& f = fixture();
    NetService svc({}, Fixture::settings());
    std::vector<std::unique_ptr<URLLoader>> loaders;
    for (int i = 0; i < state.range(0); ++i) {
        // Held by pointer so that a loader keeps its address when the vector grows.
        loaders.push_back(std::make_unique<URLLoader>(svc));
        loaders.back()->load(URLRequest(f.server->baseUrl() + "/held.txt"));
    }
    // Twenty untimed rounds let the requests get under way, so that the timed loop measures ticks
    // over waiting loads and not their start.
    for (int i = 0; i < 20; ++i) {
        svc.wait(5);
        svc.update();
    }
    for (auto _ : state)
        svc.update();
    // The loaders are dropped while their requests are still held, and only then is the server let
    // go; the next run of this function therefore starts with no held requests left from this one.
    loaders.clear();
    f.server->release();
}
BENCHMARK(BM_TickWithLoadsInFlight)->Arg(1)->Arg(8)->Arg(32);

void BM_HttpsLoad64KiB(benchmark::State& state) {
    Fixture& f = fixture();
    NetService svc({}, Fixture::settings());
    URLLoader loader(svc);
    for (auto _ : state) {
        loader.load(URLRequest(f.server->baseUrl() + "/64k.bin"));
        runToEnd(svc, loader);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 64 * 1024);
}
BENCHMARK(BM_HttpsLoad64KiB)->Unit(benchmark::kMillisecond);

// Uses the fixture only for its files: "app:/1m.bin" resolves under the www folder, so the service
// needs no certificate settings.
void BM_LocalLoad1MiB(benchmark::State& state) {
    Fixture& f = fixture();
    NetService svc;
    svc.setLocalRoot("app", f.root / "www");
    URLLoader loader(svc);
    for (auto _ : state) {
        loader.load(URLRequest("app:/1m.bin"));
        runToEnd(svc, loader);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 1024 * 1024);
}
BENCHMARK(BM_LocalLoad1MiB)->Unit(benchmark::kMillisecond);

// Mixes integers, a fraction, strings, an array and a null in one record. It is built anew for
// each call, so its construction is part of the measured round trip.
platform::data::Value requestRecord() {
    using platform::data::Value;
    return Value::object({{"ope", 1},
                          {"cmd", 6903},
                          {"paras", Value::array({1, "two"})},
                          {"tk", nullptr},
                          {"oid", "player"},
                          {"msgid", "17"},
                          {"clientVer", "1.7.20"},
                          {"ts", 1700000000.5},
                          {"zoneid", "1"},
                          {"sig", "token"}});
}

void BM_RemotingRoundTrip(benchmark::State& state) {
    Fixture& f = fixture();
    NetService svc({}, Fixture::settings());
    platform::net::NetConnection conn(svc);
    conn.connect(f.server->gatewayUrl());
    for (auto _ : state) {
        bool done = false;
        // Set again in each iteration because the handler refers to that iteration's flag. A
        // status event also ends the wait, so a call that fails without reaching the responder
        // does not loop forever.
        conn.onNetStatus = [&](const platform::net::NetStatusEvent&) { done = true; };
        conn.call(
            "AppServer.api",
            platform::net::Responder{[&](const auto&) { done = true; }, [&](const auto&) { done = true; }},
            requestRecord());
        while (!done) {
            svc.wait(5);
            svc.update();
        }
    }
}
BENCHMARK(BM_RemotingRoundTrip)->Unit(benchmark::kMillisecond);

// A main package's size downloaded by a frame loop that ticks every 5 ms (the headless start-up's
// pace): arg 0 sleeps between the ticks, as the loop did; arg 1 lends the wait to the transfer.
void BM_DownloadBetweenFrames32MiB(benchmark::State& state) {
    const bool lend = state.range(0) != 0;
    NetService svc({}, Fixture::settings());
    std::int64_t ticks = 0;
    for (auto _ : state) {
        URLLoader loader(svc);
        bool done = false;
        loader.onComplete = [&] { done = true; };
        // A failed download would otherwise pass for a very quick one and spoil the average.
        loader.onIoError = loader.onSecurityError = [&](const platform::net::NetError&) { std::abort(); };
        loader.load(URLRequest(fixture().server->baseUrl() + "/32m.bin"));
        while (!done) {
            svc.update();
            ++ticks;
            // The deadline is fixed before any waiting, so both modes aim at the same tick. If
            // receive() gives up with false after 2 ms, the remaining 3 ms are slept; if it
            // returns true, the next update() runs at once.
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(5);
            if (!lend || !svc.receive(until)) std::this_thread::sleep_until(until);
        }
        if (loader.bytes().size() != 32u * 1024 * 1024) std::abort();
    }
    // Averaged over the iterations: 400 ticks in 4 downloads are reported as 100.
    state.counters["ticks"] =
        benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kAvgIterations);
}
// Wall time is what counts here, since CPU time would leave out the sleeps between ticks.
BENCHMARK(BM_DownloadBetweenFrames32MiB)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Encodes one reply with the given number of rows before timing, so that only the parsing is
// measured.
void BM_ReplyParse(benchmark::State& state) {
    using platform::data::Value;
    Value result = Value::array();
    for (int i = 0; i < state.range(0); ++i)
        result.push(Value::object({{"id", i}, {"name", "神兽"}, {"level", i % 90}, {"exp", 12345.5}}));
    platform::amf::AmfPacket p;
    // The target is the request's response URI "/1" followed by "/onResult"; parse() is given the
    // same "/1" below, and the two must be changed together.
    p.messages.push_back(
        {"/1/onResult", "null",
         Value::object({{"err", 0}, {"result", result}, {"msgid", "9"}, {"num", 1}, {"ts", 1.7e9}})});
    auto bytes = p.encode();
    for (auto _ : state) {
        auto r = platform::net::RemotingReply::parse(bytes.data(), bytes.size(), "/1");
        benchmark::DoNotOptimize(r.body);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReplyParse)->Arg(10)->Arg(1000);
}  // namespace

BENCHMARK_MAIN();
