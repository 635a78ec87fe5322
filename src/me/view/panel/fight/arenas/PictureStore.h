#pragma once
// Remote pictures fetched once as bytes and kept in application storage under
// "ResRemote/pic/New/": a stored picture that decodes is shown from storage; one that no longer
// decodes is deleted and fetched again; downloaded bytes are written (atomically) only when they
// decode as a picture, so a failed, cut-off or wrong download is never kept.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::display {
class BitmapData;
}
namespace platform::fs {
class ApplicationStorage;
}
namespace platform::net {
class NetService;
}

namespace me::view::panel::fight::arenas {

class RESLoader;

class PictureStore {
  public:
    static constexpr const char* kFolder = "ResRemote/pic/New/";
    // The picture, or null when it could not be had (logged).
    using Done = std::function<void(std::shared_ptr<platform::display::BitmapData>)>;

    explicit PictureStore(std::shared_ptr<const platform::fs::ApplicationStorage> storage,
                          platform::net::NetService* service = nullptr);
    ~PictureStore();

    // `fileName` names the file under the folder; it must pass the storage's path guard. A second
    // request for a name whose download is running waits for the same download.
    void get(const std::string& fileName, const std::string& url, Done done);
    std::size_t downloads() const { return downloads_; }

  private:
    struct Pending {
        std::shared_ptr<RESLoader> loader;
        std::vector<Done> waiting;
    };
    void finish(const std::string& path, std::shared_ptr<platform::display::BitmapData> picture);

    std::shared_ptr<const platform::fs::ApplicationStorage> storage_;
    platform::net::NetService* service_;
    std::map<std::string, Pending> pending_;
    std::size_t downloads_ = 0;
};

}  // namespace me::view::panel::fight::arenas
