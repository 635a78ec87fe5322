#pragma once
// Two sides timed in one run, in turns, so that load from elsewhere on the machine hits both alike.
// alternateFrames: two frames, ours first; the benchmark's time is ours, and it reports the peer's
// frame time and the ratio of the two. growthInTurns: a small and a large case, each going first
// every other turn; the benchmark's time is the large's, "ratio" the large over the small.

#include <benchmark/benchmark.h>

#include <chrono>
#include <utility>

namespace benchsupport {

// Each side returns the seconds of what it times; the totals of the first and the second side,
// the benchmark's time the first's. With `swap` the two take turns at going first.
template <class First, class Second>
std::pair<double, double> timeInTurns(benchmark::State& state, First first, Second second, bool swap) {
    double firstTotal = 0, secondTotal = 0;
    bool firstGoesFirst = true;
    for (auto _ : state) {
        double a = 0, b = 0;
        if (firstGoesFirst) {
            a = first();
            b = second();
        } else {
            b = second();
            a = first();
        }
        if (swap) firstGoesFirst = !firstGoesFirst;
        firstTotal += a;
        secondTotal += b;
        state.SetIterationTime(a);
    }
    return {firstTotal, secondTotal};
}

template <class F>
double timed(F&& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

template <class Ours, class Peer>
void alternateFrames(benchmark::State& state, Ours& ours, Peer& peer) {
    const auto [oursTotal, peerTotal] = timeInTurns(
        state, [&] { return timed([&] { ours.frame(); }); }, [&] { return timed([&] { peer.frame(); }); },
        false);
    state.counters["raw_ms"] = peerTotal * 1000 / double(state.iterations());
    state.counters["ratio"] = peerTotal > 0 ? oursTotal / peerTotal : 0;
}

template <class Small, class Large>
void growthInTurns(benchmark::State& state, Small small, Large large) {
    const auto [largeTotal, smallTotal] = timeInTurns(state, large, small, true);
    state.counters["small_ms"] = smallTotal * 1000 / double(state.iterations());
    state.counters["ratio"] = smallTotal > 0 ? largeTotal / smallTotal : 0;
}

}  // namespace benchsupport
