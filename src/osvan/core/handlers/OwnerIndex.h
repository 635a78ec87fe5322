#pragma once
// The keys each owner holds in a keyed store, so that dropping an owner's entries costs what that
// owner holds rather than a walk over every entry (a map of a thousand buildings is cleared at
// once). Most owners asked for never held a key: the sieve tells so without probing the table.

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/data/AddressSieve.h"

namespace osvan::core::handlers {

template <class Key>
class OwnerIndex {
  public:
    void add(const void* owner, const Key& key) {
        byOwner_[owner].push_back(key);
        sieve_.add(owner);
    }

    void remove(const void* owner, const Key& key) {
        auto it = byOwner_.find(owner);
        if (it == byOwner_.end()) return;
        auto& keys = it->second;
        if (auto k = std::find(keys.begin(), keys.end(), key); k != keys.end()) {
            *k = keys.back();
            keys.pop_back();
        }
        if (keys.empty()) erase(it);
    }

    // The owner's keys, which the index forgets.
    std::vector<Key> take(const void* owner) {
        if (!sieve_.mayHold(owner)) return {};
        auto it = byOwner_.find(owner);
        if (it == byOwner_.end()) return {};
        std::vector<Key> keys = std::move(it->second);
        erase(it);
        return keys;
    }

  private:
    using Map = std::unordered_map<const void*, std::vector<Key>>;
    void erase(typename Map::iterator it) {
        byOwner_.erase(it);
        if (byOwner_.empty()) sieve_.reset();
    }

    Map byOwner_;
    platform::data::AddressSieve sieve_;
};

}  // namespace osvan::core::handlers
