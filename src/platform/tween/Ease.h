#pragma once
// Easing curves: progress t in [0, 1] to eased progress (0 at 0, 1 at 1; back and elastic overshoot).

#include <string_view>

namespace platform::tween {

using EaseFunction = double (*)(double);

class Ease {
  public:
    static double linear(double t);
    static double quadIn(double t);
    static double quadOut(double t);
    static double quadInOut(double t);
    static double cubicIn(double t);
    static double cubicOut(double t);
    static double cubicInOut(double t);
    static double quartIn(double t);
    static double quartOut(double t);
    static double quartInOut(double t);
    // The "strong" family: fifth power.
    static double quintIn(double t);
    static double quintOut(double t);
    static double quintInOut(double t);
    static double sineIn(double t);
    static double sineOut(double t);
    static double sineInOut(double t);
    static double expoIn(double t);
    static double expoOut(double t);
    static double expoInOut(double t);
    static double circIn(double t);
    static double circOut(double t);
    static double circInOut(double t);
    // Overshoot s = 1.70158; in-out uses s * 1.525.
    static double backIn(double t);
    static double backOut(double t);
    static double backInOut(double t);
    // Amplitude 1, period 0.3 (0.45 for in-out).
    static double elasticIn(double t);
    static double elasticOut(double t);
    static double elasticInOut(double t);
    static double bounceIn(double t);
    static double bounceOut(double t);
    static double bounceInOut(double t);
    // Holds the start until the very end (keyframes that switch instead of blending).
    static double step(double t);

    // What a tween uses when it is given no ease.
    static constexpr EaseFunction kDefault = &quadOut;

    // "quadOut", "backInOut", "strongOut" (= quintOut), "linear", "step", ...; nullptr when unknown.
    static EaseFunction byName(std::string_view name);
};

}  // namespace platform::tween
