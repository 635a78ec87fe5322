#pragma once
// Equal member names without a call out: names of table columns and record fields are short, so
// two overlapping loads a side cover any length from 4 to 16 bytes, all within both texts.

#include <cstdint>
#include <cstring>
#include <string_view>

namespace platform::data {

inline bool sameName(std::string_view a, std::string_view b) {
    const std::size_t n = a.size();
    if (n != b.size()) return false;
    auto same = [&](std::size_t at, auto word) {
        decltype(word) x, y;
        std::memcpy(&x, a.data() + at, sizeof x);
        std::memcpy(&y, b.data() + at, sizeof y);
        return x == y;
    };
    if (n >= 8 && n <= 16) return same(0, std::uint64_t()) && same(n - 8, std::uint64_t());
    if (n >= 4 && n < 8) return same(0, std::uint32_t()) && same(n - 4, std::uint32_t());
    if (n < 4) {
        for (std::size_t i = 0; i < n; ++i)
            if (a[i] != b[i]) return false;
        return true;
    }
    return std::memcmp(a.data(), b.data(), n) == 0;
}

}  // namespace platform::data
