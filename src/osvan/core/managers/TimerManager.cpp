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
    enqueue(k, jobs_.emplace(k, std::move(job)).first->second);
    return k;
}

namespace {
constexpr auto laterFirst = [](const auto& a, const auto& b) { return a.exeTime > b.exeTime; };
}  // namespace

void TimerManager::enqueue(const Key& key, const Job& job) {
    // Jobs cleared before they were due leave their queued times behind: rebuilt from the jobs
    // once those are most of the queues.
    if (timeQueue_.size() + frameQueue_.size() > 2 * jobs_.size() + 64) {
        timeQueue_.clear();
        frameQueue_.clear();
        for (const auto& [k, j] : jobs_)
            (j.userFrame ? frameQueue_ : timeQueue_).push_back({j.exeTime, j.serial, k});
        std::make_heap(timeQueue_.begin(), timeQueue_.end(), laterFirst);
        std::make_heap(frameQueue_.begin(), frameQueue_.end(), laterFirst);
        return;
    }
    auto& queue = job.userFrame ? frameQueue_ : timeQueue_;
    queue.push_back({job.exeTime, job.serial, key});
    std::push_heap(queue.begin(), queue.end(), laterFirst);
}

void TimerManager::takeDue(std::vector<Queued>& queue, std::int64_t t) {
    while (!queue.empty() && queue.front().exeTime <= t) {
        std::pop_heap(queue.begin(), queue.end(), laterFirst);
        const Queued q = queue.back();
        queue.pop_back();
        auto it = jobs_.find(q.key);
        if (it == jobs_.end() || it->second.serial != q.serial || it->second.exeTime != q.exeTime) continue;
        due_.push_back({it->second.userFrame ? now_ : q.exeTime, q.serial, q.key});
    }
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
    takeDue(timeQueue_, now_);
    takeDue(frameQueue_, frame_);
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
        while (true) {
            auto cur = jobs_.find(k);
            if (cur == jobs_.end() || cur->second.serial != serial || !cur->second.repeat) break;
            if (t < cur->second.exeTime) {
                enqueue(k, cur->second);
                break;
            }
            cur->second.exeTime += cur->second.delay;
            // Held here while it runs, so that a job replacing or clearing itself does not destroy
            // the callback under it; moved rather than copied, as a copy is a heap block per run.
            Fn fn = std::move(cur->second.fn);
            runJob(fn);
            cur = jobs_.find(k);
            if (cur != jobs_.end() && cur->second.serial == serial) cur->second.fn = std::move(fn);
        }
    }
    due_ = std::move(due);
}

}  // namespace osvan::core::managers
