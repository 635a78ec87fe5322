/*
 * Loads resources one at a time from a queue, answering at once what is already loaded. Requests
 * enter through load, dispatch hands the next one to the loader, and onLoaded finishes it and
 * dispatches again. The busy flag keeps this to a single chain: while it is set, new requests only
 * join the queue. An empty content stands for a failed load and leads to retries before the
 * handlers are told.
 */
#include "osvan/core/managers/LoaderManager.h"

#include "App.h"

namespace osvan::core::managers {

using handlers::Handler;
using handlers::HandlerArgs;

LoaderManager::LoaderManager() = default;

LoaderManager::~LoaderManager() {
    *alive_ = false;
}

void LoaderManager::load(const std::string& url, std::uint32_t type, HandlerPtr complete, HandlerPtr progress,
                         HandlerPtr error, bool isCacheContent) {
    auto info = std::make_shared<ResInfo>();
    info->url = url;
    info->type = type;
    info->complete = std::move(complete);
    info->progress = std::move(progress);
    info->error = std::move(error);
    info->isCacheContent = isCacheContent;
    // The complete handler runs before load returns here, so callers must have their state ready
    // beforehand.
    if (ResContent hit = ResLoader::getResLoaded(url); !hit.empty()) {
        endRequest(info, hit);
        return;
    }
    // Remembers the url so that clearAllRes can release what was requested here.
    paths_.insert(url);
    queue_.push_back(info);
    dispatch();
}

void LoaderManager::dispatch() {
    if (busy_) return;
    // Set before the loop, so a handler that calls load from endRequest only adds to the queue
    // this loop is emptying.
    busy_ = true;
    while (!queue_.empty()) {
        InfoPtr info = queue_.front();
        queue_.pop_front();
        // Checked again because an earlier request in the queue may have loaded the same url
        // meanwhile.
        if (ResContent hit = ResLoader::getResLoaded(info->url); !hit.empty()) {
            endRequest(info, hit);
            continue;
        }
        running_ = info;
        // The weak pointer expires with the manager, so a late result does not reach a destroyed
        // object.
        std::weak_ptr<bool> alive = alive_;
        auto done = Handler::make([this, alive, info](const HandlerArgs& a) {
            if (alive.expired()) return;
            onLoaded(info, Handler::arg<ResContent>(a, 0));
        });
        loader_.load(info->url, info->type, done, info->progress, info->isCacheContent);
        return;
    }
    busy_ = false;
    if (onQueueComplete) onQueueComplete();
}

void LoaderManager::onLoaded(const InfoPtr& info, const ResContent& content) {
    if (running_ == info) running_.reset();
    // Still busy here, so a retry or a load started by a handler waits in the queue until dispatch
    // below.
    endRequest(info, content);
    busy_ = false;
    dispatch();
}

void LoaderManager::endRequest(const InfoPtr& info, const ResContent& content) {
    if (content.empty()) {
        auto& spent = retries_[info->url];
        // A retry goes to the back of the queue, behind waiting requests. With retryNum 1 the
        // first failure queues the request again and the second reports the error.
        if (spent < retryNum) {
            ++spent;
            queue_.push_back(info);
            return;
        }
        App::log().warn(this, "load error:", info->url);
        if (info->error) info->error->executeWith(HandlerArgs{info->url});
    }
    // Also runs after a final failure, with the empty content, so a batch in loadAssets still
    // counts a failed item as ended.
    if (info->complete) info->complete->executeWith(HandlerArgs{content});
}

void LoaderManager::loadAssets(const std::vector<AssetItem>& items, HandlerPtr complete, HandlerPtr progress,
                               HandlerPtr error, bool isCacheContent) {
    struct Job {
        double total = 0, endedSize = 0;
        std::size_t ended = 0, count = 0;
    };
    // Shared by the handlers of all items. The count and total are complete before the first load,
    // as a loaded item ends inside that call.
    auto job = std::make_shared<Job>();
    job->count = items.size();
    for (const auto& it : items)
        job->total += it.size;
    if (items.empty()) {
        // Nothing to wait for: done at once.
        if (complete) complete->execute();
        return;
    }
    for (const auto& it : items) {
        const double size = it.size;
        auto itemDone = Handler::make([job, size, complete](const HandlerArgs&) {
            ++job->ended;
            job->endedSize += size;
            if (job->ended == job->count && complete) complete->execute();
        });
        auto itemProgress = Handler::make([job, size, progress](const HandlerArgs& a) {
            if (!progress) return;
            const double f = Handler::arg<double>(a, 0);
            // Weighted by size: with items of 100 and 300, the first ended and the second at 0.5,
            // this is (100 + 150) / 400 = 0.625.
            const double frac = job->total > 0 ? (job->endedSize + size * f) / job->total : 0;
            progress->executeWith(HandlerArgs{frac});
        });
        load(it.url, it.type, itemDone, itemProgress, error, isCacheContent);
    }
}

void LoaderManager::clearResLoaded(const std::string& url) {
    paths_.erase(url);
    ResLoader::clearResLoaded(url);
}

// Cancels without calling the request's handlers. A running load gives way to the next in the
// queue; otherwise the first waiting request with this url is dropped.
void LoaderManager::tryToCloseLoad(const std::string& url) {
    if (url == loader_.url() && !loader_.url().empty()) {
        loader_.tryToCloseLoad();
        running_.reset();
        App::log().warn(this, "Try to close load:", url);
        // Must be cleared first, or dispatch would return at once.
        busy_ = false;
        dispatch();
        return;
    }
    for (auto it = queue_.begin(); it != queue_.end(); ++it) {
        if ((*it)->url == url) {
            queue_.erase(it);
            return;
        }
    }
}

void LoaderManager::clearAllRes() {
    for (const auto& p : paths_)
        ResLoader::clearResLoaded(p);
    paths_.clear();
}

// Does not dispatch, so onQueueComplete is not called for the dropped queue.
void LoaderManager::stopAndClearLoad() {
    queue_.clear();
    loader_.tryToCloseLoad();
    running_.reset();
    busy_ = false;
}

}  // namespace osvan::core::managers
