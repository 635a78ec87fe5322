#pragma once
// A first-in first-out queue of resource loads over one loader: one download at a time. A failed
// download is retried once per path for the whole life of the queue, at the back of the queue.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "osvan/core/handlers/Handler.h"
#include "osvan/core/managers/ResContent.h"
#include "osvan/core/managers/ResLoader.h"

namespace osvan::core::managers {

class LoaderManager {
  public:
    using HandlerPtr = handlers::HandlerPtr;

    // One entry of loadAssets: a path, its kind and a weight for the progress.
    struct AssetItem {
        std::string url;
        std::uint32_t type = ResLoader::SWF;
        double size = 1;
        AssetItem(std::string u) : url(std::move(u)) {}
        AssetItem(const char* u) : url(u) {}
        AssetItem(std::string u, std::uint32_t t, double s) : url(std::move(u)), type(t), size(s) {}
    };

    LoaderManager();
    ~LoaderManager();
    LoaderManager(const LoaderManager&) = delete;
    LoaderManager& operator=(const LoaderManager&) = delete;

    void load(const std::string& url, std::uint32_t type, HandlerPtr complete = nullptr,
              HandlerPtr progress = nullptr, HandlerPtr error = nullptr, bool isCacheContent = true);
    void loadSWF(const std::string& url, HandlerPtr complete = nullptr, HandlerPtr progress = nullptr,
                 HandlerPtr error = nullptr, bool isCacheContent = true) {
        load(url, ResLoader::SWF, std::move(complete), std::move(progress), std::move(error), isCacheContent);
    }
    void loadBMD(const std::string& url, HandlerPtr complete = nullptr, HandlerPtr progress = nullptr,
                 HandlerPtr error = nullptr, bool isCacheContent = true) {
        load(url, ResLoader::BMD, std::move(complete), std::move(progress), std::move(error), isCacheContent);
    }
    void loadAMF(const std::string& url, HandlerPtr complete = nullptr, HandlerPtr progress = nullptr,
                 HandlerPtr error = nullptr, bool isCacheContent = true) {
        load(url, ResLoader::AMF, std::move(complete), std::move(progress), std::move(error), isCacheContent);
    }
    void loadTXT(const std::string& url, HandlerPtr complete = nullptr, HandlerPtr progress = nullptr,
                 HandlerPtr error = nullptr, bool isCacheContent = true) {
        load(url, ResLoader::TXT, std::move(complete), std::move(progress), std::move(error), isCacheContent);
    }
    void loadDB(const std::string& url, HandlerPtr complete = nullptr, HandlerPtr progress = nullptr,
                HandlerPtr error = nullptr, bool isCacheContent = true) {
        load(url, ResLoader::DB, std::move(complete), std::move(progress), std::move(error), isCacheContent);
    }
    void loadBYTE(const std::string& url, HandlerPtr complete = nullptr, HandlerPtr progress = nullptr,
                  HandlerPtr error = nullptr, bool isCacheContent = true) {
        load(url, ResLoader::BYTE, std::move(complete), std::move(progress), std::move(error),
             isCacheContent);
    }
    // Loads the items in order as one job: progress by weight, complete once every item has ended.
    void loadAssets(const std::vector<AssetItem>& items, HandlerPtr complete = nullptr,
                    HandlerPtr progress = nullptr, HandlerPtr error = nullptr, bool isCacheContent = true);

    ResContent getResLoaded(const std::string& url) const { return ResLoader::getResLoaded(url); }
    const ResContent* findResLoaded(const std::string& url) const { return ResLoader::findResLoaded(url); }
    void clearResLoaded(const std::string& url);
    void tryToCloseLoad(const std::string& url);
    void clearAllRes();
    void stopAndClearLoad();

    std::int32_t retryNum = 1;
    bool busy() const { return busy_; }
    std::size_t queued() const { return queue_.size(); }
    // Sent each time the queue runs empty.
    std::function<void()> onQueueComplete;

  private:
    struct ResInfo {
        std::string url;
        std::uint32_t type = 0;
        HandlerPtr complete, progress, error;
        bool isCacheContent = true;
    };
    using InfoPtr = std::shared_ptr<ResInfo>;

    void dispatch();
    void endRequest(const InfoPtr& info, const ResContent& content);
    void onLoaded(const InfoPtr& info, const ResContent& content);

    std::deque<InfoPtr> queue_;
    bool busy_ = false;
    ResLoader loader_;
    std::unordered_map<std::string, std::int32_t> retries_;
    std::set<std::string> paths_;
    // Set while this queue's loader runs the request, so that a stale completion is ignored.
    InfoPtr running_;
    // Guards handlers against a queue that is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace osvan::core::managers
