#include "osvan/core/managers/TimerManager.h"

#include <algorithm>

#include "osvan/core/managers/TimerSchedule.h"
#include "osvan/core/utils/ValueConvert.h"
#include "platform/runtime/RunCaught.h"

namespace osvan::core::managers {

namespace {
// Addresses that no object shares: owners of the integer keys and of the "ran at once" result.
const char kIntegerKeys = 0;
const char kRanAtOnce = 0;

// Every job has one entry in due_ (its due time, serial and key), so that a tick reads a list of
// times instead of every job; an entry of a frame job has this bit set in its serial.
constexpr std::uint64_t kFrameBit = std::uint64_t(1) << 63;
// A serial no job has: the entry of a job gone, taken off at the end of the tick.
constexpr std::uint64_t kDropped = 0;

bool scheduleKept = true;
// Ticks under way on this thread: a tick run from inside a job leaves the list's order and length
// to the outer one, whose indices into it must hold.
thread_local int ticksUnderWay = 0;

template <class Entry>
bool isFrameEntry(const Entry& e) {
    return (e.serial & kFrameBit) != 0;
}
template <class Entry>
std::uint64_t jobSerial(const Entry& e) {
    return e.serial & ~kFrameBit;
}
template <class Job>
std::uint64_t entrySerial(const Job& job) {
    return job.serial | (job.userFrame ? kFrameBit : 0);
}
}  // namespace

void setScheduleKept(bool on) {
    scheduleKept = on;
}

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
    if (scheduleKept) due_.push_back({job.exeTime, entrySerial(job), k});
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

namespace {
// Runs a job that is due at `t`: a one-shot once, a loop once for every whole period that has
// passed, staying on schedule. Returns the job still under its key afterwards, or null when it is
// gone (a one-shot, or cleared or replaced by a run).
template <class Jobs, class Run, class Erase>
typename Jobs::mapped_type* runDue(Jobs& jobs, typename Jobs::iterator it, std::int64_t t, Run run,
                                   Erase erase) {
    auto& job = it->second;
    if (!job.repeat) {
        auto fn = std::move(job.fn);
        erase(it);
        run(fn);
        return nullptr;
    }
    const auto k = it->first;
    const std::uint64_t serial = job.serial;
    auto* cur = &job;
    while (t >= cur->exeTime) {
        cur->exeTime += cur->delay;
        // Held here while it runs, so that a job replacing or clearing itself does not destroy
        // the callback under it; moved rather than copied, as a copy is a heap block per run.
        auto fn = std::move(cur->fn);
        run(fn);
        auto again = jobs.find(k);
        if (again == jobs.end() || again->second.serial != serial) return nullptr;
        cur = &again->second;
        cur->fn = std::move(fn);
    }
    return cur;
}

// The former tick, kept for comparison: every job looked at each frame.
template <class Jobs, class Due, class Run, class Erase>
void walkJobs(Jobs& jobs, std::int64_t frame, std::int64_t now, std::vector<Due>& due, Run run, Erase erase) {
    due.clear();
    for (const auto& [k, job] : jobs) {
        const std::int64_t t = job.userFrame ? frame : now;
        if (t >= job.exeTime) due.push_back({job.userFrame ? now : job.exeTime, job.serial, k});
    }
    std::sort(due.begin(), due.end(),
              [](const Due& a, const Due& b) { return a.at != b.at ? a.at < b.at : a.serial < b.serial; });
    for (const Due& d : due) {
        const auto& k = d.key;
        auto it = jobs.find(k);
        if (it == jobs.end()) continue;
        auto& job = it->second;
        const std::int64_t t = job.userFrame ? frame : now;
        if (t < job.exeTime || job.serial != d.serial) continue;
        runDue(jobs, it, t, run, erase);
    }
}
}  // namespace

void TimerManager::tick() {
    ++frame_;
    if (clock_) now_ = clock_();
    if (!scheduleKept) {
        // Adds keep no entries meanwhile; the list is made again when the schedule is back.
        due_.clear();
        static thread_local std::vector<Due> spareWalk;
        std::vector<Due> walked = std::move(spareWalk);
        walkJobs(
            jobs_, frame_, now_, walked, [this](const Fn& fn) { runJob(fn); },
            [this](Jobs::iterator it) { erase(it); });
        spareWalk = std::move(walked);
        return;
    }
    // Entries of jobs cleared or replaced meanwhile are dropped once their time has come; a long
    // one-shot cleared early would linger, so the list is made again when most of it is stale (or
    // when jobs have none, after ticks that walked every job).
    const bool outermost = ticksUnderWay == 0;
    if (outermost && (due_.size() > 2 * jobs_.size() + 64 || due_.size() < jobs_.size())) {
        due_.clear();
        for (const auto& [k, job] : jobs_)
            due_.push_back({job.exeTime, entrySerial(job), k});
    }
    // Only the entries' times are read here: the jobs themselves lie scattered over the heap.
    static thread_local std::vector<std::uint32_t> spare;
    std::vector<std::uint32_t> picked = std::move(spare);
    picked.clear();
    for (std::size_t i = 0; i < due_.size(); ++i) {
        const Due& e = due_[i];
        if (e.serial == kDropped) continue;
        if ((isFrameEntry(e) ? frame_ : now_) >= e.at) picked.push_back(static_cast<std::uint32_t>(i));
    }
    // Frame jobs are due at the tick's time; the order is fixed here rather than left to the map.
    const auto dueAt = [this](const Due& e) { return isFrameEntry(e) ? now_ : e.at; };
    std::sort(picked.begin(), picked.end(), [&](std::uint32_t a, std::uint32_t b) {
        const Due &x = due_[a], &y = due_[b];
        const std::int64_t ax = dueAt(x), ay = dueAt(y);
        return ax != ay ? ax < ay : jobSerial(x) < jobSerial(y);
    });
    bool dropped = false;
    const auto drop = [&](std::uint32_t i) {
        due_[i].serial = kDropped;
        dropped = true;
    };
    // Jobs run below may add entries (due_ grows) but never take any away: indices hold.
    ++ticksUnderWay;
    for (const std::uint32_t i : picked) {
        const Key k = due_[i].key;
        const std::uint64_t serial = jobSerial(due_[i]);
        auto it = jobs_.find(k);
        // Cleared, or replaced by a job with an entry of its own.
        if (it == jobs_.end() || it->second.serial != serial) {
            drop(i);
            continue;
        }
        Job& job = it->second;
        const std::int64_t t = job.userFrame ? frame_ : now_;
        if (t < job.exeTime) {
            due_[i].at = job.exeTime;
            continue;
        }
        if (const Job* left = runDue(
                jobs_, it, t, [this](const Fn& fn) { runJob(fn); }, [this](Jobs::iterator at) { erase(at); }))
            due_[i].at = left->exeTime;
        else
            drop(i);
    }
    --ticksUnderWay;
    if (dropped && outermost) std::erase_if(due_, [](const Due& e) { return e.serial == kDropped; });
    spare = std::move(picked);
}

}  // namespace osvan::core::managers
