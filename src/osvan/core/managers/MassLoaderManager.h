/*
 * Gathers load requests from many callers and hands the work to ResLoader, whose static cache also
 * answers the look-ups made here. The typed calls differ only in the kind they pass to load. A
 * request is kept as one shared record that both a priority queue and a by-path map can hold, with
 * lists of handlers for the callers that joined it. Loaders are owned through two lists, one for
 * idle loaders and one for those at work.
 */
#pragma once
// Picture loads by path with five priority levels (0 first), one shared download per path for all
// its callers, and a pool of loaders with at most maxLoader loads in flight.

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "osvan/core/handlers/Handler.h"
#include "osvan/core/managers/ResContent.h"
#include "osvan/core/managers/ResLoader.h"

namespace osvan::core::managers {

class MassLoaderManager {
  public:
    using HandlerPtr = handlers::HandlerPtr;
    // Sizes levels_, so a valid level index runs from 0 to 4. The default priority of 1 leaves one
    // more urgent level above it.
    static constexpr int kLevels = 5;

    MassLoaderManager();
    ~MassLoaderManager();
    MassLoaderManager(const MassLoaderManager&) = delete;
    MassLoaderManager& operator=(const MassLoaderManager&) = delete;

    void load(const std::string& url, std::uint32_t type, int priority = 1, HandlerPtr complete = nullptr,
              HandlerPtr progress = nullptr, HandlerPtr error = nullptr, bool isCacheContent = true);
    // The completion content for this kind is the number 1, not the package: the decoder puts the
    // definitions in a shared place, and the 1 only says that it worked.
    void loadSWF(const std::string& url, int priority = 1, HandlerPtr complete = nullptr,
                 HandlerPtr progress = nullptr, HandlerPtr error = nullptr, bool isCacheContent = true) {
        load(url, ResLoader::SWF, priority, std::move(complete), std::move(progress), std::move(error),
             isCacheContent);
    }
    void loadBMD(const std::string& url, int priority = 1, HandlerPtr complete = nullptr,
                 HandlerPtr progress = nullptr, HandlerPtr error = nullptr, bool isCacheContent = true) {
        load(url, ResLoader::BMD, priority, std::move(complete), std::move(progress), std::move(error),
             isCacheContent);
    }
    // AMF and DB share one size limit but go through different decoders in ResLoader, so the two
    // calls are not interchangeable.
    void loadAMF(const std::string& url, int priority = 1, HandlerPtr complete = nullptr,
                 HandlerPtr progress = nullptr, HandlerPtr error = nullptr, bool isCacheContent = true) {
        load(url, ResLoader::AMF, priority, std::move(complete), std::move(progress), std::move(error),
             isCacheContent);
    }
    void loadTXT(const std::string& url, int priority = 1, HandlerPtr complete = nullptr,
                 HandlerPtr progress = nullptr, HandlerPtr error = nullptr, bool isCacheContent = true) {
        load(url, ResLoader::TXT, priority, std::move(complete), std::move(progress), std::move(error),
             isCacheContent);
    }
    void loadDB(const std::string& url, int priority = 1, HandlerPtr complete = nullptr,
                HandlerPtr progress = nullptr, HandlerPtr error = nullptr, bool isCacheContent = true) {
        load(url, ResLoader::DB, priority, std::move(complete), std::move(progress), std::move(error),
             isCacheContent);
    }
    // The body reaches the handler undecoded, as a byte value.
    void loadBYTE(const std::string& url, int priority = 1, HandlerPtr complete = nullptr,
                  HandlerPtr progress = nullptr, HandlerPtr error = nullptr, bool isCacheContent = true) {
        load(url, ResLoader::BYTE, priority, std::move(complete), std::move(progress), std::move(error),
             isCacheContent);
    }

    // Returns empty content when the path is not cached. The cache is process-wide, so this also
    // finds what a ResLoader outside this manager stored.
    ResContent getResLoaded(const std::string& url) const { return ResLoader::getResLoaded(url); }
    // A cached bitmap has its pixels released for everyone who holds it, so call this only when no
    // view still shows the picture.
    void clearResLoaded(const std::string& url) { ResLoader::clearResLoaded(url); }
    // Stops nothing and drops nothing: every handler of the path still runs (item cards call it
    // when they go and must cope with a late picture).
    void tryToCloseLoad(const std::string&) {}

    std::int32_t maxLoader = 3;
    std::int32_t retryNum = 1;
    std::int32_t inFlight() const { return inFlight_; }
    // Sent when every level has run empty.
    std::function<void()> onQueueComplete;

  private:
    // The kind and the cache choice are held once while the handlers are lists, so callers that
    // share a record share one kind and one cache choice.
    struct ResInfo {
        std::string url;
        std::uint32_t type = 0;
        bool isCacheContent = true;
        std::vector<HandlerPtr> completeHandlers, progressHandlers, errorHandlers;
    };
    using InfoPtr = std::shared_ptr<ResInfo>;

    void dispatch();
    void start(const InfoPtr& info);
    void endRequest(const InfoPtr& info, const ResContent& content);

    std::array<std::deque<InfoPtr>, kLevels> levels_;
    std::unordered_map<std::string, InfoPtr> byPath_;
    // Counted by path and apart from ResInfo, so a count does not depend on how long a request
    // record lives.
    std::unordered_map<std::string, std::int32_t> retries_;
    std::vector<std::unique_ptr<ResLoader>> pool_;
    // Loaders in use, kept alive while their load runs.
    std::vector<std::unique_ptr<ResLoader>> busy_;
    std::int32_t inFlight_ = 0;
    // Shared rather than a plain bool member: whoever holds a copy of the pointer can still read
    // the flag after the manager is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace osvan::core::managers
