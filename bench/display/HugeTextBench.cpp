// One text of 10 MB (Chinese, 3.3 M characters) set into a mail row's field (300 × 24, no wrap)
// and laid out, as a label keeps it (only what its box shows) and as a field that keeps the whole
// text; each case once a run. Its peak memory is the figure of docs/INPUT_LIMITS.md:
//     /usr/bin/time -v build/dev/bench/display/huge_text_bench --benchmark_filter=BoxOnly
//     /usr/bin/time -v build/dev/bench/display/huge_text_bench --benchmark_filter=Whole

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/display/TextField.h"

namespace {

using platform::display::TextField;

std::string hugeText() {
    std::string s;
    s.reserve(10'000'000);
    while (s.size() + 3 <= 10'000'000)
        s += "神";
    return s;
}

void layOut(benchmark::State& state, bool boxOnly) {
    static const std::string text = hugeText();
    for (auto _ : state) {
        auto f = std::make_shared<TextField>();
        f->setDefaultTextFormat(platform::display::TextFormat("wqy", 16, 0));
        f->setLaysOutBoxOnly(boxOnly);
        f->setAutoSize("none");
        f->setWidth(300);
        f->setHeight(24);
        f->setText(text);
        benchmark::DoNotOptimize(f->numLines());
        state.counters["kept"] = f->length();
    }
}

void BM_HugeTextBoxOnly(benchmark::State& state) {
    layOut(state, true);
}
void BM_HugeTextWhole(benchmark::State& state) {
    layOut(state, false);
}

BENCHMARK(BM_HugeTextBoxOnly)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HugeTextWhole)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
