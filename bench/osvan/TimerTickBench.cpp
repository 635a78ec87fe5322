// One frame's tick of the shared timer on an island of n buildings, beside its peer: the former
// tick, which walked every job each frame and copied each due job's callback before running it.
// Each building has the jobs a view keeps: a countdown each second, one in eight a depth job at the
// site's frame rate, and (second argument 1) one in two a collect icon stepped each frame. The clock moves
// 1000 / 24 ms a tick; the first second's ticks are run before timing, so that every job has come due once.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "osvan/core/handlers/CallbackKey.h"
#include "osvan/core/managers/TimerManager.h"
#include "platform/runtime/RunCaught.h"

using osvan::core::handlers::CallbackKey;
using osvan::core::handlers::CallbackKeyHash;
using osvan::core::managers::TimerManager;

namespace {

constexpr double kFrameMs = 1000.0 / 24;

struct Building {
    std::int64_t work = 0;
    void countdown() { ++work; }
    void collectFrame() { ++work; }
    void sortDepth() { ++work; }
};

// The former tick: every job looked at each frame, the due ones sorted and run (each caught, as the
// timer runs them), catching up.
class WalkPeer {
  public:
    using Fn = std::function<void()>;
    std::int64_t now = 0;

    template <class C>
    void loop(int delay, C* owner, void (C::*m)(), bool frames) {
        Job job;
        job.delay = delay;
        job.frames = frames;
        job.exeTime = delay + (frames ? frame_ : now);
        job.serial = ++serial_;
        job.fn = [owner, m] { (owner->*m)(); };
        jobs_[CallbackKey::of(owner, m)] = std::move(job);
    }

    void tick() {
        ++frame_;
        due_.clear();
        for (const auto& [k, job] : jobs_) {
            const std::int64_t t = job.frames ? frame_ : now;
            if (t >= job.exeTime) due_.push_back({job.frames ? now : job.exeTime, job.serial, k});
        }
        std::sort(due_.begin(), due_.end(), [](const Due& a, const Due& b) {
            return a.at != b.at ? a.at < b.at : a.serial < b.serial;
        });
        for (const Due& d : due_) {
            auto it = jobs_.find(d.key);
            if (it == jobs_.end() || it->second.serial != d.serial) continue;
            const std::int64_t t = it->second.frames ? frame_ : now;
            Fn fn = it->second.fn;
            while (true) {
                auto cur = jobs_.find(d.key);
                if (cur == jobs_.end() || cur->second.serial != d.serial || t < cur->second.exeTime) break;
                cur->second.exeTime += cur->second.delay;
                platform::runtime::runCaught(fn, "timer job");
            }
        }
    }

  private:
    struct Job {
        int delay = 0;
        bool frames = false;
        std::int64_t exeTime = 0;
        std::uint64_t serial = 0;
        Fn fn;
    };
    struct Due {
        std::int64_t at;
        std::uint64_t serial;
        CallbackKey key;
    };
    std::unordered_map<CallbackKey, Job, CallbackKeyHash> jobs_;
    std::vector<Due> due_;
    std::int64_t frame_ = 0;
    std::uint64_t serial_ = 0;
};

// Arguments: the number of buildings, whether half of them bob a collect icon, and 1 for the peer.
void BM_TimerTick(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const bool icons = state.range(1) != 0;
    const bool peer = state.range(2) != 0;
    std::vector<Building> buildings(static_cast<std::size_t>(n));
    double clock = 0;
    TimerManager timer([&clock] { return static_cast<std::int64_t>(clock); });
    WalkPeer walk;
    const int depthMs = static_cast<int>(kFrameMs);
    for (int i = 0; i < n; ++i) {
        Building* b = &buildings[static_cast<std::size_t>(i)];
        if (peer) {
            walk.loop(1000, b, &Building::countdown, false);
            if (icons && i % 2 == 0) walk.loop(1, b, &Building::collectFrame, true);
            if (i % 8 == 0) walk.loop(depthMs, b, &Building::sortDepth, false);
        } else {
            timer.doLoop(1000, b, &Building::countdown);
            if (icons && i % 2 == 0) timer.doFrameLoop(1, b, &Building::collectFrame);
            if (i % 8 == 0) timer.doLoop(depthMs, b, &Building::sortDepth);
        }
    }
    const auto step = [&] {
        clock += kFrameMs;
        if (peer) {
            walk.now = static_cast<std::int64_t>(clock);
            walk.tick();
        } else {
            timer.tick();
        }
    };
    for (int i = 0; i < 24; ++i)
        step();
    for (auto _ : state)
        step();
    std::int64_t work = 0;
    for (const Building& b : buildings)
        work += b.work;
    benchmark::DoNotOptimize(work);
}
BENCHMARK(BM_TimerTick)
    ->ArgNames({"buildings", "icons", "peer"})
    ->ArgsProduct({{1000, 3000, 10000}, {0, 1}, {1, 0}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
