#pragma once
// Loads a resource package or a picture by address, singly or as a list one after another, with
// three retries 100 ms apart (the later ones with a cache-busting "r" parameter), and hands out
// the symbols of a loaded package. A load in flight stays alive without its creator holding it.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace platform::display {
class BitmapData;
class DisplayObject;
class ResourcePackage;
}  // namespace platform::display
namespace platform::net {
class NetService;
class URLLoader;
}  // namespace platform::net

namespace fw::net {

class File : public std::enable_shared_from_this<File> {
  public:
    static constexpr int limit = 3;
    static constexpr double kRetryDelayMs = 100;
    static constexpr std::int64_t kIdleTimeoutMs = 15000;

    using ListComplete = std::function<void(const std::vector<std::shared_ptr<File>>&)>;
    // (count, index, percent, speed text)
    using ListProgress = std::function<void(int, int, int, const std::string&)>;
    using OneCompleted = std::function<void(const std::shared_ptr<File>&, int, bool)>;
    using ListError = std::function<void(int)>;

    // Without a service, the framework's (App::net()).
    static std::shared_ptr<File> create(platform::net::NetService* service = nullptr);
    ~File();

    static int loadList(const std::vector<std::string>& list, ListComplete complete,
                        ListProgress progress = nullptr, OneCompleted oneCompleted = nullptr,
                        ListError error = nullptr, platform::net::NetService* service = nullptr);
    static void stopLoadList(int id);
    // Optional address-to-version function; none is installed in this build.
    static std::function<std::string(const std::string&)> onVersion;

    // A null address does nothing.
    void load(const std::optional<std::string>& uri);
    // Throws std::runtime_error "<name> not found in <address>\n<reason>" for a missing symbol.
    void getClassByName(const std::string& name) const;
    std::shared_ptr<platform::display::DisplayObject> getClassObject(const std::string& name) const;

    const std::string& address() const { return address_; }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    const std::shared_ptr<platform::display::BitmapData>& bitmap() const { return bitmap_; }
    const std::shared_ptr<platform::display::ResourcePackage>& package() const { return package_; }
    bool useCrtDomain() const { return true; }
    // The address of the latest attempt, with its query.
    const std::string& requestedUrl() const { return requested_; }

    std::function<void(std::uint64_t total, std::uint64_t loaded, const std::string& speed)> onProgress;
    std::function<void()> onComplete;
    std::function<void()> onError;

  private:
    explicit File(platform::net::NetService* service);
    void attempt();
    void failed(const std::string& reason);
    void retry();
    void finish(bool ok);
    std::string speedText(std::uint64_t loaded);

    static std::set<std::shared_ptr<File>>& inFlight();
    static std::map<int, bool>& lists();
    static void next(int id, std::vector<std::string> list, std::size_t i,
                     std::shared_ptr<std::vector<std::shared_ptr<File>>> files, ListComplete complete,
                     ListProgress progress, OneCompleted oneCompleted, ListError error,
                     platform::net::NetService* service);

    platform::net::NetService* service_;
    std::unique_ptr<platform::net::URLLoader> stream_;
    std::string address_, requested_, error_;
    int r_ = 0;
    int retriesLeft_ = limit;
    std::vector<std::uint8_t> bytes_;
    std::shared_ptr<platform::display::BitmapData> bitmap_;
    std::shared_ptr<platform::display::ResourcePackage> package_;
    double speed_ = 0;
    std::uint64_t lastLoaded_ = 0;
    double lastMs_ = -1;
};

}  // namespace fw::net
