#include "osvan/core/managers/RenderManager.h"

#include <utility>

#include "platform/runtime/RunCaught.h"

namespace osvan::core::managers {

// A bobbing icon queues a call every frame, and a large island has thousands: the calls lie in
// slots of one array, found by a flat table, and queued in a list of sequence numbers, so that a
// frame's calls make and free no heap blocks once the arrays have grown.

void RenderManager::callLater(const Key& key, Fn fn) {
    record(key, std::move(fn), nullptr);
}

void RenderManager::callLater(const Key& key, Thunk thunk) {
    record(key, Fn{}, thunk);
}

void RenderManager::record(const Key& key, Fn&& fn, Thunk thunk) {
    if (byKey_.find(key) != kNone) return;
    std::uint32_t slot = freeSlot_;
    if (slot != kNone) {
        freeSlot_ = calls_[slot].nextFree;
    } else {
        slot = static_cast<std::uint32_t>(calls_.size());
        calls_.emplace_back();
    }
    Call& c = calls_[slot];
    c.key = key;
    c.fn = std::move(fn);
    c.thunk = thunk;
    c.seq = nextSeq_++;
    c.nextFree = kNone;
    c.owned = owners_.add(key.owner, key);
    byKey_.set(key, slot);
    // Stale entries (calls run or dropped between passes) are taken off before they outnumber the rest.
    if (order_.size() > 2 * byKey_.size() + 64) compactOrder();
    order_.push_back({c.seq, slot});
    if (requestFlush) requestFlush();
}

void RenderManager::compactOrder() {
    std::erase_if(order_, [this](const Queued& q) { return !live(q); });
}

void RenderManager::drop(std::uint32_t slot) {
    Call& c = calls_[slot];
    Fn gone = std::move(c.fn);
    c.fn = nullptr;
    byKey_.erase(c.key);
    if (c.owned != handlers::OwnerIndex<Key>::kNone) owners_.remove(c.owned);
    c.owned = handlers::OwnerIndex<Key>::kNone;
    c.thunk = nullptr;
    c.seq = 0;
    c.nextFree = freeSlot_;
    freeSlot_ = slot;
    // `gone` goes here, what it held with it, the stores already without the call.
}

void RenderManager::run(std::uint32_t slot) {
    Call& c = calls_[slot];
    Fn fn = std::move(c.fn);
    const Thunk thunk = c.thunk;
    const Key key = c.key;
    drop(slot);
    if (thunk)
        thunk(key);
    else if (fn)
        fn();
}

void RenderManager::exeCallLater(const Key& key) {
    // Every read of a component's place asks (a tween's leg reads where it starts), mostly with
    // nothing pending: no look-up into a table far from the cache then.
    if (byKey_.size() == 0) return;
    if (const std::uint32_t slot = byKey_.find(key); slot != kNone) run(slot);
}

void RenderManager::forget(const void* owner) {
    // One at a time: a dropped call's closure may queue or drop calls as it goes.
    Key key;
    while (owners_.takeOne(owner, key)) {
        const std::uint32_t slot = byKey_.find(key);
        if (slot == kNone) continue;
        calls_[slot].owned = handlers::OwnerIndex<Key>::kNone;
        drop(slot);
    }
}

namespace {
// The keys of one pass; a nested renderAll (a deferred call that reads a size) takes its own.
std::vector<std::vector<RenderManager::Key>>& passLists() {
    static auto* lists = new std::vector<std::vector<RenderManager::Key>>;
    return *lists;
}
}  // namespace

void RenderManager::renderAll() {
    // A flush with nothing pending is a pass too: a call recorded before it would have run.
    for (int passes = 0; passes == 0 || !byKey_.empty(); ++passes) {
        if (passes == kMaxPasses) {
            if (onRunaway) onRunaway(byKey_.size());
            return;
        }
        ++passesBegun_;
        if (byKey_.empty()) return;
        auto& lists = passLists();
        std::vector<Key> keys;
        if (!lists.empty()) {
            keys = std::move(lists.back());
            lists.pop_back();
        }
        keys.clear();
        keys.reserve(byKey_.size());
        compactOrder();
        for (const Queued& q : order_)
            keys.push_back(calls_[q.slot].key);
        // By key, not by entry: a call dropped and queued again during the pass still runs in
        // its first place.
        for (const Key& k : keys)
            platform::runtime::runCaught(
                [this, &k] {
                    if (const std::uint32_t slot = byKey_.find(k); slot != kNone) run(slot);
                },
                "deferred call", onCallError);
        passLists().push_back(std::move(keys));
    }
}

void RenderManager::flush() {
    renderAll();
    if (onFlushed) onFlushed();
}

}  // namespace osvan::core::managers
