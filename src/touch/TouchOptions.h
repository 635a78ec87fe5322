#pragma once
// Settings of the touch library: the limit on simultaneous points.

namespace touch {

class TouchOptions {
  public:
    static constexpr int TOUCH_COUNT_UPPERLIMIT = 10;
    static constexpr const char* VERSION = "2.0.2.2011_2_14_beta";

    static int maxTouchCount() { return maxTouchCount_; }
    // A count above the upper limit throws std::out_of_range and keeps the limit.
    static void setMaxTouchCount(int count);

  private:
    static inline int maxTouchCount_ = 10;
};

}  // namespace touch
