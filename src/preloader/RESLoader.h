#pragma once
// Downloads one file into memory as bytes, or hands its bytes to a sink as they arrive, reporting
// each change of the whole percent.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/data/Value.h"
#include "preloader/ALoader.h"

namespace platform::net {
class NetService;
class URLLoader;
}  // namespace platform::net

namespace preloader {

class RESLoader : public ALoader {
  public:
    // `idleTimeoutMs`: the download fails when no byte arrives for that long (0: no limit).
    // `maxBytes`: it fails at the first byte past this (0: the service's limit).
    RESLoader(LibData data, platform::net::NetService& net, std::int64_t idleTimeoutMs = 0,
              std::size_t maxBytes = 0);
    ~RESLoader() override;

    void load() override;
    void close();
    const platform::data::Bytes& bytes() const { return bytes_; }
    platform::data::Bytes takeBytes() { return std::move(bytes_); }

    // Set before load: the body goes here as it arrives and bytes() stays empty; false fails the
    // download.
    std::function<bool(const std::uint8_t* data, std::size_t size)> sink;
    std::function<void(int percent)> onPercent;
    std::function<void()> onComplete;
    std::function<void(const std::string& why)> onError;

  private:
    platform::net::NetService& net_;
    std::int64_t idleTimeoutMs_;
    std::size_t maxBytes_;
    std::unique_ptr<platform::net::URLLoader> stream_;
    platform::data::Bytes bytes_;
};

}  // namespace preloader
