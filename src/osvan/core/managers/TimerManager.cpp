#include "osvan/core/managers/TimerManager.h"

#include <chrono>
#include <vector>

namespace osvan::core::managers {

namespace {

std::int64_t steadyMs() {
    using namespace std::chrono;
    static const auto start = steady_clock::now();
    return duration_cast<milliseconds>(steady_clock::now() - start).count();
}

}  // namespace

TimerManager::TimerManager(std::function<std::int64_t()> clock) {
    setClock(std::move(clock));
}

void TimerManager::setClock(std::function<std::int64_t()> clock) {
    clock_ = clock ? std::move(clock) : std::function<std::int64_t()>(steadyMs);
    now_ = clock_();
}

int TimerManager::add(std::int32_t delay, const Key& key, Fn fn, bool repeat, bool frames) {
    jobs_.erase(key);
    if (delay < 1) {
        if (fn) fn();
        return -1;
    }
    Job j;
    j.delay = delay;
    j.repeat = repeat;
    j.userFrame = frames;
    j.exeTime = delay + (frames ? frame_ : now_);
    j.serial = ++serial_;
    j.fn = std::move(fn);
    jobs_[key] = std::move(j);
    return 0;
}

void TimerManager::clearTimer(const Key& key) {
    jobs_.erase(key);
}

void TimerManager::tick() {
    ++frame_;
    now_ = clock_();
    // Jobs may clear or re-arm any job while they run: walk a snapshot and check each key again.
    std::vector<std::pair<Key, std::uint64_t>> due;
    for (const auto& [k, j] : jobs_) {
        if ((j.userFrame ? frame_ : now_) >= j.exeTime) due.emplace_back(k, j.serial);
    }
    for (const auto& [k, serial] : due) {
        auto it = jobs_.find(k);
        if (it == jobs_.end() || it->second.serial != serial) continue;
        const std::int64_t t = it->second.userFrame ? frame_ : now_;
        if (!it->second.repeat) {
            Fn fn = std::move(it->second.fn);
            jobs_.erase(it);
            if (fn) fn();
            continue;
        }
        Fn fn = it->second.fn;
        while (true) {
            it = jobs_.find(k);
            if (it == jobs_.end() || it->second.serial != serial || !it->second.repeat) break;
            if (t < it->second.exeTime) break;
            it->second.exeTime += it->second.delay;
            if (fn) fn();
        }
    }
}

}  // namespace osvan::core::managers
