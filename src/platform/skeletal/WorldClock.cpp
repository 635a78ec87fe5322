/*
 * Steps a list of weakly held armatures once per pass, in the order they were added. advanceTo()
 * turns absolute milliseconds into an elapsed step and hands it to advanceTime() in seconds.
 * Removal only blanks an entry's key; the end of the pass erases blanked and expired entries
 * together.
 */
#include "platform/skeletal/WorldClock.h"

#include <algorithm>
#include <exception>
#include <iostream>

namespace platform::skeletal {

WorldClock& WorldClock::shared() {
    // Never destroyed: armatures held by singletons leave it during the program's exit, after
    // function statics made later would already be gone.
    static WorldClock* clock = new WorldClock;
    return *clock;
}

void WorldClock::add(const std::shared_ptr<Armature>& armature) {
    if (!armature || contains(armature.get())) return;
    entries_.push_back({armature.get(), armature});
}

void WorldClock::remove(const Armature* armature) {
    // Only marked here: a pass may be running over the list.
    for (Entry& e : entries_)
        if (e.key == armature) e.key = nullptr;
}

bool WorldClock::contains(const Armature* armature) const {
    // The expiry test matters because a new armature may get the address of a dead one whose entry
    // is still listed.
    return armature && std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
               return e.key == armature && !e.armature.expired();
           });
}

std::size_t WorldClock::count() const {
    return static_cast<std::size_t>(std::count_if(
        entries_.begin(), entries_.end(), [](const Entry& e) { return e.key && !e.armature.expired(); }));
}

void WorldClock::advanceTime(double seconds) {
    // The count is fixed and entries are reached by index, since add() called from a listener may
    // reallocate the vector.
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (!entries_[i].key) continue;
        // This owning pointer keeps the armature alive through its own callbacks.
        std::shared_ptr<Armature> a = entries_[i].armature.lock();
        if (!a) continue;
        try {
            a->advanceTime(seconds);
        } catch (const std::exception& e) {
            a->animation().stop();
            if (onError_)
                onError_(e.what());
            else
                std::cerr << "armature listener failed: " << e.what() << '\n';
        }
    }
    std::erase_if(entries_, [](const Entry& e) { return !e.key || e.armature.expired(); });
}

void WorldClock::advanceTo(double nowMs) {
    if (!haveLast_) {
        haveLast_ = true;
        lastMs_ = nowMs;
        return;
    }
    // Time running backwards counts as none: 5000 then 4990 gives 0, and 4990 becomes the new
    // start.
    const double elapsed = std::max(0.0, nowMs - lastMs_);
    lastMs_ = nowMs;
    advanceTime(elapsed / 1000);
}

}  // namespace platform::skeletal
