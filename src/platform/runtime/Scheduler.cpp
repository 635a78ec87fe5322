/*
 * Keeps callbacks keyed by id and runs the due ones when run() is polled. Adding a task stores an
 * absolute due time, read from the clock, and a rising order number that settles ties. run() first
 * collects the due ids, then looks each one up again before calling it, so callbacks may add,
 * clear or re-arm tasks during the pass.
 */
#include "platform/runtime/Scheduler.h"

#include <algorithm>
#include <vector>

#include "platform/runtime/Clock.h"
#include "platform/runtime/RunCaught.h"

namespace platform::runtime {

namespace {
Scheduler*& currentScheduler() {
    static Scheduler* s = nullptr;
    return s;
}
}  // namespace

Scheduler* Scheduler::current() {
    return currentScheduler();
}
void Scheduler::setCurrent(Scheduler* s) {
    currentScheduler() = s;
}

Scheduler::Id Scheduler::setTimeout(Callback fn, std::int64_t delayMs) {
    Id id = ++nextId_;
    // The counter wraps after 2^32 ids, and 0 must stay free because Timer reads a zero id as not
    // running.
    if (id == 0) id = ++nextId_;
    tasks_[id] = {std::move(fn), clock_.now() + std::max<std::int64_t>(delayMs, 1), 0, nextOrder_++};
    return id;
}

Scheduler::Id Scheduler::setInterval(Callback fn, std::int64_t intervalMs) {
    Id id = ++nextId_;
    if (id == 0) id = ++nextId_;
    std::int64_t iv = std::max<std::int64_t>(intervalMs, 1);
    tasks_[id] = {std::move(fn), clock_.now() + iv, iv, nextOrder_++};
    return id;
}

void Scheduler::clear(Id id) {
    tasks_.erase(id);
}

void Scheduler::run() {
    std::int64_t now = clock_.now();
    struct Due {
        std::int64_t due;
        std::uint64_t order;
        Id id;
    };
    std::vector<Due> due;
    for (auto& [id, t] : tasks_)
        if (t.due <= now) due.push_back({t.due, t.order, id});
    std::sort(due.begin(), due.end(),
              [](const Due& a, const Due& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    for (const Due& d : due) {
        auto it = tasks_.find(d.id);
        if (it == tasks_.end() || it->second.due > now) continue;  // cleared or re-armed meanwhile
        // Copied, since the callback may clear its own task and so destroy the stored function
        // while it runs.
        Callback fn = it->second.fn;
        // Re-armed or erased before the call, so a clear() made by the callback is final. An
        // interval of 10 due at 100 but polled at 135 is next due at max(110, 136) = 136.
        if (it->second.interval > 0) {
            // A late interval fires once and continues from now, instead of catching up in a burst.
            it->second.due = std::max(it->second.due + it->second.interval, now + 1);
        } else {
            tasks_.erase(it);
        }
        runCaught(fn, "timer callback");
    }
}

}  // namespace platform::runtime
