#pragma once
// Reads the channel's version file: one `configuration` element under the root, with the
// attributes versionNum, hotupdate and mandatory. The raw bytes are kept, so that the cached
// copy is exactly what the server sent.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "platform/data/Value.h"
#include "preloader/LoadEvent.h"

namespace platform::net {
class NetService;
class URLLoader;
}  // namespace platform::net
namespace platform::fs {
class ApplicationStorage;
}

namespace preloader {

class MainxmlLoad {
  public:
    // Where the cached copy lives in the app storage.
    static constexpr const char* kCachedFile = "iso/configuration.xml";
    // A version file is a few lines; the download stops at the first byte past this.
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;

    explicit MainxmlLoad(platform::net::NetService& net);
    ~MainxmlLoad();
    MainxmlLoad(const MainxmlLoad&) = delete;
    MainxmlLoad& operator=(const MainxmlLoad&) = delete;

    // Starts loading; a load in flight is dropped. `timeoutMs` 0 waits for ever.
    void load(const std::string& url, std::int64_t timeoutMs = 0);
    // Takes a file that is already at hand (the cached copy); false when it is not a version file.
    bool parse(const platform::data::Bytes& bytes);

    std::string versionNumber() const { return version_; }
    bool hotupdate() const { return hotupdate_; }
    bool mandatory() const { return mandatory_; }
    const platform::data::Bytes& bytes() const { return bytes_; }
    // Replaces the cached copy with the kept bytes; throws FileError when it cannot.
    void writeXmlBytes(const platform::fs::ApplicationStorage& storage) const;

    std::function<void()> onComplete;
    std::function<void(const LoadEvent&)> onHttpError;
    // No answer, a transport error, a time-out or a file that is not a version file.
    std::function<void(const std::string& why)> onFailed;

  private:
    platform::net::NetService& net_;
    std::unique_ptr<platform::net::URLLoader> loader_;
    platform::data::Bytes bytes_;
    std::string version_;
    bool hotupdate_ = true;
    bool mandatory_ = true;
};

}  // namespace preloader
