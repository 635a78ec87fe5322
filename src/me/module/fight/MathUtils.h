#pragma once
// The battle's random numbers, percentages and grid neighbours. Every draw comes from one
// generator of a fixed algorithm (the standard's 64-bit Mersenne twister, whose output the
// standard fixes), so one seed gives the same battle with every compiler and build.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/runtime/Random.h"

namespace me::module::fight {

class MathUtils {
  public:
    static MathUtils& instance();

    // The battle in progress draws from its own seeded generator; null goes back to the default.
    void useRandom(platform::runtime::Random* random) { random_ = random ? random : &fallback_; }
    platform::runtime::Random& random() { return *random_; }

    // min + r × (max − min), truncated: uniform over min .. max − 1 for min < max.
    std::int32_t randomRange(std::int32_t min, std::int32_t max) {
        return toInt(min + random_->next() * (static_cast<double>(max) - min));
    }
    // Uniform over lo .. hi, both included, whatever the order of the arguments.
    std::int32_t randomRangeCeil(std::int32_t a, std::int32_t b) {
        const double lo = std::min(a, b), hi = std::max(a, b);
        // The draw lies in 0 .. hi − lo, so the cast cuts it as trunc would; the sum is in range.
        return toInt(lo + static_cast<double>(static_cast<std::int64_t>(random_->next() * (hi - lo + 1))));
    }
    static double perRatio(std::int32_t value) { return value / 100.0; }
    // Orthogonal neighbours in the order up, left, right, down; with isArr indexes count from 0.
    static std::vector<std::int32_t> getSurroundNumByRC(std::int32_t index, std::int32_t rows,
                                                        std::int32_t cols, bool isArr = true);
    // Cut toward zero to a 32-bit integer; NaN gives 0, out-of-range values the nearest end.
    // Inline: the rules cut every amount, thousands of times a battle.
    static std::int32_t toInt(double v) {
        if (std::isnan(v)) return 0;
        // Within the clamp the conversion itself cuts toward zero (no trunc: a libm sequence
        // without SSE4.1).
        return static_cast<std::int32_t>(std::clamp(v, -2147483648.0, 2147483647.0));
    }

  private:
    platform::runtime::Random fallback_;
    platform::runtime::Random* random_ = &fallback_;
};

}  // namespace me::module::fight
