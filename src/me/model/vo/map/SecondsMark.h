#pragma once
// Whole seconds of server time passed since a mark. A one-second loop takes them at each tick, so
// after a pause (the timer catching up, or the device asleep while the frame clock stood) one
// tick applies every second missed, and the replays that follow find none.

#include <algorithm>
#include <cmath>

namespace me::model::vo::map {

class SecondsMark {
  public:
    void set(double now) { at_ = now; }
    // The whole seconds since the mark; the mark moves on by as many.
    int take(double now) {
        const double d = std::floor(now - at_ + 1e-6);
        if (!(d > 0)) return 0;
        const double n = std::min(d, 1e9);
        at_ += n;
        return static_cast<int>(n);
    }

  private:
    double at_ = 0;
};

}  // namespace me::model::vo::map
