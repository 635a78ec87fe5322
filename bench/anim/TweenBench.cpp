// Many tweens stepping on one manager, as a busy screen of effects and scroll throws has.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/tween/TweenManager.h"

using namespace platform::tween;

namespace {

// Times one tick of a TweenManager holding n endless back-and-forth tweens of three values each,
// on a clock that is a local number moved on by 16 before each tick.
void BM_TweenStep(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    double now = 0;
    TweenManager tweens([&] { return now; });
    // Sized in full here and never resized: the getters, setters and tween targets refer to its
    // elements, and a reallocation would leave them dangling.
    std::vector<double> values(n * 3, 0);
    for (std::size_t i = 0; i < n; ++i) {
        TweenVars vars;
        for (std::size_t k = 0; k < 3; ++k) {
            double& v = values[i * 3 + k];
            vars.properties.push_back({"p", [&v] { return v; }, [&v](double x) { v = x; }, 100});
        }
        vars.ease = &Ease::backOut;
        vars.repeat = -1;
        vars.yoyo = true;
        tweens.to(&values[i * 3], 1.0, std::move(vars));
    }
    for (auto _ : state) {
        now += 16;
        tweens.tick();
    }
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_TweenStep)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
