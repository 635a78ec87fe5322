#pragma once
// A quick "certainly not" for tables keyed by address: a bit per hashed address, set when the
// address is put in the table. An address whose bit is clear was never put there (since the last
// reset), so asking the table for it can be skipped; a set bit only says "maybe". Clearing a
// thousand buildings asks the timers' and tweens' tables for owners that mostly never had an
// entry, and each such miss reads cold buckets; the bits stay in a few cache lines.
//
// The bits are never taken off one by one (another address may share the bit): reset() clears
// them all, for a table that became empty.

#include <array>
#include <cstddef>
#include <cstdint>

namespace platform::data {

class AddressSieve {
  public:
    void add(const void* address) {
        const std::size_t b = bitOf(address);
        words_[b / 64] |= std::uint64_t{1} << (b % 64);
        marked_ = true;
    }
    bool mayHold(const void* address) const {
        const std::size_t b = bitOf(address);
        return (words_[b / 64] >> (b % 64)) & 1u;
    }
    void reset() {
        if (!marked_) return;
        words_.fill(0);
        marked_ = false;
    }

  private:
    static constexpr unsigned kBitsLog2 = 15;
    static std::size_t bitOf(const void* address) {
        // Fibonacci hashing: the top bits of the product mix all of the address's bits.
        const auto a = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(address));
        return static_cast<std::size_t>((a * 0x9E3779B97F4A7C15ull) >> (64 - kBitsLog2));
    }

    std::array<std::uint64_t, (std::size_t{1} << kBitsLog2) / 64> words_{};
    bool marked_ = false;
};

}  // namespace platform::data
