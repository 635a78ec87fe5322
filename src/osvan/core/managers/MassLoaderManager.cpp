/*
 * Downloads resources side by side, up to maxLoader at once, from waiting lists served by
 * priority. load answers from content already loaded, joins a request for the same path or queues
 * a new one; dispatch picks the next, start lends it a pooled loader, and endRequest runs the
 * handlers or queues a retry. The end of a download calls dispatch again, which keeps the queue
 * moving.
 */
#include "osvan/core/managers/MassLoaderManager.h"

#include <algorithm>

#include "App.h"

namespace osvan::core::managers {

using handlers::Handler;
using handlers::HandlerArgs;

MassLoaderManager::MassLoaderManager() = default;

MassLoaderManager::~MassLoaderManager() {
    *alive_ = false;
}

void MassLoaderManager::load(const std::string& url, std::uint32_t type, int priority, HandlerPtr complete,
                             HandlerPtr progress, HandlerPtr error, bool isCacheContent) {
    auto info = std::make_shared<ResInfo>();
    info->url = url;
    info->type = type;
    info->isCacheContent = isCacheContent;
    info->completeHandlers.push_back(std::move(complete));
    info->progressHandlers.push_back(std::move(progress));
    info->errorHandlers.push_back(std::move(error));
    if (ResContent hit = ResLoader::getResLoaded(url); !hit.empty()) {
        endRequest(info, hit);
        return;
    }
    // A path already waiting or running only gains handlers: the type, priority and cache flag of
    // the first request stand.
    if (auto it = byPath_.find(url); it != byPath_.end()) {
        auto& shared = *it->second;
        shared.completeHandlers.push_back(info->completeHandlers.front());
        shared.progressHandlers.push_back(info->progressHandlers.front());
        shared.errorHandlers.push_back(info->errorHandlers.front());
        return;
    }
    byPath_[url] = info;
    // Level 0 is served first. A priority out of range goes to the nearest level, so -3 waits in
    // level 0.
    levels_[static_cast<std::size_t>(std::clamp(priority, 0, kLevels - 1))].push_back(info);
    dispatch();
}

void MassLoaderManager::dispatch() {
    if (inFlight_ >= maxLoader) return;
    for (auto& level : levels_) {
        while (!level.empty()) {
            InfoPtr info = level.front();
            level.pop_front();
            // The content may have arrived while the request waited; it then ends without taking a
            // slot.
            if (ResContent hit = ResLoader::getResLoaded(info->url); !hit.empty()) {
                endRequest(info, hit);
                continue;
            }
            start(info);
            return;
        }
    }
    if (onQueueComplete) onQueueComplete();
}

void MassLoaderManager::start(const InfoPtr& info) {
    ++inFlight_;
    std::unique_ptr<ResLoader> loader;
    if (!pool_.empty()) {
        loader = std::move(pool_.back());
        pool_.pop_back();
    } else {
        loader = std::make_unique<ResLoader>();
    }
    ResLoader* raw = loader.get();
    busy_.push_back(std::move(loader));
    std::weak_ptr<bool> alive = alive_;
    auto done = Handler::make([this, alive, raw, info](const HandlerArgs& a) {
        // The handler holds a plain this, so it must touch no member once alive_ is gone.
        if (alive.expired()) return;
        const ResContent content = Handler::arg<ResContent>(a, 0);
        // The loader goes back to the pool; it is still running this handler, so it is not destroyed.
        auto it = std::find_if(busy_.begin(), busy_.end(), [raw](const auto& l) { return l.get() == raw; });
        if (it != busy_.end()) {
            pool_.push_back(std::move(*it));
            busy_.erase(it);
        }
        // A failed request may be queued again here, so dispatch comes after it and after the slot
        // is freed.
        endRequest(info, content);
        --inFlight_;
        dispatch();
    });
    auto progress = Handler::make([info](const HandlerArgs& a) {
        const double f = Handler::arg<double>(a, 0);
        for (const auto& h : info->progressHandlers)
            if (h) h->executeWith(HandlerArgs{f});
    });
    raw->load(info->url, info->type, done, progress, info->isCacheContent);
}

// Empty content means failure. With retryNum 1, the first failure raises the count from 0 to 1 and
// requeues the request in the last level; the second runs the error handlers, then the complete
// handlers with the empty content. The count belongs to the path and is not lowered here.
void MassLoaderManager::endRequest(const InfoPtr& info, const ResContent& content) {
    if (content.empty()) {
        auto& spent = retries_[info->url];
        if (spent < retryNum) {
            ++spent;
            levels_[kLevels - 1].push_back(info);
            return;
        }
        App::log().warn(this, "mass load error:", info->url);
        for (const auto& h : info->errorHandlers)
            if (h) h->executeWith(HandlerArgs{info->url});
    }
    // Erased before the complete handlers run, so that loading the path again from one of them
    // does not join this ended request. A request answered straight from load was never entered,
    // hence the identity check.
    if (auto it = byPath_.find(info->url); it != byPath_.end() && it->second == info) byPath_.erase(it);
    for (const auto& h : info->completeHandlers)
        if (h) h->executeWith(HandlerArgs{content});
}

}  // namespace osvan::core::managers
