#pragma once
// A keyed map of a unit's cooldowns or buffs that walks its entries in the order they were first
// set: every rule that walks them (range sums that draw per entry, "remove all" lists) then draws
// and records in the same order on every build.

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace me::module::fight {

template <class V>
class Dictionary {
  public:
    bool has(std::int32_t key) const { return find(key) != entries_.end(); }
    // Replaces the value of a present key in its place.
    void set(std::int32_t key, V value) {
        auto it = find(key);
        if (it != entries_.end())
            it->second = std::move(value);
        else
            entries_.emplace_back(key, std::move(value));
    }
    V* get(std::int32_t key) {
        auto it = find(key);
        return it == entries_.end() ? nullptr : &it->second;
    }
    const V* get(std::int32_t key) const { return const_cast<Dictionary*>(this)->get(key); }
    bool remove(std::int32_t key) {
        auto it = find(key);
        if (it == entries_.end()) return false;
        entries_.erase(it);
        return true;
    }
    std::size_t length() const { return entries_.size(); }
    void clear() { entries_.clear(); }
    // The keys in landing order, copied so that the walk may remove entries.
    std::vector<std::int32_t> keys() const {
        std::vector<std::int32_t> out;
        out.reserve(entries_.size());
        for (const auto& e : entries_)
            out.push_back(e.first);
        return out;
    }
    // The same into a list the caller keeps, so that a walk each round allocates nothing.
    void keysInto(std::vector<std::int32_t>& out) const {
        out.clear();
        for (const auto& e : entries_)
            out.push_back(e.first);
    }
    // Walks the entries in order, removing those for which f (which may change the value) says so.
    template <class F>
    void removeIf(F f) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (f(entries_[i].second)) continue;
            if (kept != i) entries_[kept] = std::move(entries_[i]);
            ++kept;
        }
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(kept), entries_.end());
    }
    const std::vector<std::pair<std::int32_t, V>>& entries() const { return entries_; }
    std::vector<std::pair<std::int32_t, V>>& entries() { return entries_; }

  private:
    using Entries = std::vector<std::pair<std::int32_t, V>>;
    typename Entries::iterator find(std::int32_t key) {
        return std::find_if(entries_.begin(), entries_.end(),
                            [key](const auto& e) { return e.first == key; });
    }
    typename Entries::const_iterator find(std::int32_t key) const {
        return std::find_if(entries_.begin(), entries_.end(),
                            [key](const auto& e) { return e.first == key; });
    }
    Entries entries_;
};

}  // namespace me::module::fight
