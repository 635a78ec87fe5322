#pragma once
// Pointers to pointers by address, with open addressing in one array: setting and erasing allocate
// and free nothing (only growing does), for tables that many nodes enter and leave. A null key
// marks an empty cell; a missing key finds a null value.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace platform::display {

template <class Key, class Value>
class AddressTable {
  public:
    bool empty() const { return used_ == 0; }
    Value find(Key key) const {
        if (cells_.empty()) return nullptr;
        for (std::size_t i = home(key);; i = (i + 1) & mask_)
            if (cells_[i].key == key || !cells_[i].key) return cells_[i].value;
    }
    void set(Key key, Value value) {
        if ((used_ + 1) * 2 > cells_.size()) grow();
        std::size_t i = home(key);
        while (cells_[i].key && cells_[i].key != key)
            i = (i + 1) & mask_;
        if (!cells_[i].key) ++used_;
        cells_[i] = Cell{key, value};
    }
    void erase(Key key) {
        if (cells_.empty()) return;
        std::size_t i = home(key);
        for (; cells_[i].key != key; i = (i + 1) & mask_)
            if (!cells_[i].key) return;
        cells_[i] = Cell{};
        --used_;
        // Those after it in the run move back unless their home lies between the hole and them.
        for (std::size_t j = (i + 1) & mask_; cells_[j].key; j = (j + 1) & mask_)
            if (((j - home(cells_[j].key)) & mask_) >= ((j - i) & mask_)) {
                cells_[i] = cells_[j];
                cells_[j] = Cell{};
                i = j;
            }
    }

  private:
    struct Cell {
        Key key = nullptr;
        Value value = nullptr;
    };
    std::size_t home(Key key) const {
        const auto a = std::uint64_t(reinterpret_cast<std::uintptr_t>(key) >> 4);
        return std::size_t((a * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    void grow() {
        std::vector<Cell> old = std::move(cells_);
        const std::size_t size = old.empty() ? 1024 : old.size() * 2;
        cells_.assign(size, Cell{});
        mask_ = size - 1;
        shift_ = 64 - unsigned(std::countr_zero(size));
        for (const Cell& c : old) {
            if (!c.key) continue;
            std::size_t i = home(c.key);
            while (cells_[i].key)
                i = (i + 1) & mask_;
            cells_[i] = c;
        }
    }
    std::vector<Cell> cells_;
    std::size_t used_ = 0, mask_ = 0;
    unsigned shift_ = 64;
};

}  // namespace platform::display
