#pragma once
// A platform timer: sends "timer" every delay milliseconds, repeatCount times (0: forever), then
// "timerComplete". Runs on the frame tick through a Scheduler.

#include <cstdint>

#include "platform/events/EventDispatcher.h"
#include "platform/runtime/Scheduler.h"

namespace platform::runtime {

class Timer : public events::EventDispatcher {
  public:
    // Without a scheduler the running application's is used.
    explicit Timer(double delayMs, int repeatCount = 0, Scheduler* scheduler = nullptr);
    ~Timer() override;

    void start();
    void stop();
    // Stops and sets the count back to 0.
    void reset();
    bool running() const { return task_ != 0; }
    int currentCount() const { return count_; }
    double delay() const { return delay_; }
    // Changing the delay of a running timer restarts its interval.
    void setDelay(double ms);
    int repeatCount() const { return repeat_; }
    void setRepeatCount(int n);

  private:
    void fire();

    double delay_;
    int repeat_;
    int count_ = 0;
    Scheduler* scheduler_;
    std::weak_ptr<void> schedulerAlive_;
    Scheduler::Id task_ = 0;
};

}  // namespace platform::runtime
