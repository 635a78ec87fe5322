#pragma once
// Changes of a balance or a count that cannot overflow: the result is held at the limits of the
// balance's type instead of wrapping (undefined for signed integers) or leaving its range when
// converted back from a real. Every change of a currency or a counter goes through it.
//
//     user.yuanbao = Saturating::add(user.yuanbao, amount);   // INT32_MAX + 5 stays INT32_MAX
//
// An amount that is no number (NaN) changes nothing; an infinite one goes to the limit. A real
// amount added to an integer is cut towards zero after the sum. Real balances stay finite:
// they are held at ±DBL_MAX.

#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace platform::data {

struct Saturating {
    // value + amount, held within T.
    template <typename T, typename A>
    requires(std::is_arithmetic_v<T>&& std::is_arithmetic_v<A> && !std::is_same_v<T, bool>) static constexpr T
        add(T value, A amount) {
        if constexpr (std::is_floating_point_v<T>) {
            if (amount != amount) return value;
            return held<T>(static_cast<long double>(value) + static_cast<long double>(amount));
        } else if constexpr (std::is_floating_point_v<A>) {
            if (amount != amount) return value;
            return held<T>(static_cast<long double>(value) + static_cast<long double>(amount));
        } else {
            T out{};
            if (!__builtin_add_overflow(value, amount, &out)) return out;
            // The true sum lies beyond the side the amount points to.
            return amount < 0 ? std::numeric_limits<T>::lowest() : std::numeric_limits<T>::max();
        }
    }

    // value - amount, held within T (the amount's lowest integer included).
    template <typename T, typename A>
    requires(std::is_arithmetic_v<T>&& std::is_arithmetic_v<A> && !std::is_same_v<T, bool>) static constexpr T
        sub(T value, A amount) {
        if constexpr (std::is_floating_point_v<T> || std::is_floating_point_v<A>) {
            return add(value, -static_cast<long double>(amount));
        } else {
            T out{};
            if (!__builtin_sub_overflow(value, amount, &out)) return out;
            return amount > 0 ? std::numeric_limits<T>::lowest() : std::numeric_limits<T>::max();
        }
    }

    // value × factor, held within T (a count times a bundle's count).
    template <typename T, typename A>
    requires(std::is_integral_v<T>&& std::is_integral_v<A> && !std::is_same_v<T, bool>) static constexpr T
        mul(T value, A factor) {
        T out{};
        if (!__builtin_mul_overflow(value, factor, &out)) return out;
        return (value < 0) != (factor < 0) ? std::numeric_limits<T>::lowest() : std::numeric_limits<T>::max();
    }

    // A real (after the sum) in T: NaN gives 0, the rest is held at T's limits.
    template <typename T>
    requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) static constexpr T held(long double v) {
        if (v != v) return T{};
        if constexpr (std::is_floating_point_v<T>) {
            if (v >= static_cast<long double>(std::numeric_limits<T>::max()))
                return std::numeric_limits<T>::max();
            if (v <= static_cast<long double>(std::numeric_limits<T>::lowest()))
                return std::numeric_limits<T>::lowest();
            return static_cast<T>(v);
        } else {
            // The limits of every integer up to 64 bits are exact in a long double; the cast cuts
            // towards zero.
            if (v >= static_cast<long double>(std::numeric_limits<T>::max()))
                return std::numeric_limits<T>::max();
            if (v <= static_cast<long double>(std::numeric_limits<T>::lowest()))
                return std::numeric_limits<T>::lowest();
            return static_cast<T>(v);
        }
    }
};

}  // namespace platform::data
