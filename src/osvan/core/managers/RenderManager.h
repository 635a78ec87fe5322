#pragma once
// Deferred calls: one pending call per callback, run together at the next flush (the render
// phase or the next frame tick, whichever comes first) so that many changes within a frame cost
// one layout pass. Calls run in the order they were queued; each is caught on its own, so one
// that throws is reported and the rest of the pass still runs.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "osvan/core/handlers/CallbackKey.h"
#include "osvan/core/handlers/OwnerIndex.h"
#include "osvan/core/handlers/SlotIndex.h"

namespace osvan::core::managers {

class RenderManager {
  public:
    using Key = handlers::CallbackKey;
    using Fn = std::function<void()>;
    // Calls the method the key names on the key's owner: a call of a component's own method,
    // held without a function object.
    using Thunk = void (*)(const Key& key);

    // Records the call unless one is pending for the key: then the first call (and its arguments)
    // stays and this one is dropped.
    void callLater(const Key& key, Fn fn);
    void callLater(const Key& key, Thunk thunk);
    // Runs the pending call of the key now, if there is one.
    void exeCallLater(const Key& key);
    // Drops every pending call of an owner that is going away.
    void forget(const void* owner);
    // Calls noted under an owner so far (see OwnerIndex::added).
    std::uint64_t ownedAdded() const { return owners_.added(); }
    bool pending(const Key& key) const { return byKey_.find(key) != kNone; }
    std::size_t pendingCount() const { return byKey_.size(); }

    // Runs every pending call, and the calls they queue, until none is left. A call that queues
    // itself on every run would never end; after kMaxPasses passes the rest waits for the next flush.
    void renderAll();
    static constexpr int kMaxPasses = 1000;
    // Passes begun so far: a call recorded when this read n runs in pass n + 1.
    std::uint64_t passesBegun() const { return passesBegun_; }

    // The flush handler: renderAll, then onFlushed ("renderCompleted" on the stage).
    void flush();

    // Asks the runtime for a flush; set by App once the stage exists. Without it a call is only
    // recorded and runs at a later flush or renderAll.
    std::function<void()> requestFlush;
    std::function<void()> onFlushed;
    // Told when renderAll gives up on a call that keeps queueing itself.
    std::function<void(std::size_t left)> onRunaway;
    // Told of a call that threw during a pass; the display log's error sink when unset.
    std::function<void(const std::string& what)> onCallError;

  private:
    static constexpr std::uint32_t kNone = handlers::SlotIndex<Key>::kNone;
    // A pending call, in a slot of calls_; a free slot has seq 0 and links the next free one.
    struct Call {
        Key key;
        Fn fn;
        Thunk thunk = nullptr;
        std::uint64_t seq = 0;
        handlers::OwnerIndex<Key>::Entry owned = handlers::OwnerIndex<Key>::kNone;
        std::uint32_t nextFree = kNone;
    };
    // The queue order: a call's entry stays until a pass or a later call finds it stale.
    struct Queued {
        std::uint64_t seq;
        std::uint32_t slot;
    };

    void record(const Key& key, Fn&& fn, Thunk thunk);
    // Takes the call out, destroying what it holds once the stores are settled.
    void drop(std::uint32_t slot);
    // Runs the call in the slot, taken out first.
    void run(std::uint32_t slot);
    bool live(const Queued& q) const { return calls_[q.slot].seq == q.seq; }
    void compactOrder();

    std::vector<Call> calls_;
    std::uint32_t freeSlot_ = kNone;
    handlers::SlotIndex<Key> byKey_;
    std::vector<Queued> order_;
    std::uint64_t nextSeq_ = 1;
    std::uint64_t passesBegun_ = 0;
    handlers::OwnerIndex<Key> owners_;
};

}  // namespace osvan::core::managers
