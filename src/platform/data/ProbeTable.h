#pragma once
// Keys to small values with open addressing in one array: setting and erasing allocate and free
// nothing (only growing does), for tables that entries enter and leave by the thousand. `Traits`
// gives the words the table mixes for a key (`hash`), the value a missing key finds (`none`, which
// also marks an empty cell), and the first size (`kFirstSize`, a power of two).

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::data {

template <class Key, class Value, class Traits>
class ProbeTable {
  public:
    std::size_t size() const { return used_; }
    bool empty() const { return used_ == 0; }

    Value find(const Key& key) const {
        if (cells_.empty()) return Traits::none();
        for (std::size_t i = home(key);; i = (i + 1) & mask_) {
            const Cell& c = cells_[i];
            if (vacant(c) || c.key == key) return c.value;
        }
    }
    // Sets or replaces the key's value (never `none`).
    void set(const Key& key, Value value) {
        if ((used_ + 1) * 2 > cells_.size()) grow();
        std::size_t i = home(key);
        while (!vacant(cells_[i]) && !(cells_[i].key == key))
            i = (i + 1) & mask_;
        if (vacant(cells_[i])) ++used_;
        cells_[i] = Cell{key, value};
    }
    void erase(const Key& key) {
        if (cells_.empty()) return;
        std::size_t i = home(key);
        for (;; i = (i + 1) & mask_) {
            if (vacant(cells_[i])) return;
            if (cells_[i].key == key) break;
        }
        cells_[i] = Cell{};
        --used_;
        // Those after it in the run move back unless their home lies between the hole and them.
        for (std::size_t j = (i + 1) & mask_; !vacant(cells_[j]); j = (j + 1) & mask_)
            if (((j - home(cells_[j].key)) & mask_) >= ((j - i) & mask_)) {
                cells_[i] = cells_[j];
                cells_[j] = Cell{};
                i = j;
            }
    }

  private:
    struct Cell {
        Key key{};
        Value value = Traits::none();
    };
    static bool vacant(const Cell& c) { return c.value == Traits::none(); }
    std::size_t home(const Key& key) const {
        return static_cast<std::size_t>((Traits::hash(key) * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    void grow() {
        std::vector<Cell> old = std::move(cells_);
        const std::size_t size = old.empty() ? Traits::kFirstSize : old.size() * 2;
        cells_.assign(size, Cell{});
        mask_ = size - 1;
        shift_ = 64 - static_cast<unsigned>(std::countr_zero(size));
        for (const Cell& c : old) {
            if (vacant(c)) continue;
            std::size_t i = home(c.key);
            while (!vacant(cells_[i]))
                i = (i + 1) & mask_;
            cells_[i] = c;
        }
    }

    std::vector<Cell> cells_;
    std::size_t used_ = 0, mask_ = 0;
    unsigned shift_ = 64;
};

}  // namespace platform::data
