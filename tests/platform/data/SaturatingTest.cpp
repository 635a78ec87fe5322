// Balance and count changes held at their type's limits: never a wrap, never a real outside the
// integer's range, NaN changes nothing.

#include "platform/data/Saturating.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

using platform::data::Saturating;
using I32 = std::numeric_limits<std::int32_t>;
using I64 = std::numeric_limits<std::int64_t>;

// NaN compares unequal even to itself, so the rows that use it expect an ordinary number back.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Each row is run as a sum and as a difference, so one amount can press on both limits. With -5
// and the lowest int, the sum stays at the minimum, while -5 + 2147483648 = 2147483643 fits and
// must come out exact.
TEST(SaturatingTest, Int32BalancePlusAnIntegerAmount) {
    const struct {
        std::int32_t value;
        std::int64_t amount;
        std::int32_t sum, difference;
    } cases[] = {
        {100, 40, 140, 60},
        {1, I32::max(), I32::max(), 1 - I32::max()},
        {I32::max(), 1, I32::max(), I32::max() - 1},
        {I32::min(), -1, I32::min(), I32::min() + 1},
        {-5, I32::min(), I32::min(), I32::max() - 4},
        {0, I32::min(), I32::min(), I32::max()},  // minus the lowest int
        {0, I64::max(), I32::max(), I32::min()},
        {0, I64::min(), I32::min(), I32::max()},
        {-1, -1, -2, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Saturating::add(c.value, c.amount), c.sum) << c.value << " + " << c.amount;
        EXPECT_EQ(Saturating::sub(c.value, c.amount), c.difference) << c.value << " - " << c.amount;
    }
}

// The last cut drops the fraction towards zero: 10 - 12.5 = -2.5 gives -2, where rounding down
// would give -3.
TEST(SaturatingTest, IntegerBalancePlusARealAmount) {
    const struct {
        std::int32_t value;
        double amount;
        std::int32_t sum;
    } cases[] = {
        {10, 2.9, 12},    // cut towards zero after the sum
        {10, -12.5, -2},  // -2.5 cut to -2
        {5, 2147483647.0, I32::max()},
        {-5, -2147483647.0, I32::min()},
        {7, 1e300, I32::max()},
        {7, -1e300, I32::min()},
        {7, kInf, I32::max()},
        {7, -kInf, I32::min()},
        {7, kNaN, 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Saturating::add(c.value, c.amount), c.sum) << c.value << " + " << c.amount;
    // 9.3e18 lies past the 64-bit maximum of about 9.22e18, so both directions must be held before
    // the result becomes an integer.
    EXPECT_EQ(Saturating::add(std::int64_t{1}, 9.3e18), I64::max());
    EXPECT_EQ(Saturating::sub(std::int64_t{-1}, 9.3e18), I64::min());
    EXPECT_EQ(Saturating::sub(std::int32_t{7}, kNaN), 7);
}

// Plain double addition of max and max gives infinity; here the result stops at the largest finite
// value. Integer amounts mix with a real balance without losing its type.
TEST(SaturatingTest, RealBalancesStayFinite) {
    const double max = std::numeric_limits<double>::max();
    EXPECT_EQ(Saturating::add(max, max), max);
    EXPECT_EQ(Saturating::sub(-max, max), -max);
    EXPECT_EQ(Saturating::add(1000.0, kInf), max);
    EXPECT_EQ(Saturating::add(1000.0, kNaN), 1000.0);
    EXPECT_EQ(Saturating::sub(1000.0, 400), 600.0);
    EXPECT_EQ(Saturating::add(1000.0, std::int32_t{-2000}), -1000.0);
}

// 65536 * 65536 is 2^32, which would wrap to 0 in 32 bits. The lowest int times -1 is 2^31, one
// past the maximum, so it too is held.
TEST(SaturatingTest, CountTimesACount) {
    const struct {
        std::int32_t value, factor, product;
    } cases[] = {
        {3, 7, 21},
        {65536, 65536, I32::max()},
        {-65536, 65536, I32::min()},
        {-65536, -65536, I32::max()},
        {I32::min(), -1, I32::max()},
        {0, I32::min(), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Saturating::mul(c.value, c.factor), c.product) << c.value << " * " << c.factor;
}

// With no earlier balance to fall back on, NaN becomes 0 here. 4294967295 is 2^32 - 1: too large
// for the 32-bit column, exact in the 64-bit one.
TEST(SaturatingTest, HeldRealsInAnIntegerRange) {
    const struct {
        double v;
        std::int32_t i32;
        std::int64_t i64;
    } cases[] = {
        {kNaN, 0, 0},
        {kInf, I32::max(), I64::max()},
        {-kInf, I32::min(), I64::min()},
        {1e300, I32::max(), I64::max()},
        {-1e300, I32::min(), I64::min()},
        {-7.9, -7, -7},
        {4294967295.0, I32::max(), 4294967295},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Saturating::held<std::int32_t>(c.v), c.i32) << c.v;
        EXPECT_EQ(Saturating::held<std::int64_t>(c.v), c.i64) << c.v;
    }
    // These are evaluated while compiling, so the functions must stay usable in constant
    // expressions or the build fails. For an unsigned target the lower limit is 0, hence -3.0
    // gives 0.
    static_assert(Saturating::add(I32::max(), 1) == I32::max());
    static_assert(Saturating::held<std::uint32_t>(-3.0) == 0u);
}

}  // namespace
