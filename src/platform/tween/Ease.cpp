/*
 * Computes the easing curves as stateless functions of progress and finds them by name. Most
 * families are built from one "in" or "out" shape: the opposite form is 1 - f(1 - t), and an
 * in-out form runs one half-size copy up to t = 0.5 and the other after it. Guards at the ends
 * return exact 0 or 1 where the formula would only come close.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace platform::tween {

namespace {

constexpr double kBack = 1.70158;
constexpr double kBackInOut = kBack * 1.525;
constexpr double kPi = std::numbers::pi;

double powIn(double t, int n) {
    double r = 1;
    for (int i = 0; i < n; ++i)
        r *= t;
    return r;
}
// The in form turned about the centre: t = 0.5 with n = 3 gives 1 - 0.125 = 0.875.
double powOut(double t, int n) {
    return 1 - powIn(1 - t, n);
}
// Both halves meet at 0.5. With n = 2, t = 0.25 gives 0.5 * 0.5 / 2 = 0.125, and t = 0.75 gives 1
// - 0.125 = 0.875.
double powInOut(double t, int n) {
    return t < 0.5 ? powIn(2 * t, n) / 2 : 1 - powIn(2 - 2 * t, n) / 2;
}

double elastic(double t, double period) {
    // Out form; the in form mirrors it.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // A quarter period of shift puts the sine at -1 when t = 0, so the curve leaves from -1 + 1 =
    // 0 without a jump.
    const double s = period / 4;
    return std::pow(2, -10 * t) * std::sin((t - s) * (2 * kPi) / period) + 1;
}

}  // namespace

double Ease::linear(double t) {
    return t;
}
double Ease::quadIn(double t) {
    return powIn(t, 2);
}
// Equal to 1 - (1 - t)^2 multiplied out: t = 0.5 gives 0.75.
double Ease::quadOut(double t) {
    return t * (2 - t);
}
double Ease::quadInOut(double t) {
    return powInOut(t, 2);
}
double Ease::cubicIn(double t) {
    return powIn(t, 3);
}
double Ease::cubicOut(double t) {
    return powOut(t, 3);
}
double Ease::cubicInOut(double t) {
    return powInOut(t, 3);
}
double Ease::quartIn(double t) {
    return powIn(t, 4);
}
double Ease::quartOut(double t) {
    return powOut(t, 4);
}
double Ease::quartInOut(double t) {
    return powInOut(t, 4);
}
double Ease::quintIn(double t) {
    return powIn(t, 5);
}
double Ease::quintOut(double t) {
    return powOut(t, 5);
}
double Ease::quintInOut(double t) {
    return powInOut(t, 5);
}
// The cosine of a rounded pi / 2 is not exactly 0, so the end is returned outright.
double Ease::sineIn(double t) {
    return t >= 1 ? 1 : 1 - std::cos(t * kPi / 2);
}
double Ease::sineOut(double t) {
    return t >= 1 ? 1 : std::sin(t * kPi / 2);
}
double Ease::sineInOut(double t) {
    return t >= 1 ? 1 : -(std::cos(kPi * t) - 1) / 2;
}
// At t = 0 the power is still 2^-10, about 0.001, hence the guard.
double Ease::expoIn(double t) {
    return t <= 0 ? 0 : std::pow(2, 10 * (t - 1));
}
double Ease::expoOut(double t) {
    return t >= 1 ? 1 : 1 - std::pow(2, -10 * t);
}
double Ease::expoInOut(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
}
// The max keeps the root's argument from going below zero, which would give NaN, when t lies
// slightly outside the range.
double Ease::circIn(double t) {
    return 1 - std::sqrt(std::max(0.0, 1 - t * t));
}
double Ease::circOut(double t) {
    return std::sqrt(std::max(0.0, 1 - (t - 1) * (t - 1)));
}
double Ease::circInOut(double t) {
    return t < 0.5 ? circIn(2 * t) / 2 : (circOut(2 * t - 1) + 1) / 2;
}
// Dips below zero before rising: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088.
double Ease::backIn(double t) {
    return t * t * ((kBack + 1) * t - kBack);
}
double Ease::backOut(double t) {
    const double u = t - 1;
    return 1 + u * u * ((kBack + 1) * u + kBack);
}
double Ease::backInOut(double t) {
    const double p = 2 * t;
    if (p < 1) return p * p * ((kBackInOut + 1) * p - kBackInOut) / 2;
    const double m = p - 2;
    return (m * m * ((kBackInOut + 1) * m + kBackInOut) + 2) / 2;
}
double Ease::elasticIn(double t) {
    return 1 - elastic(1 - t, 0.3);
}
double Ease::elasticOut(double t) {
    return elastic(t, 0.3);
}
double Ease::elasticInOut(double t) {
    return t < 0.5 ? (1 - elastic(1 - 2 * t, 0.45)) / 2 : (elastic(2 * t - 1, 0.45) + 1) / 2;
}
// Four parabolas of the same steepness, each shifted in time and raised so that neighbours meet at
// 1. As n = d * d, the first reaches 1 at t = 1 / d. For t = 0.5 the second applies: t becomes
// about -0.0455, and the result is 0.015625 + 0.75 = 0.765625.
double Ease::bounceOut(double t) {
    constexpr double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}
double Ease::bounceIn(double t) {
    return 1 - bounceOut(1 - t);
}
double Ease::bounceInOut(double t) {
    return t < 0.5 ? (1 - bounceOut(1 - 2 * t)) / 2 : (1 + bounceOut(2 * t - 1)) / 2;
}
double Ease::step(double t) {
    return t >= 1 ? 1 : 0;
}

// A linear search with exact, case-sensitive names. The "strong" names share the quint functions,
// so comparing the returned pointers cannot tell them apart. Callers must handle nullptr before
// calling the result.
EaseFunction Ease::byName(std::string_view name) {
    static const std::pair<std::string_view, EaseFunction> table[] = {
        {"linear", &linear},           {"step", &step},
        {"quadIn", &quadIn},           {"quadOut", &quadOut},
        {"quadInOut", &quadInOut},     {"cubicIn", &cubicIn},
        {"cubicOut", &cubicOut},       {"cubicInOut", &cubicInOut},
        {"quartIn", &quartIn},         {"quartOut", &quartOut},
        {"quartInOut", &quartInOut},   {"quintIn", &quintIn},
        {"quintOut", &quintOut},       {"quintInOut", &quintInOut},
        {"strongIn", &quintIn},        {"strongOut", &quintOut},
        {"strongInOut", &quintInOut},  {"sineIn", &sineIn},
        {"sineOut", &sineOut},         {"sineInOut", &sineInOut},
        {"expoIn", &expoIn},           {"expoOut", &expoOut},
        {"expoInOut", &expoInOut},     {"circIn", &circIn},
        {"circOut", &circOut},         {"circInOut", &circInOut},
        {"backIn", &backIn},           {"backOut", &backOut},
        {"backInOut", &backInOut},     {"elasticIn", &elasticIn},
        {"elasticOut", &elasticOut},   {"elasticInOut", &elasticInOut},
        {"bounceIn", &bounceIn},       {"bounceOut", &bounceOut},
        {"bounceInOut", &bounceInOut},
    };
    for (const auto& [n, f] : table)
        if (n == name) return f;
    return nullptr;
}

}  // namespace platform::tween
