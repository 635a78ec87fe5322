/*
 * Runs one tween as a function of absolute time. Each advance() works out the cycle and the
 * progress within it from the start time, eases that progress and writes every channel, so late or
 * uneven frames add up no error. Callbacks run in the middle of a step and may kill the tween,
 * which is why alive_ is tested again after them.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform::tween {

namespace {

// Colours blend byte by byte over the low 24 bits; higher bits are dropped. Halfway from 0xff0000
// to 0x0000ff, red and blue both round from 127.5 to 128, giving 0x800080. The clamp stops an
// overshooting ease from spilling into the next channel.
double blend(double a, double b, double e, bool colour) {
    if (!colour) return a + (b - a) * e;
    const auto ia = static_cast<std::uint32_t>(a), ib = static_cast<std::uint32_t>(b);
    std::uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const double ca = (ia >> shift) & 0xff, cb = (ib >> shift) & 0xff;
        const double c = std::clamp(std::round(ca + (cb - ca) * e), 0.0, 255.0);
        out |= static_cast<std::uint32_t>(c) << shift;
    }
    return out;
}

double finiteOr(double v, double fallback) {
    return std::isfinite(v) ? v : fallback;
}

}  // namespace

Tween::Tween(const void* target, double startMs, double durationSec, TweenVars vars, bool from)
    : target_(target),
      startMs_(startMs),
      durationMs_(std::max(0.0, finiteOr(durationSec, 0)) * 1000),
      vars_(std::move(vars)),
      from_(from) {
    vars_.delay = std::max(0.0, finiteOr(vars_.delay, 0));
    vars_.repeatDelay = std::max(0.0, finiteOr(vars_.repeatDelay, 0));
    if (!vars_.ease) vars_.ease = Ease::kDefault;
    channels_.reserve(vars_.properties.size());
    for (auto& p : vars_.properties)
        channels_.push_back({std::move(p), 0, 0});
    vars_.properties.clear();
    // A from-tween shows its start values at once, before any delay.
    if (from_) {
        for (auto& c : channels_) {
            // The current value must be read before the start value overwrites it.
            c.end = c.property.current();
            c.start = c.property.value;
            c.property.assign(c.start);
        }
    }
}

bool Tween::hasProperty(std::string_view name) const {
    return std::any_of(channels_.begin(), channels_.end(),
                       [&](const Channel& c) { return c.property.name == name; });
}

void Tween::killProperty(std::string_view name) {
    std::erase_if(channels_, [&](const Channel& c) { return c.property.name == name; });
    if (channels_.empty()) alive_ = false;
}

double Tween::totalMs() const {
    if (vars_.repeat < 0) return std::numeric_limits<double>::infinity();
    const double cycles = static_cast<double>(vars_.repeat) + 1;
    // Pauses fall only between cycles: delay 1, duration 2, repeat 2 and repeatDelay 0.5 give 1000
    // + 6000 + 1000 = 8000.
    return vars_.delay * 1000 + durationMs_ * cycles + vars_.repeatDelay * 1000 * (cycles - 1);
}

void Tween::begin() {
    started_ = true;
    if (!from_) {
        // Read only once the delay has passed, so changes made to the object meanwhile are
        // respected.
        for (auto& c : channels_) {
            c.start = c.property.current();
            c.end = c.property.value;
        }
    }
    if (vars_.onStart) vars_.onStart();
}

void Tween::apply(double eased) {
    for (auto& c : channels_)
        c.property.assign(blend(c.start, c.end, eased, c.property.colour));
}

bool Tween::advance(double nowMs) {
    if (!alive_) return false;
    const double local = nowMs - startMs_ - vars_.delay * 1000;
    if (local < 0) return true;
    if (!started_) {
        begin();
        if (!alive_) return false;
    }
    const double period = durationMs_ + vars_.repeatDelay * 1000;
    const double total = totalMs() - vars_.delay * 1000;
    const bool finished = local >= total;

    std::int64_t cycle = 0;
    double progress = 1;
    if (finished) {
        cycle = vars_.repeat;
    } else if (period > 0) {
        cycle = static_cast<std::int64_t>(local / period);
        const double inCycle = local - static_cast<double>(cycle) * period;
        // The cap holds the end value through the repeat delay: with duration 1000 and period
        // 1500, local 2700 is 1200 into cycle 1, so progress is 1.
        progress = durationMs_ > 0 ? std::min(1.0, inCycle / durationMs_) : 1;
    }
    // Odd cycles run back, so a yoyo with repeat 1 finishes at its start value.
    const bool backwards = vars_.yoyo && (cycle % 2 == 1);
    // End values are exact: the last step writes start or end, not an eased approximation.
    double eased;
    if (progress >= 1)
        eased = backwards ? 0 : 1;
    else
        eased = vars_.ease(backwards ? 1 - progress : progress);
    apply(eased);
    if (vars_.onUpdate) vars_.onUpdate();
    if (!alive_) return false;
    // A long frame that skips several cycles reports a single repeat.
    if (cycle != cycle_) {
        cycle_ = cycle;
        if (vars_.onRepeat && !finished) vars_.onRepeat();
        if (!alive_) return false;
    }
    if (finished) {
        // Cleared first, so the completion callback already sees the tween as inactive.
        alive_ = false;
        if (vars_.onComplete) vars_.onComplete();
        return false;
    }
    return true;
}

}  // namespace platform::tween
