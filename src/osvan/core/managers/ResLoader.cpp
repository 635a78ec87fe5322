/*
 * Runs a single download from request to decoded content and keeps the process-wide cache that all
 * loaders share. A load either finds its path in the cache or starts a URLLoader, whose callbacks
 * lead to complete or fail. A cache hit, a decoded body, an error and a watchdog timeout all
 * finish in end, which clears the state and runs the completion; tryToCloseLoad alone stops
 * without it. The cache and the service pointers are plain globals without a lock, so calls must
 * not overlap across threads.
 */
#include "osvan/core/managers/ResLoader.h"

#include <exception>
#include <unordered_map>

#include "App.h"
#include "Config.h"
#include "osvan/core/utils/ObjectUtils.h"
#include "platform/amf/AmfFile.h"
#include "platform/display/BitmapData.h"
#include "platform/display/ResourcePackage.h"
#include "platform/net/NetService.h"
#include "platform/net/URLLoader.h"
#include "platform/skeletal/SkeletonFile.h"

namespace osvan::core::managers {

using platform::data::Value;

namespace {

// Built on first use, so code that runs during static initialization can reach it too.
std::unordered_map<std::string, ResContent>& cache() {
    static std::unordered_map<std::string, ResContent> c;
    return c;
}
std::uint64_t gCacheChanges = 0;
// Both pointers are borrowed: the caller keeps the object alive while it is set, and null brings
// back App's own service.
platform::net::NetService* gNet = nullptr;
TimerManager* gTimer = nullptr;

}  // namespace

// Defined here because the header only forward-declares URLLoader, and the unique_ptr member needs
// the full type.
ResLoader::ResLoader() = default;

ResLoader::~ResLoader() {
    // Without this the timer would go on calling check on a destroyed loader.
    if (loading_) timer().clearTimer(this, &ResLoader::check);
}

void ResLoader::setNetService(platform::net::NetService* service) {
    gNet = service;
}

// Read when a loader builds its URLLoader on its first real download; a service set later does not
// reach loaders that already have one.
platform::net::NetService* ResLoader::netService() {
    return gNet ? gNet : &App::net();
}

void ResLoader::setTimer(TimerManager* t) {
    gTimer = t;
}

// Looked up on each call, so change the timer only while no load runs: otherwise clearTimer asks a
// different manager than the one doLoop armed.
TimerManager& ResLoader::timer() const {
    return gTimer ? *gTimer : App::timer();
}

ResContent ResLoader::getResLoaded(const std::string& url) {
    const ResContent* hit = findResLoaded(url);
    return hit ? *hit : ResContent{};
}

const ResContent* ResLoader::findResLoaded(const std::string& url) {
    auto it = cache().find(url);
    return it == cache().end() ? nullptr : &it->second;
}

std::uint64_t ResLoader::cacheChanges() {
    return gCacheChanges;
}

void ResLoader::setResLoaded(const std::string& url, ResContent content) {
    // Failures are not cached, so the next load of the path goes to the network again.
    if (content.empty()) return;
    cache()[url] = std::move(content);
    ++gCacheChanges;
}

void ResLoader::clearResLoaded(const std::string& url) {
    auto it = cache().find(url);
    if (it == cache().end()) return;
    // Must come before the erase, which may drop the last reference to the bitmap.
    if (it->second.bitmap() && bitmapReleaser) bitmapReleaser(it->second.bitmap());
    cache().erase(it);
    ++gCacheChanges;
}

// Unlike clearResLoaded, this does not call bitmapReleaser: bitmaps still held elsewhere keep
// their pixels.
void ResLoader::clearAllCache() {
    cache().clear();
    ++gCacheChanges;
}

std::size_t ResLoader::maxBytesOf(std::uint32_t kind) {
    switch (kind) {
        case SWF:
            return platform::display::ResourcePackage::kMaxFileBytes;
        case BMD:
            return platform::display::BitmapData::kMaxFileBytes;
        case TXT:
            return kMaxTextBytes;
        case AMF:
        case DB:
            return kMaxAmfBytes;
        default:
            // Skeletal animations and other raw files.
            return platform::skeletal::SkeletonFile::kMaxFileBytes;
    }
}

void ResLoader::load(const std::string& url, std::uint32_t kind, handlers::HandlerPtr completion,
                     handlers::HandlerPtr progress, bool isCache) {
    // The earlier request is abandoned: its completion is overwritten below without being run.
    if (loading_) {
        App::log().warn(this, "Loader is try to close.", url_);
        tryToCloseLoad();
    }
    url_ = url;
    kind_ = kind;
    completion_ = std::move(completion);
    progress_ = std::move(progress);
    isCache_ = isCache;

    // The look-up is by path alone: it ignores the kind, and isCache false only prevents storing,
    // not reading.
    if (ResContent hit = getResLoaded(url); !hit.empty()) {
        end(std::move(hit));
        return;
    }
    bytesLoaded_ = bytesAtCheck_ = 0;
    loading_ = true;
    if (Config::checkLoadSpeed) timer().doLoop(kWatchdogMs, this, &ResLoader::check);

    if (!loader_) loader_ = std::make_unique<platform::net::URLLoader>(*netService());
    loader_->dataFormat =
        kind == TXT ? platform::net::URLLoaderDataFormat::Text : platform::net::URLLoaderDataFormat::Binary;
    loader_->onProgress = [this](std::uint64_t loaded, std::uint64_t total) {
        bytesLoaded_ = loaded;
        if (progress_) {
            // A total of 0 reports 0.0 instead of dividing by zero; 512 of 2048 bytes reports
            // 0.25.
            const double f = total ? static_cast<double>(loaded) / static_cast<double>(total) : 0.0;
            progress_->executeWith(handlers::HandlerArgs{f});
        }
    };
    loader_->onComplete = [this] { complete(loader_->takeBytes()); };
    loader_->onIoError = [this](const platform::net::NetError& e) { fail(e.text); };
    loader_->onSecurityError = [this](const platform::net::NetError& e) { fail(e.text); };
    // Only the request uses the resolved path; the cache key and the log messages keep the path as
    // the caller gave it.
    platform::net::URLRequest request(App::getResPath(url));
    request.maxBytes = maxBytesOf(kind);
    loader_->load(request);
}

void ResLoader::closeDownload() {
    try {
        if (loader_) loader_->close();
    } catch (...) {
        // Errors while stopping are of no interest.
    }
}

// Leaves completion_ in place, which lets check stop the download first and then report the
// failure through end.
void ResLoader::tryToCloseLoad() {
    closeDownload();
    timer().clearTimer(this, &ResLoader::check);
    loading_ = false;
}

void ResLoader::fail(const std::string& what) {
    App::log().error(this, "Load Error:", what);
    end({});
}

void ResLoader::complete(std::vector<std::uint8_t> body) {
    ResContent content;
    try {
        switch (kind_) {
            case SWF:
                if (packageDecoder && packageDecoder(body, url_)) {
                    // The definitions now live with the decoder's owner; the 1 makes the content
                    // non-empty, so the path can be cached and counts as loaded.
                    content = ResContent(Value(1));
                } else {
                    App::log().error(this, "Load Error:", "not a resource package: " + url_);
                }
                break;
            case BMD:
                if (pictureDecoder) content = ResContent(pictureDecoder(body, url_));
                if (content.empty()) App::log().error(this, "Load Error:", "not a picture: " + url_);
                break;
            case AMF:
                content = ResContent(utils::ObjectUtils::readAMF(body));
                break;
            case TXT:
                content = ResContent(Value(std::string(body.begin(), body.end())));
                break;
            case DB:
                content = ResContent(platform::amf::AmfFile::decode(body));
                break;
            case BYTE:
                content = ResContent(Value::bytes(std::move(body)));
                break;
            default:
                break;
        }
    } catch (const std::exception& e) {
        App::log().error(this, "Load Error:", std::string(e.what()) + ": " + url_);
        content = {};
    }
    // Stored before end so that the completion handler already finds the path in the cache. Empty
    // content is ignored there.
    if (isCache_) setResLoaded(url_, content);
    end(std::move(content));
}

// The watchdog, the flag and the progress handler are cleared before the completion runs, so the
// handler sees an idle loader and may call load again.
void ResLoader::end(ResContent content) {
    timer().clearTimer(this, &ResLoader::check);
    loading_ = false;
    progress_.reset();
    if (auto done = std::move(completion_)) {
        // Emptied before the call: a load started inside the handler stores its own completion,
        // which must not be wiped afterwards.
        completion_.reset();
        done->executeWith(handlers::HandlerArgs{std::move(content)});
    }
}

void ResLoader::check() {
    // Compares the bytes gained since the last check, not the total. With the limit at 1024, going
    // from 3000 to 3900 gains 900 and times out, while 4100 gains 1100 and passes. The signed cast
    // turns a count that fell back into a negative gain, not a huge one.
    if (static_cast<std::int64_t>(bytesLoaded_ - bytesAtCheck_) < minBytePer5Second) {
        App::log().error(this, "load time out:" + url_);
        tryToCloseLoad();
        end({});
        return;
    }
    // Moves the baseline, so a fast start does not make up for a later stall.
    bytesAtCheck_ = bytesLoaded_;
}

}  // namespace osvan::core::managers
