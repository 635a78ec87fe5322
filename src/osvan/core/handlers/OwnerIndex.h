#pragma once
// The keys each owner holds in a keyed store, so that dropping an owner's entries costs what that
// owner holds rather than a walk over every entry (a map of a thousand buildings is cleared at
// once). The entries lie in one array, linked per owner, and the owners' first entries in a flat
// table: noting and dropping keys allocates nothing once the arrays have grown. Most owners asked
// for never held a key: the sieve tells so without probing the table.

#include <cstdint>
#include <vector>

#include "osvan/core/handlers/SlotIndex.h"
#include "platform/data/AddressSieve.h"

namespace osvan::core::handlers {

template <class Key>
class OwnerIndex {
  public:
    using Entry = std::uint32_t;
    static constexpr Entry kNone = SlotIndex<const void*>::kNone;

    // Notes the key under its owner; the entry returned takes it off again.
    Entry add(const void* owner, const Key& key) {
        Entry e;
        if (free_ != kNone) {
            e = free_;
            free_ = cells_[e].next;
        } else {
            e = static_cast<Entry>(cells_.size());
            cells_.emplace_back();
        }
        const Entry head = heads_.find(owner);
        cells_[e] = Cell{key, owner, head, kNone};
        if (head != kNone) cells_[head].prev = e;
        heads_.set(owner, e);
        sieve_.add(owner);
        ++added_;
        return e;
    }

    void remove(Entry e) {
        Cell& c = cells_[e];
        if (c.prev != kNone) {
            cells_[c.prev].next = c.next;
        } else if (c.next != kNone) {
            heads_.set(c.owner, c.next);
        } else {
            heads_.erase(c.owner);
            if (heads_.empty()) sieve_.reset();
        }
        if (c.next != kNone) cells_[c.next].prev = c.prev;
        c = Cell{};
        c.next = free_;
        free_ = e;
    }

    // Takes one of the owner's keys off into `key`; false when it holds none. One at a time, so
    // that what the caller does with each (a closure destroyed) may come back to the index.
    bool takeOne(const void* owner, Key& key) {
        if (!sieve_.mayHold(owner)) return false;
        const Entry e = heads_.find(owner);
        if (e == kNone) return false;
        key = cells_[e].key;
        remove(e);
        return true;
    }

    // False when the owner certainly holds no key.
    bool mayHold(const void* owner) const { return sieve_.mayHold(owner); }

    // Keys noted so far: an owner cleared when this read n holds none while it still reads n.
    std::uint64_t added() const { return added_; }

  private:
    struct Cell {
        Key key{};
        const void* owner = nullptr;
        Entry next = kNone, prev = kNone;
    };

    std::vector<Cell> cells_;
    std::uint64_t added_ = 0;
    Entry free_ = kNone;
    SlotIndex<const void*> heads_;
    platform::data::AddressSieve sieve_;
};

}  // namespace osvan::core::handlers
