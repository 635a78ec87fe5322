/*
 * Keeps every tween in one list, which advance() walks in order of adding, and indexes them by
 * target for kills and queries; swinging loops live apart in TweenLoops. A step moves the tweens,
 * then the loops, and only then drops inactive tweens from the list. Killed ones stay in it until
 * then, so counting asks isActive().
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <exception>
#include <iostream>

namespace platform::tween {

TweenManager::TweenManager(Clock clock) : clock_(std::move(clock)) {
    if (clock_) now_ = clock_();
}

double TweenManager::now() const {
    return clock_ ? clock_() : now_;
}

std::shared_ptr<Tween> TweenManager::add(std::shared_ptr<Tween> t) {
    tweens_.push_back(t);
    byTarget_[t->target()].push_back(t);
    targets_.add(t->target());
    return t;
}

std::shared_ptr<Tween> TweenManager::to(const void* target, double seconds, TweenVars vars) {
    return add(std::make_shared<Tween>(target, now(), seconds, std::move(vars), false));
}

std::shared_ptr<Tween> TweenManager::from(const void* target, double seconds, TweenVars vars) {
    return add(std::make_shared<Tween>(target, now(), seconds, std::move(vars), true));
}

std::shared_ptr<Tween> TweenManager::throwProperty(const void* target, TweenProperty property,
                                                   const InertiaThrow::Params& params,
                                                   std::function<void()> onComplete) {
    // Read before the property is moved into vars; the plan is made from this value.
    const double start = property.current();
    const InertiaThrow::Plan plan = InertiaThrow::plan(start, params);
    TweenVars vars;
    property.value = plan.end;
    vars.properties.push_back(std::move(property));
    vars.ease = params.ease ? params.ease : &Ease::quintOut;
    vars.onComplete = std::move(onComplete);
    return to(target, plan.duration, std::move(vars));
}

void TweenManager::loop(const void* target, LoopProperty property, LoopVars vars) {
    loops_.start(target, std::move(property), std::move(vars), now(), step_);
}

void TweenManager::killTweensOf(const void* target, std::string_view property) {
    // Loops go first: the sieve below knows only the targets of tweens, so its early return would
    // leave a target's loops running.
    loops_.kill(target, property);
    if (!targets_.mayHold(target)) return;
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return;
    // Killing runs no callback, so the list stays as it is during the walk. The dead leave the
    // target's list now, not at the next frame: a target killed and tweened again many times in one
    // frame would otherwise walk all its dead ones each time.
    for (const auto& t : it->second) {
        if (property.empty())
            t->kill();
        else
            t->killProperty(property);
    }
    // A tween that lost one property may still move others, so only inactive ones leave; tweens_
    // holds those until the next advance().
    std::erase_if(it->second, [](const auto& t) { return !t->isActive(); });
    if (it->second.empty()) byTarget_.erase(it);
}

void TweenManager::killAll() {
    // Nothing is erased here, since a callback may call this while advance() walks the list by
    // index.
    for (auto& t : tweens_)
        t->kill();
    loops_.killAll();
}

bool TweenManager::isTweening(const void* target) const {
    if (loops_.isLooping(target)) return true;
    if (!targets_.mayHold(target)) return false;
    auto it = byTarget_.find(target);
    return it != byTarget_.end() &&
           std::any_of(it->second.begin(), it->second.end(), [](const auto& t) { return t->isActive(); });
}

std::size_t TweenManager::activeCount() const {
    return loops_.activeCount() +
           static_cast<std::size_t>(
               std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->isActive(); }));
}

void TweenManager::tick() {
    advance(now());
}

void TweenManager::report(const char* what) const {
    if (onError_)
        onError_(what);
    else
        std::cerr << "tween callback failed: " << what << '\n';
}

void TweenManager::advance(double nowMs) {
    // Set before the pass, so that without a clock a tween started by a callback starts at this
    // step's time.
    if (!clock_) now_ = nowMs;
    // Raised before any callback runs: a loop started by a tween's callback in step 5 is born in
    // step 5, is skipped by loops_.advance() below, and first moves in step 6.
    ++step_;
    // By index: callbacks may append; nothing is erased until the pass is over.
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A copy, as a callback that adds a tween may reallocate the list and leave a reference
        // dangling.
        std::shared_ptr<Tween> t = tweens_[i];
        try {
            t->advance(nowMs);
        } catch (const std::exception& e) {
            t->kill();
            report(e.what());
        }
    }
    loops_.advance(
        nowMs, step_, [this] { return now(); }, [this](const char* what) { report(what); });
    std::erase_if(tweens_, [this](const auto& t) {
        if (t->isActive()) return false;
        // This may find nothing, or only newer tweens: killTweensOf() has already taken its dead
        // out of the index.
        auto it = byTarget_.find(t->target());
        if (it != byTarget_.end()) {
            std::erase(it->second, t);
            if (it->second.empty()) byTarget_.erase(it);
        }
        return true;
    });
    if (byTarget_.empty()) targets_.reset();
}

}  // namespace platform::tween
