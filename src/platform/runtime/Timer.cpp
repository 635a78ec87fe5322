/*
 * Turns a Scheduler interval into counted events. start() registers fire() as the interval's
 * callback, and a nonzero task_ marks the timer as running; fire() raises the count and, on the
 * last repeat, stops the interval before sending anything. The weak lifetime token guards the
 * scheduler calls, as the raw pointer alone cannot tell that the scheduler is gone.
 */
#include "platform/runtime/Timer.h"

#include <cmath>
#include <stdexcept>

#include "platform/events/TimerEvent.h"

namespace platform::runtime {

Timer::Timer(double delayMs, int repeatCount, Scheduler* scheduler)
    : delay_(std::isfinite(delayMs) && delayMs > 0 ? delayMs : 1),
      repeat_(repeatCount < 0 ? 0 : repeatCount),
      scheduler_(scheduler ? scheduler : Scheduler::current()) {
    if (scheduler_) schedulerAlive_ = scheduler_->lifetime();
}

Timer::~Timer() {
    stop();
}

void Timer::start() {
    if (task_ || !scheduler_ || schedulerAlive_.expired()) return;
    // A timer that used up its repeats stays stopped until reset() or a changed repeat count
    // leaves some over.
    if (repeat_ > 0 && count_ >= repeat_) return;
    task_ = scheduler_->setInterval([this] { fire(); }, static_cast<std::int64_t>(delay_));
}

void Timer::stop() {
    // The application (and its scheduler) may be gone before the timer.
    if (task_ && scheduler_ && !schedulerAlive_.expired()) scheduler_->clear(task_);
    task_ = 0;
}

void Timer::reset() {
    stop();
    count_ = 0;
}

void Timer::setDelay(double ms) {
    if (!std::isfinite(ms) || ms <= 0) return;
    delay_ = ms;
    if (task_) {
        stop();
        start();
    }
}

void Timer::setRepeatCount(int n) {
    repeat_ = n < 0 ? 0 : n;
    if (repeat_ > 0 && count_ >= repeat_) stop();
}

void Timer::fire() {
    // Keeps a timer owned by a shared_ptr alive if a listener drops the last reference during
    // dispatch.
    auto keep = weak_from_this().lock();
    ++count_;
    bool done = repeat_ > 0 && count_ >= repeat_;
    if (done) stop();
    events::TimerEvent tick(events::TimerEvent::TIMER);
    dispatchEvent(tick);
    if (done) {
        events::TimerEvent complete(events::TimerEvent::TIMER_COMPLETE);
        dispatchEvent(complete);
    }
}

}  // namespace platform::runtime
