#pragma once
// What a remoting reply costs when it is taken: its bytes built from a result, the decode and the
// reading into records timed with the tree dropped, and the heap in use read from malloc.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "platform/amf/AmfPacket.h"
#include "platform/data/Value.h"
#include "platform/net/RemotingReply.h"

namespace benchsupport {

// A call's reply around its result, as the server sends it.
inline std::vector<std::uint8_t> remotingReply(const platform::data::Value& result) {
    using platform::data::Value;
    const Value reply = Value::object({{"err", 0},
                                       {"result", result},
                                       {"msgid", "m-1"},
                                       {"num", 1},
                                       {"sig", "0123456789abcdef"},
                                       {"ts", 1'700'000'000}});
    platform::amf::AmfPacket packet;
    packet.messages.push_back({"/1/onResult", "null", reply});
    return packet.encode();
}

// The heap in use, the blocks malloc maps of their own (a large vector's) included.
inline double heapInUse() {
    const auto m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd);
}

// Each iteration decodes the bytes, reads the result into records and drops the tree and then the
// records; the number of records read.
template <typename Read>
std::size_t timeTaking(benchmark::State& state, const std::vector<std::uint8_t>& bytes, Read read) {
    std::size_t count = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        auto reply = platform::net::RemotingReply::parse(bytes.data(), bytes.size(), "/1");
        auto records = read(reply.body["result"]);
        reply = {};
        count = records.size();
        benchmark::DoNotOptimize(records.data());
        records = {};
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    return count;
}

// What the tree holds, the records read from it, the records once the tree is gone, and one
// further copy of the records.
struct Held {
    double tree = 0, records = 0, kept = 0, copy = 0;
};

// What the tree and the records hold, on a thread of its own (the decoder's arena chunks come from
// a per-thread cache that an earlier decode would already hold).
template <typename Read>
Held held(const std::vector<std::uint8_t>& bytes, Read read) {
    Held h;
    std::thread([&] {
        malloc_trim(0);
        const double start = heapInUse();
        auto reply = platform::net::RemotingReply::parse(bytes.data(), bytes.size(), "/1");
        h.tree = heapInUse() - start;
        auto records = read(reply.body["result"]);
        h.records = heapInUse() - start - h.tree;
        reply = {};
        h.kept = heapInUse() - start;
        // A copy of the list, as the model hands one to each reader.
        const auto copy = records;
        h.copy = heapInUse() - start - h.kept;
        benchmark::DoNotOptimize(copy.data());
        benchmark::DoNotOptimize(records.data());
    }).join();
    return h;
}

// Times the taking and reports its cost: the number of records (named `what`), the reply's size,
// tree, records, what they keep and one copy, in MB, and the peak of bytes, tree and records and
// what is kept, each over the reply's size.
template <typename Read>
void takeReply(benchmark::State& state, const std::vector<std::uint8_t>& bytes, Read read, const char* what) {
    const std::size_t count = timeTaking(state, bytes, read);
    const Held h = held(bytes, read);
    const double size = static_cast<double>(bytes.size());
    state.counters[what] = static_cast<double>(count);
    state.counters["reply_MB"] = size / 1e6;
    state.counters["tree_MB"] = h.tree / 1e6;
    state.counters["records_MB"] = h.records / 1e6;
    state.counters["kept_MB"] = h.kept / 1e6;
    state.counters["copy_MB"] = h.copy / 1e6;
    // The reply's bytes are alive beside the tree and the records while the call ends.
    state.counters["peak_over_reply"] = (size + h.tree + h.records) / size;
    state.counters["kept_over_reply"] = h.kept / size;
}

}  // namespace benchsupport
