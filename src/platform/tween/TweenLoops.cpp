#include "platform/tween/TweenLoops.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace platform::tween {

namespace {

// The loops' objects lie apart in memory (an island's icons, most of them off the screen), so each
// one's first reads are misses: its life's count (just before an object made by make_shared) and
// the object's first lines, which a setter reads. Asked for a few loops ahead, they arrive while
// the loops between move.
constexpr std::size_t kReadAhead = 16;
// A leg's end reads a chain: the loop's setup, then what its check reads (the check's own block,
// its owner's life and fields), listed in the setup. The setup is asked for kReadAhead loops
// ahead, the addresses it lists half as far ahead.
constexpr std::size_t kLegEndAhead = kReadAhead / 2;

void readAhead(const void* object) {
    const auto* p = static_cast<const char*>(object);
    __builtin_prefetch(p - 16);
    __builtin_prefetch(p + 48);
    __builtin_prefetch(p + 112);
}

double durationMs(double seconds) {
    return std::max(0.0, std::isfinite(seconds) ? seconds : 0) * 1000;
}

}  // namespace

double TweenLoops::legEnd(const Setup& s, int leg) const {
    return s.fromCycleStart ? s.base + s.values[leg] : s.values[leg];
}

void TweenLoops::start(const void* target, LoopProperty property, LoopVars vars, double nowMs,
                       std::uint64_t step) {
    if (!property.object || !property.get || !property.set || property.life.expired()) return;
    std::uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(running_.size());
        running_.emplace_back();
        setups_.emplace_back();
        // Room for every slot to be freed: a clearing that ends thousands of loops grows no list
        // (a growth there frees the old block amid the views' frees, and the heap re-sorts).
        free_.reserve(running_.capacity());
        dying_.reserve(running_.capacity());
    }
    Setup& s = setups_[slot];
    s.target = target;
    s.name = property.name;
    s.get = property.get;
    for (int leg = 0; leg < 2; ++leg) {
        s.values[leg] = vars.legs[leg].value;
        s.durationsMs[leg] = durationMs(vars.legs[leg].seconds);
    }
    s.fromCycleStart = vars.fromCycleStart;
    std::copy(std::begin(vars.legEndReads), std::end(vars.legEndReads), s.legEndReads);
    s.base = s.fromCycleStart ? property.get(property.object) : 0;
    s.keepGoing = std::move(vars.keepGoing);

    Running& r = running_[slot];
    r.object = property.object;
    r.life = std::move(property.life);
    r.set = property.set;
    r.ease = vars.ease ? vars.ease : Ease::kDefault;
    r.startMs = nowMs;
    r.durationMs = s.durationsMs[0];
    r.from = 0;
    r.to = legEnd(s, 0);
    r.born = step;
    r.leg = 0;
    r.begun = false;
    r.alive = true;
    slotsOf_.emplace(target, slot);
    targets_.add(target);
    ++live_;
}

void TweenLoops::kill(const void* target, std::string_view property) {
    if (!targets_.mayHold(target)) return;
    auto [it, last] = slotsOf_.equal_range(target);
    while (it != last) {
        const std::uint32_t slot = it->second;
        if (!property.empty() && setups_[slot].name != property) {
            ++it;
            continue;
        }
        it = slotsOf_.erase(it);
        retire(slot);
    }
    if (slotsOf_.empty()) targets_.reset();
}

void TweenLoops::killAll() {
    for (const auto& [target, slot] : slotsOf_)
        retire(slot);
    slotsOf_.clear();
    targets_.reset();
}

void TweenLoops::end(std::uint32_t slot) {
    auto [it, last] = slotsOf_.equal_range(setups_[slot].target);
    for (; it != last; ++it)
        if (it->second == slot) {
            slotsOf_.erase(it);
            break;
        }
    if (slotsOf_.empty()) targets_.reset();
    retire(slot);
}

void TweenLoops::retire(std::uint32_t slot) {
    running_[slot].alive = false;
    --live_;
    if (inPass_)
        dying_.push_back(slot);
    else
        free(slot);
}

void TweenLoops::free(std::uint32_t slot) {
    running_[slot].life.reset();
    setups_[slot].keepGoing = nullptr;
    free_.push_back(slot);
}

void TweenLoops::advance(double nowMs, std::uint64_t step, const Clock& now, const Failure& failure) {
    // Every loop stopped (a still island keeps their slots): nothing to move, none to free.
    if (live_ == 0) return;
    inPass_ = true;
    const std::size_t n = running_.size();
    // Whether the loop's leg ends at this step (as the pass below decides, begun or not).
    const auto endsLeg = [&](const Running& r) {
        return r.alive && r.born != step && nowMs - r.startMs >= r.durationMs;
    };
    // The loops ahead whose legs end, their setups asked for: at most the loops between the two
    // distances wait here, so a pass over stopped loops reads nothing more.
    std::size_t ends[kReadAhead];
    std::size_t endsFirst = 0, endsLast = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (i + kReadAhead < n)
            if (const Running& ahead = running_[i + kReadAhead]; ahead.alive) {
                readAhead(ahead.object);
                if (endsLeg(ahead)) {
                    const Setup& s = setups_[i + kReadAhead];
                    __builtin_prefetch(&s.legEndReads);
                    __builtin_prefetch(&s.keepGoing);
                    ends[endsLast++ % kReadAhead] = i + kReadAhead;
                }
            }
        for (; endsFirst != endsLast && ends[endsFirst % kReadAhead] <= i + kLegEndAhead; ++endsFirst)
            for (const void* p : setups_[ends[endsFirst % kReadAhead]].legEndReads)
                if (p) __builtin_prefetch(p);
        Running& r = running_[i];
        if (!r.alive || r.born == step) continue;
        const auto slot = static_cast<std::uint32_t>(i);
        if (r.life.expired()) {
            end(slot);
            continue;
        }
        // One cycle of a tween without delay, computed as Tween::advance computes it.
        const double local = nowMs - r.startMs;
        if (local < 0) continue;
        if (!r.begun) {
            r.begun = true;
            r.from = setups_[i].get(r.object);
        }
        const bool finished = local >= r.durationMs;
        const double progress = finished ? 1 : local / r.durationMs;
        const double eased = progress >= 1 ? 1 : r.ease(progress);
        r.set(r.object, r.from + (r.to - r.from) * eased);
        if (finished) legEnded(slot, now, failure);
    }
    inPass_ = false;
    for (const std::uint32_t slot : dying_)
        free(slot);
    dying_.clear();
}

void TweenLoops::legEnded(std::uint32_t slot, const Clock& now, const Failure& failure) {
    const int leg = running_[slot].leg;
    bool keep = true;
    if (setups_[slot].keepGoing) {
        try {
            keep = setups_[slot].keepGoing(leg);
        } catch (const std::exception& e) {
            keep = false;
            failure(e.what());
        }
    }
    // The check may have started loops (the arrays may have grown) or killed this one.
    Running& r = running_[slot];
    if (!r.alive) return;
    if (!keep || r.life.expired()) {
        end(slot);
        return;
    }
    Setup& s = setups_[slot];
    const int next = leg ^ 1;
    if (next == 0 && s.fromCycleStart) s.base = s.get(r.object);
    r.leg = static_cast<std::uint8_t>(next);
    r.begun = false;
    r.startMs = now();
    r.durationMs = s.durationsMs[next];
    r.to = legEnd(s, next);
}

}  // namespace platform::tween
