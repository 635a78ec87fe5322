/*
 * Downloads one resource into memory, passing on whole-percent changes and ending in onComplete or
 * onError. Each load() starts with a fresh stream and a cleared record; the stream's callbacks
 * point back to this object, which owns it.
 */
#include "preloader/RESLoader.h"

#include "platform/net/NetError.h"
#include "platform/net/URLLoader.h"

namespace preloader {

RESLoader::RESLoader(LibData data, platform::net::NetService& net, std::int64_t idleTimeoutMs,
                     std::size_t maxBytes)
    : ALoader(std::move(data)), net_(net), idleTimeoutMs_(idleTimeoutMs), maxBytes_(maxBytes) {}

RESLoader::~RESLoader() = default;

void RESLoader::load() {
    // Back to 0 percent, or a repeated load would stay silent wherever its percent equals the last
    // one reported.
    _loadData = LoadData();
    bytes_.clear();
    stream_ = std::make_unique<platform::net::URLLoader>(net_);
    stream_->dataFormat = platform::net::URLLoaderDataFormat::Binary;
    stream_->onData = sink;
    auto* stream = stream_.get();
    stream->onProgress = [this](std::uint64_t loaded, std::uint64_t total) {
        // The record is updated even without a listener. Of 1000 bytes, 501 and then 505 both give
        // 50, so onPercent is called once.
        if (_loadData.calcPercent(loaded, total) && onPercent) onPercent(_loadData.percent());
    };
    stream->onComplete = [this, stream] {
        const int status = stream->status();
        if (status != 0 && status != 200) {
            if (onError) onError("HTTP " + std::to_string(status));
            return;
        }
        bytes_ = stream->takeBytes();
        if (onComplete) onComplete();
    };
    auto failed = [this](const platform::net::NetError& e) {
        if (onError) onError(e.text);
    };
    stream->onIoError = failed;
    stream->onSecurityError = failed;
    platform::net::URLRequest request(data_.url);
    request.idleTimeoutMs = idleTimeoutMs_;
    request.maxBytes = maxBytes_;
    stream->load(request);
}

void RESLoader::close() {
    if (stream_) stream_->close();
}

}  // namespace preloader
