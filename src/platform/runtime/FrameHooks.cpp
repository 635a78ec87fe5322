/*
 * Keeps the frame hooks in one process-wide list and runs those of a phase by id, looking each one
 * up again just before its call.
 */
#include "platform/runtime/FrameHooks.h"

#include <vector>

#include "platform/runtime/HookList.h"
#include "platform/runtime/RunCaught.h"

namespace platform::runtime {

namespace {

struct Entry {
    FrameHooks::Id id;
    FramePhase phase;
    FrameHooks::Hook hook;
};

HookList<Entry>& registry() {
    static HookList<Entry> r;
    return r;
}

}  // namespace

FrameHooks::Id FrameHooks::add(FramePhase phase, Hook hook) {
    // The 0 is a placeholder; the list puts in the real id.
    return registry().add({0, phase, std::move(hook)});
}

void FrameHooks::remove(Id id) {
    registry().remove(id);
}

void FrameHooks::run(FramePhase phase) {
    // Ids first: hooks may add and remove hooks while the phase runs.
    std::vector<Id> ids;
    for (const Entry& e : registry().entries())
        if (e.phase == phase) ids.push_back(e.id);
    for (Id id : ids) {
        const Entry* e = registry().find(id);
        if (!e || !e->hook) continue;
        // Called through a copy, since a hook that removes itself or adds another changes the list
        // that holds the original.
        Hook hook = e->hook;
        runCaught(hook, "frame hook");
    }
}

}  // namespace platform::runtime
