#pragma once
// Two frames run alternately, so that load from elsewhere on the machine hits both alike; the
// benchmark's time is ours, and it reports the peer's frame time and the ratio of the two.

#include <benchmark/benchmark.h>

#include <chrono>

namespace benchsupport {

template <class Ours, class Peer>
void alternateFrames(benchmark::State& state, Ours& ours, Peer& peer) {
    double oursTotal = 0, peerTotal = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        ours.frame();
        const auto t1 = std::chrono::steady_clock::now();
        peer.frame();
        const auto t2 = std::chrono::steady_clock::now();
        const double a = std::chrono::duration<double>(t1 - t0).count(),
                     b = std::chrono::duration<double>(t2 - t1).count();
        oursTotal += a;
        peerTotal += b;
        state.SetIterationTime(a);
    }
    state.counters["raw_ms"] = peerTotal * 1000 / double(state.iterations());
    state.counters["ratio"] = peerTotal > 0 ? oursTotal / peerTotal : 0;
}

}  // namespace benchsupport
