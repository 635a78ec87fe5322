#include "osvan/core/managers/TimerManager.h"

#include <algorithm>

#include "osvan/core/utils/ValueConvert.h"
#include "platform/runtime/RunCaught.h"

namespace osvan::core::managers {

namespace {
// Addresses that no object shares: owners of the integer keys and of the "ran at once" result.
const char kIntegerKeys = 0;
const char kRanAtOnce = 0;
}  // namespace

TimerManager::TimerManager(std::function<std::int64_t()> clock) : clock_(std::move(clock)) {
    now_ = clock_ ? clock_() : 0;
}

void TimerManager::setClock(std::function<std::int64_t()> clock) {
    clock_ = std::move(clock);
    now_ = clock_ ? clock_() : 0;
}

TimerManager::Key TimerManager::integerKey(std::uint32_t n) {
    return Key::tagged(&kIntegerKeys, n);
}

TimerManager::Key TimerManager::ranAtOnce() {
    return Key::tagged(&kRanAtOnce, 0);
}

TimerManager::Key TimerManager::add(double delay, const Key& key, Fn fn, bool repeat, bool frames,
                                    bool cover) {
    Key k = key;
    if (cover) {
        clearTimer(key);
    } else {
        k = integerKey(keyCounter_++);
    }
    const std::int32_t d = utils::ValueConvert::toInt32(delay);
    if (d < 1) {
        if (fn) fn();
        return ranAtOnce();
    }
    Job job;
    job.delay = d;
    job.repeat = repeat;
    job.userFrame = frames;
    job.exeTime = d + (frames ? frame_ : now_);
    job.serial = ++serial_;
    job.owner = key.owner;
    job.fn = std::move(fn);
    if (auto old = jobs_.find(k); old != jobs_.end()) erase(old);
    owners_.add(job.owner, k);
    jobs_.emplace(k, std::move(job));
    return k;
}

void TimerManager::erase(Jobs::iterator it) {
    owners_.remove(it->second.owner, it->first);
    jobs_.erase(it);
}

void TimerManager::clearTimer(const Key& key) {
    if (auto it = jobs_.find(key); it != jobs_.end()) erase(it);
}

void TimerManager::clearOwner(const void* owner) {
    if (!owner) return;
    for (const Key& k : owners_.take(owner))
        jobs_.erase(k);
}

void TimerManager::runJob(const Fn& fn) {
    if (fn) platform::runtime::runCaught(fn, "timer job", onJobError);
}

void TimerManager::tick() {
    ++frame_;
    if (clock_) now_ = clock_();
    // Keys are taken first: jobs may register and clear jobs while they run. The order is fixed
    // here rather than left to the hash map.
    due_.clear();
    for (const auto& [k, job] : jobs_) {
        const std::int64_t t = job.userFrame ? frame_ : now_;
        if (t >= job.exeTime) due_.push_back({job.userFrame ? now_ : job.exeTime, job.serial, k});
    }
    std::sort(due_.begin(), due_.end(),
              [](const Due& a, const Due& b) { return a.at != b.at ? a.at < b.at : a.serial < b.serial; });
    // Moved out so that nothing a job does can disturb the walk; given back for its capacity.
    std::vector<Due> due = std::move(due_);
    for (const Due& d : due) {
        const Key& k = d.key;
        auto it = jobs_.find(k);
        if (it == jobs_.end()) continue;
        Job& job = it->second;
        const std::int64_t t = job.userFrame ? frame_ : now_;
        if (t < job.exeTime) continue;
        const std::uint64_t serial = job.serial;
        if (serial != d.serial) continue;  // replaced meanwhile: the new job is not due yet
        if (!job.repeat) {
            Fn fn = std::move(job.fn);
            erase(it);
            runJob(fn);
            continue;
        }
        // Catch up: one run for every whole period that has passed, staying on schedule.
        Job* cur = &job;
        while (t >= cur->exeTime) {
            cur->exeTime += cur->delay;
            // Held here while it runs, so that a job replacing or clearing itself does not destroy
            // the callback under it; moved rather than copied, as a copy is a heap block per run.
            Fn fn = std::move(cur->fn);
            runJob(fn);
            auto again = jobs_.find(k);
            if (again == jobs_.end() || again->second.serial != serial) break;
            cur = &again->second;
            cur->fn = std::move(fn);
        }
    }
    due_ = std::move(due);
}

}  // namespace osvan::core::managers
