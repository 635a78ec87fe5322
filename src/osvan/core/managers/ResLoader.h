#pragma once
// One resource load at a time: fetches a path through URL loading, decodes it by kind, keeps the
// result in a process-wide cache by path, watches the download speed, and hands the content (or
// nothing on failure) to the completion handler.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "osvan/core/handlers/Handler.h"
#include "osvan/core/managers/ResContent.h"

namespace platform::net {
class NetService;
class URLLoader;
}  // namespace platform::net

namespace osvan::core::managers {

class TimerManager;

class ResLoader {
  public:
    static constexpr std::uint32_t SWF = 0, BMD = 1, AMF = 2, TXT = 3, DB = 4, BYTE = 5;

    // Bytes that must arrive in each 5-second watchdog period.
    static inline std::int32_t minBytePer5Second = 1024;
    static constexpr std::int32_t kWatchdogMs = 5000;

    // Texts: the server list, the policy texts and the banned-word list (the largest, ~160 KB).
    static constexpr std::size_t kMaxTextBytes = 4u * 1024 * 1024;
    // The layout database and other AMF files: over a thousand times the shipped layouts.
    static constexpr std::size_t kMaxAmfBytes = 32u * 1024 * 1024;
    // The most bytes a download of this kind may bring; it stops at the first byte past it.
    static std::size_t maxBytesOf(std::uint32_t kind);

    ResLoader();
    ~ResLoader();
    ResLoader(const ResLoader&) = delete;
    ResLoader& operator=(const ResLoader&) = delete;

    // With a cache hit the completion runs before load returns.
    void load(const std::string& url, std::uint32_t kind, handlers::HandlerPtr completion,
              handlers::HandlerPtr progress = nullptr, bool isCache = true);
    // Stops the current download and the watchdog; the completion is not run.
    void tryToCloseLoad();
    const std::string& url() const { return url_; }
    bool loading() const { return loading_; }

    static ResContent getResLoaded(const std::string& url);
    // The cached content itself, without a copy (nullptr when none is kept); it lasts until the
    // cache changes.
    static const ResContent* findResLoaded(const std::string& url);
    // Moves whenever the cache gains, replaces or loses an entry: an answer of findResLoaded kept
    // beside the count it was read at holds while the count has not moved.
    static std::uint64_t cacheChanges();
    static void setResLoaded(const std::string& url, ResContent content);
    // Removes the path; a bitmap's pixels are released first, for every holder.
    static void clearResLoaded(const std::string& url);
    static void clearAllCache();

    // Where downloads go and what drives the watchdog; App's services unless set.
    static void setNetService(platform::net::NetService* service);
    static platform::net::NetService* netService();
    static void setTimer(TimerManager* timer);

    // Decoders of the display layer: a picture into a bitmap (nullptr when the bytes are none),
    // a resource package into the shared definitions (false when the bytes are none), and the
    // release of a bitmap's pixels.
    static inline std::function<std::shared_ptr<platform::display::BitmapData>(
        const std::vector<std::uint8_t>&, const std::string& url)>
        pictureDecoder;
    static inline std::function<bool(const std::vector<std::uint8_t>&, const std::string& url)>
        packageDecoder;
    static inline std::function<void(const std::shared_ptr<platform::display::BitmapData>&)> bitmapReleaser;

  private:
    void check();
    void complete(std::vector<std::uint8_t> body);
    void fail(const std::string& what);
    void end(ResContent content);
    void closeDownload();
    TimerManager& timer() const;

    std::string url_;
    std::uint32_t kind_ = 0;
    handlers::HandlerPtr completion_;
    handlers::HandlerPtr progress_;
    bool isCache_ = true;
    bool loading_ = false;
    std::uint64_t bytesLoaded_ = 0;
    std::uint64_t bytesAtCheck_ = 0;
    std::unique_ptr<platform::net::URLLoader> loader_;
};

}  // namespace osvan::core::managers
