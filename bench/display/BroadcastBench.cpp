// The display nodes' broadcast listeners: adding then removing an enter-frame and an added-to-stage
// listener on each of 1,000 and of 10,000 nodes, alternately in one run (the ratio is how the cost
// grows with the count), and one enter-frame broadcast to 1,000 and to 10,000 listening nodes.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/events/Event.h"

namespace {

using platform::display::DisplayObject;
using platform::display::Sprite;
using platform::events::Event;
using platform::events::ListenerId;

// frame[i] and stage[i] hold the ids of the listeners on nodes[i], so the three vectors must keep
// the same length. Removal needs the id that adding returned.
struct Nodes {
    std::vector<std::shared_ptr<Sprite>> nodes;
    std::vector<ListenerId> frame, stage;
    explicit Nodes(std::size_t n) : frame(n), stage(n) {
        for (std::size_t i = 0; i < n; ++i)
            nodes.push_back(std::make_shared<Sprite>());
    }
    // Returns the seconds of one round. All listeners are added before the first is removed, so n
    // of each kind are registered at once and removal starts from the full set, oldest first. The
    // round takes off what it added, so it can be repeated on the same nodes.
    double addThenRemove() {
        const auto t0 = std::chrono::steady_clock::now();
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            frame[i] = nodes[i]->addEventListener(Event::ENTER_FRAME, [](Event&) {});
            stage[i] = nodes[i]->addEventListener(Event::ADDED_TO_STAGE, [](Event&) {});
        }
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            nodes[i]->removeEventListener(Event::ENTER_FRAME, frame[i]);
            nodes[i]->removeEventListener(Event::ADDED_TO_STAGE, stage[i]);
        }
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
};

void BM_BroadcastListenersAddRemove(benchmark::State& state) {
    Nodes small(1000), large(10000);
    double a = 0, b = 0;
    for (auto _ : state) {
        const double s = small.addThenRemove(), l = large.addThenRemove();
        a += s;
        b += l;
        // Only the large round counts as the iteration's time; the small one shows up in the
        // counters alone.
        state.SetIterationTime(l);
    }
    const double n = double(state.iterations());
    state.counters["ms_1000"] = a * 1000 / n;
    state.counters["ms_10000"] = b * 1000 / n;
    // With ten times the nodes, a constant cost per listener gives about 10, while a removal that
    // searched the whole list would push the figure towards 100.
    state.counters["ratio"] = a > 0 ? b / a : 0;
}
BENCHMARK(BM_BroadcastListenersAddRemove)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_EnterFrameBroadcast(benchmark::State& state) {
    Nodes listening(std::size_t(state.range(0)));
    std::size_t heard = 0;
    for (auto& node : listening.nodes)
        node->addEventListener(Event::ENTER_FRAME, [&heard](Event&) { ++heard; });
    for (auto _ : state) {
        Event tick(Event::ENTER_FRAME);
        DisplayObject::broadcast(tick);
    }
    benchmark::DoNotOptimize(heard);
    // The inverted rate is time divided by listener calls: 1,000 iterations over 1,000 listeners
    // in 5 ms give 5e-9 s, that is 5 ns each.
    state.counters["ns_per_listener"] =
        benchmark::Counter(double(state.iterations()) * double(state.range(0)),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EnterFrameBroadcast)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
