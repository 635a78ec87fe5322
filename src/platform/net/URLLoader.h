#pragma once
// Loads one address as text or bytes, in the manner of the phone runtime's URL loader.
// Pictures are loaded as bytes and decoded by the display layer.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/net/NetService.h"

namespace platform::net {

enum class URLLoaderDataFormat { Text, Binary };

class URLLoader {
  public:
    explicit URLLoader(NetService& service);
    ~URLLoader();
    URLLoader(const URLLoader&) = delete;
    URLLoader& operator=(const URLLoader&) = delete;

    URLLoaderDataFormat dataFormat = URLLoaderDataFormat::Binary;

    // A load already running is closed first; its handlers do not run.
    void load(const URLRequest& request);
    void close();
    bool loading() const { return id_ != 0; }

    // Filled at completion. text() is the body as UTF-8, without a byte-order mark.
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::vector<std::uint8_t> takeBytes() { return std::move(bytes_); }
    std::string text() const;
    std::uint64_t bytesLoaded() const { return loaded_; }
    std::uint64_t bytesTotal() const { return total_; }  // 0 when not announced
    int status() const { return status_; }

    std::function<void()> onOpen;
    std::function<void(std::uint64_t loaded, std::uint64_t total)> onProgress;
    std::function<void(int status)> onHttpStatus;
    std::function<void()> onComplete;
    // I/O errors include HTTP error statuses, time-outs and stalls; see NetError::kind.
    std::function<void(const NetError&)> onIoError;
    std::function<void(const NetError&)> onSecurityError;
    // Set before load: the body goes here as it arrives instead of into bytes() (see
    // TransferHandlers::onData); false stops the load with an I/O error.
    std::function<bool(const std::uint8_t* data, std::size_t size)> onData;

  private:
    NetService& service_;
    std::weak_ptr<const void> serviceLife_;
    NetService::TransferId id_ = 0;
    std::vector<std::uint8_t> bytes_;
    std::uint64_t loaded_ = 0;
    std::uint64_t total_ = 0;
    int status_ = 0;
};

}  // namespace platform::net
