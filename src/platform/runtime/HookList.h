#pragma once
// A process-wide list of callbacks under ids that are never 0, in the order they were added (the
// frame hooks, the frame's waiters). Entry is a record with an `id` of type Id.

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace platform::runtime {

template <class Entry>
class HookList {
  public:
    using Id = std::uint32_t;

    Id add(Entry entry) {
        Id id = ++nextId_;
        if (id == 0) id = ++nextId_;
        entry.id = id;
        entries_.push_back(std::move(entry));
        return id;
    }
    void remove(Id id) {
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }
    const Entry* find(Id id) const {
        for (const Entry& e : entries_)
            if (e.id == id) return &e;
        return nullptr;
    }
    const std::vector<Entry>& entries() const { return entries_; }

  private:
    std::vector<Entry> entries_;
    Id nextId_ = 0;
};

}  // namespace platform::runtime
