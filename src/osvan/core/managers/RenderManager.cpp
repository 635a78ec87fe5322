#include "osvan/core/managers/RenderManager.h"

#include "platform/runtime/RunCaught.h"

namespace osvan::core::managers {

void RenderManager::callLater(const Key& key, Fn fn) {
    if (calls_.count(key)) return;
    const std::uint64_t seq = nextSeq_++;
    calls_.emplace(key, Call{std::move(fn), seq});
    order_.emplace(seq, key);
    owners_.add(key.owner, key);
    if (requestFlush) requestFlush();
}

void RenderManager::exeCallLater(const Key& key) {
    auto it = calls_.find(key);
    if (it == calls_.end()) return;
    Fn fn = std::move(it->second.fn);
    order_.erase(it->second.seq);
    calls_.erase(it);
    owners_.remove(key.owner, key);
    if (fn) fn();
}

void RenderManager::forget(const void* owner) {
    for (const Key& key : owners_.take(owner)) {
        auto it = calls_.find(key);
        if (it == calls_.end()) continue;
        order_.erase(it->second.seq);
        calls_.erase(it);
    }
}

void RenderManager::renderAll() {
    for (int passes = 0; !calls_.empty(); ++passes) {
        if (passes == kMaxPasses) {
            if (onRunaway) onRunaway(calls_.size());
            return;
        }
        pass_.clear();
        pass_.reserve(calls_.size());
        for (const auto& [seq, k] : order_)
            pass_.push_back(k);
        // Moved out: a nested renderAll (a deferred call that reads a size) reuses pass_.
        std::vector<Key> keys = std::move(pass_);
        for (const Key& k : keys)
            platform::runtime::runCaught([this, &k] { exeCallLater(k); }, "deferred call", onCallError);
        pass_ = std::move(keys);
    }
}

void RenderManager::flush() {
    renderAll();
    if (onFlushed) onFlushed();
}

}  // namespace osvan::core::managers
