#include "osvan/core/managers/RenderManager.h"

namespace osvan::core::managers {

void RenderManager::callLater(const Key& key, Fn fn) {
    if (calls_.count(key)) return;
    calls_.emplace(key, std::move(fn));
    if (requestFlush) requestFlush();
}

void RenderManager::exeCallLater(const Key& key) {
    auto it = calls_.find(key);
    if (it == calls_.end()) return;
    Fn fn = std::move(it->second);
    calls_.erase(it);
    if (fn) fn();
}

void RenderManager::forget(const void* owner) {
    std::erase_if(calls_, [owner](const auto& entry) { return entry.first.owner == owner; });
}

void RenderManager::renderAll() {
    for (int passes = 0; !calls_.empty(); ++passes) {
        if (passes == kMaxPasses) {
            if (onRunaway) onRunaway(calls_.size());
            return;
        }
        pass_.clear();
        pass_.reserve(calls_.size());
        for (const auto& [k, fn] : calls_)
            pass_.push_back(k);
        // Moved out: a nested renderAll (a deferred call that reads a size) reuses pass_.
        std::vector<Key> keys = std::move(pass_);
        for (const Key& k : keys)
            exeCallLater(k);
        pass_ = std::move(keys);
    }
}

void RenderManager::flush() {
    renderAll();
    if (onFlushed) onFlushed();
}

}  // namespace osvan::core::managers
