#include "osvan/core/managers/RenderManager.h"

#include <utility>

#include "platform/runtime/RunCaught.h"

namespace osvan::core::managers {

namespace {

// A bobbing icon queues a call every frame, and a large island has thousands: each pending call's
// map nodes are kept when it runs or is dropped, and the next call takes them, so that a frame's
// calls leave no small blocks behind for the heap to merge before its next large request. Nodes
// fit any manager (their allocator is the standard one); deferred calls run on the UI thread only.
template <class Node>
struct Spares {
    // Enough for the calls of a frame on the largest islands; the rest are freed.
    static constexpr std::size_t kKept = 8192;
    std::vector<Node> nodes;

    void keep(Node&& n) {
        if (nodes.size() < kKept) nodes.push_back(std::move(n));
    }
    bool empty() const { return nodes.empty(); }
    Node take() {
        Node n = std::move(nodes.back());
        nodes.pop_back();
        return n;
    }
};

template <class Node>
Spares<Node>& spares() {
    // Never destroyed: components still drop their calls while the program's statics go.
    static auto* s = new Spares<Node>;
    return *s;
}

// Takes a pending call out of both maps, its nodes kept for the next.
template <class Calls, class Order>
void drop(Calls& calls, Order& order, typename Calls::iterator it) {
    if (auto o = order.find(it->second.seq); o != order.end())
        spares<typename Order::node_type>().keep(order.extract(o));
    typename Calls::node_type n = calls.extract(it);
    // What the call holds goes now, as it did when the entry was erased.
    n.mapped().fn = nullptr;
    spares<typename Calls::node_type>().keep(std::move(n));
}

// Between passes, pass_ holds the calls the passes ran whose keys the owner index still has: a
// call queued again before the next pass (a bobbing icon's, every frame) finds its owner's entry
// and list in place instead of making them anew. Each key in pass_ stands for one copy of it in the
// index, so settling takes one copy off for each.
template <class Index, class Keys>
void settle(Index& owners, Keys& ran) {
    for (const auto& key : ran)
        owners.remove(key.owner, key);
    ran.clear();
}

}  // namespace

void RenderManager::callLater(const Key& key, Fn fn) {
    if (calls_.count(key)) return;
    const std::uint64_t seq = nextSeq_++;
    using CallNode = decltype(calls_)::node_type;
    using OrderNode = decltype(order_)::node_type;
    if (auto& s = spares<CallNode>(); !s.empty()) {
        CallNode n = s.take();
        n.key() = key;
        n.mapped().fn = std::move(fn);
        n.mapped().seq = seq;
        calls_.insert(std::move(n));
    } else {
        calls_.emplace(key, Call{std::move(fn), seq});
    }
    if (auto& s = spares<OrderNode>(); !s.empty()) {
        OrderNode n = s.take();
        n.key() = seq;
        n.mapped() = key;
        order_.insert(order_.end(), std::move(n));
    } else {
        order_.emplace_hint(order_.end(), seq, key);
    }
    owners_.add(key.owner, key);
    if (requestFlush) requestFlush();
}

void RenderManager::exeCallLater(const Key& key) {
    auto it = calls_.find(key);
    if (it == calls_.end()) return;
    Fn fn = std::move(it->second.fn);
    drop(calls_, order_, it);
    owners_.remove(key.owner, key);
    if (fn) fn();
}

void RenderManager::forget(const void* owner) {
    settle(owners_, pass_);
    for (const Key& key : owners_.take(owner)) {
        auto it = calls_.find(key);
        if (it == calls_.end()) continue;
        drop(calls_, order_, it);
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
    settle(owners_, pass_);
    // A flush with nothing pending is a pass too: a call recorded before it would have run.
    for (int passes = 0; passes == 0 || !calls_.empty(); ++passes) {
        if (passes == kMaxPasses) {
            if (onRunaway) onRunaway(calls_.size());
            return;
        }
        ++passesBegun_;
        if (calls_.empty()) return;
        auto& lists = passLists();
        std::vector<Key> keys;
        if (!lists.empty()) {
            keys = std::move(lists.back());
            lists.pop_back();
        }
        keys.clear();
        keys.reserve(calls_.size());
        for (const auto& [seq, k] : order_)
            keys.push_back(k);
        for (const Key& k : keys)
            platform::runtime::runCaught(
                [this, &k] {
                    auto it = calls_.find(k);
                    if (it == calls_.end()) return;
                    // Listed first: if that fails the call is still pending and indexed.
                    pass_.push_back(k);
                    Fn fn = std::move(it->second.fn);
                    drop(calls_, order_, it);
                    if (fn) fn();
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
