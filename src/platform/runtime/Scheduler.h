#pragma once
// One-shot and repeating callbacks run on the frame tick, in due order. Nothing here blocks:
// callbacks that are due run when the application polls it, at most once per interval each.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace platform::runtime {

class Clock;

class Scheduler {
  public:
    using Callback = std::function<void()>;
    using Id = std::uint32_t;

    explicit Scheduler(const Clock& clock) : clock_(clock) {}

    // Ids are never 0. Delays below 1 ms count as 1 ms.
    Id setTimeout(Callback fn, std::int64_t delayMs);
    Id setInterval(Callback fn, std::int64_t intervalMs);
    void clear(Id id);
    bool pending(Id id) const { return tasks_.contains(id); }
    std::size_t size() const { return tasks_.size(); }

    // Runs what is due at the clock's time; callbacks may add and clear tasks. A callback that
    // throws is logged and the others still run.
    void run();
    const Clock& clock() const { return clock_; }

    // Expires with the scheduler, so that holders outliving it (timers) can tell.
    std::weak_ptr<void> lifetime() const { return alive_; }

    // The scheduler of the running application, used by timers made without one.
    static Scheduler* current();
    static void setCurrent(Scheduler* s);

  private:
    struct Task {
        Callback fn;
        std::int64_t due;
        std::int64_t interval;  // 0 for one-shot
        std::uint64_t order;
    };
    const Clock& clock_;
    std::shared_ptr<void> alive_ = std::make_shared<int>(0);
    std::map<Id, Task> tasks_;
    Id nextId_ = 0;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace platform::runtime
