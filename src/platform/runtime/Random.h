#pragma once
// The one source of random numbers: uniform in [0, 1), seedable so tests repeat.

#include <cstdint>
#include <random>

namespace platform::runtime {

class Random {
  public:
    explicit Random(std::uint64_t seed = 0x5eed5eedull) : engine_(seed) {}
    void seed(std::uint64_t s) { engine_.seed(s); }
    // 53 random bits, so every double in [0, 1) of that grid is equally likely and 1 never occurs.
    double next() { return static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0); }
    // Uniform integer in [0, n); 0 when n <= 0.
    std::int64_t nextInt(std::int64_t n) { return n <= 0 ? 0 : static_cast<std::int64_t>(next() * n); }

    // The generator the game uses (Math.random).
    static Random& global();

  private:
    std::mt19937_64 engine_;
};

}  // namespace platform::runtime
