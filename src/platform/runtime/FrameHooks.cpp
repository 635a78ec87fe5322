#include "platform/runtime/FrameHooks.h"

#include <vector>

#include "platform/runtime/RunCaught.h"

namespace platform::runtime {

namespace {

struct Entry {
    FrameHooks::Id id;
    FramePhase phase;
    FrameHooks::Hook hook;
};

struct Registry {
    std::vector<Entry> entries;
    FrameHooks::Id nextId = 0;
};

Registry& registry() {
    static Registry r;
    return r;
}

const Entry* find(FrameHooks::Id id) {
    for (const Entry& e : registry().entries)
        if (e.id == id) return &e;
    return nullptr;
}

}  // namespace

FrameHooks::Id FrameHooks::add(FramePhase phase, Hook hook) {
    Registry& r = registry();
    Id id = ++r.nextId;
    if (id == 0) id = ++r.nextId;
    r.entries.push_back({id, phase, std::move(hook)});
    return id;
}

void FrameHooks::remove(Id id) {
    std::erase_if(registry().entries, [id](const Entry& e) { return e.id == id; });
}

void FrameHooks::run(FramePhase phase) {
    // Ids first: hooks may add and remove hooks while the phase runs.
    std::vector<Id> ids;
    for (const Entry& e : registry().entries)
        if (e.phase == phase) ids.push_back(e.id);
    for (Id id : ids) {
        const Entry* e = find(id);
        if (!e || !e->hook) continue;
        Hook hook = e->hook;
        runCaught(hook, "frame hook");
    }
}

}  // namespace platform::runtime
