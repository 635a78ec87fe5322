#include "osvan/core/managers/TimerManager.h"

#include <algorithm>
#include <iterator>

#include "osvan/core/managers/TimerSchedule.h"
#include "osvan/core/utils/ValueConvert.h"
#include "platform/runtime/RunCaught.h"

namespace osvan::core::managers {

namespace {
// Addresses that no object shares: owners of the integer keys and of the "ran at once" result.
const char kIntegerKeys = 0;
const char kRanAtOnce = 0;

// Every job has one entry in due_ (its due time, serial and slot), so that a tick reads a list of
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

TimerManager::Key TimerManager::add(double delay, const Key& key, Call call, bool repeat, bool frames,
                                    bool cover) {
    Key k = key;
    if (cover) {
        clearTimer(key);
    } else {
        k = integerKey(keyCounter_++);
    }
    const std::int32_t d = utils::ValueConvert::toInt32(delay);
    if (d < 1) {
        if (call) call();
        return ranAtOnce();
    }
    if (const Slot old = byKey_.find(k); old != kNone) erase(old);
    Slot slot = freeSlot_;
    if (slot != kNone) {
        freeSlot_ = jobs_[slot].nextFree;
    } else {
        slot = static_cast<Slot>(jobs_.size());
        jobs_.emplace_back();
    }
    Job& job = jobs_[slot];
    job.key = k;
    job.delay = d;
    job.repeat = repeat;
    job.userFrame = frames;
    job.exeTime = d + (frames ? frame_ : now_);
    job.serial = ++serial_;
    job.call = std::move(call);
    job.owned = owners_.add(key.owner, k);
    job.nextFree = kNone;
    byKey_.set(k, slot);
    if (scheduleKept) due_.push_back({job.exeTime, entrySerial(job), slot});
    return k;
}

void TimerManager::erase(Slot slot) {
    Job& job = jobs_[slot];
    // What the job holds goes once the stores are without it: its closure may clear or arm timers.
    Call gone = std::move(job.call);
    job.call.fn = nullptr;
    job.call.thunk = nullptr;
    if (job.owned != handlers::OwnerIndex<Key>::kNone) owners_.remove(job.owned);
    job.owned = handlers::OwnerIndex<Key>::kNone;
    byKey_.erase(job.key);
    job.serial = 0;
    job.nextFree = freeSlot_;
    freeSlot_ = slot;
}

void TimerManager::clearTimer(const Key& key) {
    // A job under a key made from an owner is noted under that owner: most views going away
    // clear timers they never armed, and the index tells so without probing the jobs.
    if (key.owner != &kIntegerKeys && !owners_.mayHold(key.owner)) return;
    if (const Slot slot = byKey_.find(key); slot != kNone) erase(slot);
}

void TimerManager::clearOwner(const void* owner) {
    if (!owner) return;
    // One at a time: a job's closure, destroyed here, may clear timers of its own.
    Key k;
    while (owners_.takeOne(owner, k)) {
        if (const Slot slot = byKey_.find(k); slot != kNone) {
            jobs_[slot].owned = handlers::OwnerIndex<Key>::kNone;
            erase(slot);
        }
    }
}

void TimerManager::runJob(const Call& call) {
    if (call) platform::runtime::runCaught(call, "timer job", onJobError);
}

bool TimerManager::runDue(Slot slot, std::int64_t t) {
    // jobs_ may grow while a job runs: the job is found by its slot again after each run.
    if (!jobs_[slot].repeat) {
        Call call = std::move(jobs_[slot].call);
        erase(slot);
        runJob(call);
        return false;
    }
    const std::uint64_t serial = jobs_[slot].serial;
    while (t >= jobs_[slot].exeTime) {
        Job& job = jobs_[slot];
        job.exeTime += job.delay;
        // Held here while it runs, so that a job replacing or clearing itself does not destroy
        // the callback under it.
        Call call = std::move(job.call);
        runJob(call);
        if (jobs_[slot].serial != serial) return false;
        jobs_[slot].call = std::move(call);
    }
    return true;
}

void TimerManager::walkJobs() {
    static thread_local std::vector<Due> spareWalk;
    std::vector<Due> due = std::move(spareWalk);
    due.clear();
    for (Slot s = 0; s < jobs_.size(); ++s) {
        const Job& job = jobs_[s];
        if (job.serial == 0) continue;
        const std::int64_t t = job.userFrame ? frame_ : now_;
        if (t >= job.exeTime) due.push_back({job.userFrame ? now_ : job.exeTime, job.serial, s});
    }
    std::sort(due.begin(), due.end(),
              [](const Due& a, const Due& b) { return a.at != b.at ? a.at < b.at : a.serial < b.serial; });
    for (const Due& d : due) {
        const Job& job = jobs_[d.slot];
        if (job.serial != d.serial) continue;
        const std::int64_t t = job.userFrame ? frame_ : now_;
        if (t < job.exeTime) continue;
        runDue(d.slot, t);
    }
    spareWalk = std::move(due);
}

void TimerManager::tick() {
    ++frame_;
    if (clock_) now_ = clock_();
    if (!scheduleKept) {
        // Adds keep no entries meanwhile; the list is made again when the schedule is back.
        due_.clear();
        walkJobs();
        return;
    }
    // Entries of jobs cleared or replaced meanwhile are dropped once their time has come; a long
    // one-shot cleared early would linger, so the list is made again when most of it is stale (or
    // when jobs have none, after ticks that walked every job).
    const bool outermost = ticksUnderWay == 0;
    if (outermost && (due_.size() > 2 * byKey_.size() + 64 || due_.size() < byKey_.size())) {
        due_.clear();
        for (Slot s = 0; s < jobs_.size(); ++s)
            if (jobs_[s].serial != 0) due_.push_back({jobs_[s].exeTime, entrySerial(jobs_[s]), s});
        // In the order the jobs were armed, as entries added later keep it (slots are reused).
        std::sort(due_.begin(), due_.end(),
                  [](const Due& a, const Due& b) { return jobSerial(a) < jobSerial(b); });
    }
    // Only the entries' times are read here, not the jobs.
    static thread_local std::vector<std::uint32_t> spare, spareFramed, spareMerged;
    std::vector<std::uint32_t> picked = std::move(spare), framed = std::move(spareFramed);
    picked.clear();
    framed.clear();
    for (std::size_t i = 0; i < due_.size(); ++i) {
        const Due& e = due_[i];
        if (e.serial == kDropped) continue;
        if (isFrameEntry(e) ? frame_ >= e.at : now_ >= e.at)
            (isFrameEntry(e) ? framed : picked).push_back(static_cast<std::uint32_t>(i));
    }
    // Frame jobs are due at the tick's time; the order is fixed here rather than left to the store.
    const auto dueAt = [this](const Due& e) { return isFrameEntry(e) ? now_ : e.at; };
    const auto before = [&](std::uint32_t a, std::uint32_t b) {
        const Due &x = due_[a], &y = due_[b];
        const std::int64_t ax = dueAt(x), ay = dueAt(y);
        return ax != ay ? ax < ay : jobSerial(x) < jobSerial(y);
    };
    // Loops armed together (an island's buildings, hundreds) come due together and lie in the list
    // in the order they were armed: then the time jobs picked are in order already, and so are the
    // frame jobs (all due at the tick's time); the two are merged.
    for (auto* part : {&picked, &framed})
        if (!std::is_sorted(part->begin(), part->end(), before))
            std::sort(part->begin(), part->end(), before);
    if (!framed.empty()) {
        std::vector<std::uint32_t> merged = std::move(spareMerged);
        merged.clear();
        std::merge(picked.begin(), picked.end(), framed.begin(), framed.end(), std::back_inserter(merged),
                   before);
        merged.swap(picked);
        spareMerged = std::move(merged);
    }
    spareFramed = std::move(framed);
    bool dropped = false;
    const auto drop = [&](std::uint32_t i) {
        due_[i].serial = kDropped;
        dropped = true;
    };
    // Jobs run below may add entries (due_ grows) but never take any away: indices hold.
    ++ticksUnderWay;
    for (const std::uint32_t i : picked) {
        const Slot slot = due_[i].slot;
        // Cleared, or replaced by a job with an entry of its own (serials are never reused).
        if (jobs_[slot].serial != jobSerial(due_[i])) {
            drop(i);
            continue;
        }
        const Job& job = jobs_[slot];
        const std::int64_t t = job.userFrame ? frame_ : now_;
        if (t < job.exeTime) {
            due_[i].at = job.exeTime;
            continue;
        }
        if (runDue(slot, t))
            due_[i].at = jobs_[slot].exeTime;
        else
            drop(i);
    }
    --ticksUnderWay;
    if (dropped && outermost) std::erase_if(due_, [](const Due& e) { return e.serial == kDropped; });
    spare = std::move(picked);
}

}  // namespace osvan::core::managers
