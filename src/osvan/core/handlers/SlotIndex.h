#pragma once
// Keys to slot numbers, with open addressing in one array: setting and erasing allocate and free
// nothing (only growing does), for keyed stores whose entries come and go by the thousand (the
// timers and deferred calls of an island's views).

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "osvan/core/handlers/CallbackKey.h"

namespace osvan::core::handlers {

// Mixes the words of a key; the table takes the product's top bits.
struct SlotHash {
    static std::uint64_t of(const void* p) {
        return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p)) >> 3;
    }
    static std::uint64_t of(const CallbackKey& k) {
        std::uint64_t w[sizeof(k.method) / 8];
        std::memcpy(w, k.method.data(), sizeof(w));
        std::uint64_t h = of(k.owner);
        for (std::uint64_t x : w)
            h = (h ^ x) * 0xFF51AFD7ED558CCDull + (h >> 29);
        return h;
    }
};

template <class Key>
class SlotIndex {
  public:
    static constexpr std::uint32_t kNone = UINT32_MAX;

    std::size_t size() const { return used_; }
    bool empty() const { return used_ == 0; }

    std::uint32_t find(const Key& key) const {
        if (cells_.empty()) return kNone;
        for (std::size_t i = home(key);; i = (i + 1) & mask_) {
            const Cell& c = cells_[i];
            if (c.slot == kNone || c.key == key) return c.slot;
        }
    }
    // Sets or replaces the key's slot.
    void set(const Key& key, std::uint32_t slot) {
        if ((used_ + 1) * 2 > cells_.size()) grow();
        std::size_t i = home(key);
        while (cells_[i].slot != kNone && !(cells_[i].key == key))
            i = (i + 1) & mask_;
        if (cells_[i].slot == kNone) ++used_;
        cells_[i] = Cell{key, slot};
    }
    void erase(const Key& key) {
        if (cells_.empty()) return;
        std::size_t i = home(key);
        for (;; i = (i + 1) & mask_) {
            if (cells_[i].slot == kNone) return;
            if (cells_[i].key == key) break;
        }
        cells_[i] = Cell{};
        --used_;
        // Those after it in the run move back unless their home lies between the hole and them.
        for (std::size_t j = (i + 1) & mask_; cells_[j].slot != kNone; j = (j + 1) & mask_)
            if (((j - home(cells_[j].key)) & mask_) >= ((j - i) & mask_)) {
                cells_[i] = cells_[j];
                cells_[j] = Cell{};
                i = j;
            }
    }

  private:
    struct Cell {
        Key key{};
        std::uint32_t slot = kNone;
    };
    std::size_t home(const Key& key) const {
        return static_cast<std::size_t>((SlotHash::of(key) * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    void grow() {
        std::vector<Cell> old = std::move(cells_);
        const std::size_t size = old.empty() ? 64 : old.size() * 2;
        cells_.assign(size, Cell{});
        mask_ = size - 1;
        shift_ = 64 - static_cast<unsigned>(std::countr_zero(size));
        for (const Cell& c : old) {
            if (c.slot == kNone) continue;
            std::size_t i = home(c.key);
            while (cells_[i].slot != kNone)
                i = (i + 1) & mask_;
            cells_[i] = c;
        }
    }

    std::vector<Cell> cells_;
    std::size_t used_ = 0, mask_ = 0;
    unsigned shift_ = 64;
};

}  // namespace osvan::core::handlers
