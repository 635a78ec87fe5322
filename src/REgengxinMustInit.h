#pragma once
// The preloader: the program's root display. It starts the channel SDK, reads the channel's
// version file, keeps a verified copy of the main package in the app storage current, and starts
// the main class ZumbraClientMobile from the cached, downloaded or packaged package as its child.
// No package runs, and none is cached, before its Ed25519 signature has been checked.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/Value.h"
#include "platform/display/Sprite.h"
#include "platform/fs/ApplicationStorage.h"
#include "platform/fs/FileFolder.h"
#include "platform/fs/StreamedFile.h"
#include "platform/loader/PackageLoader.h"
#include "platform/net/NetService.h"
#include "preloader/IGameMain.h"
#include "preloader/MainxmlLoad.h"
#include "preloader/RESLoader.h"

namespace platform::display {
class Shape;
class TextField;
}  // namespace platform::display
namespace platform::native {
class ExtensionContext;
}

class REgengxinMustInit : public platform::display::Sprite {
  public:
    // The channel folder on the download server.
    static constexpr const char* kPlatform = "fenwick";
    // The main package: its file in the channel folder, in "iso/" of the storage and in
    // "pro_res/iso/" of the application directory, with its signature beside it.
    static constexpr const char* kPackageFile = "ZumbraClientMobile.so";
    static constexpr const char* kPackageName = "ZumbraClientMobile";
    static constexpr const char* kCachedPackage = "iso/ZumbraClientMobile.so";
    static constexpr const char* kPackagedPackage = "pro_res/iso/ZumbraClientMobile.so";
    // The main package is the game's native library, its size set by the kind of build (about
    // 27 MB signed in a development or release build, near 550 MiB in a sanitizer build): its
    // download stops past the size class the build names (GAME_MAX_PACKAGE_MIB).
    static constexpr std::size_t kMaxPackageBytes = std::size_t{GAME_MAX_PACKAGE_MIB} * 1024 * 1024;
    static constexpr const char* kProgressPrefix = "加载少量配置：";

    enum class Source { None, Cache, Download, Packaged };
    enum class State { WaitingSdk, ReadingVersion, Downloading, Loading, Running, Asking, Stopped };

    struct Setup {
        std::string downloadBase;       // the folder of this client version, ending in "/"
        std::string startupKey;         // sent with "initSDK"
        std::filesystem::path storage;  // app storage
        std::filesystem::path appDir;   // holds pro_res/iso/
        std::optional<platform::loader::PackageVerifier> verifier;  // none: no package is started
        std::string packagedVersion;  // the release the packaged copy is signed as
        platform::net::NetSettings net = platform::net::NetSettings::buildDefaults();
        std::function<std::int64_t()> clock;  // milliseconds
        std::int64_t sdkTimeoutMs = 30000;
        std::int64_t fileTimeoutMs = 20000;
        std::int64_t stallTimeoutMs = 20000;  // a download with no byte for this long fails
        std::int64_t fallBackDelayMs = 2000;  // how long a failed download's prompt shows alone
        preloader::IGameMain::Settings game;
        std::function<void()> quit;  // the prompt's quit button
    };

    explicit REgengxinMustInit(Setup setup);
    ~REgengxinMustInit() override;

    // Subscribes to the channel and sends "initSDK"; call once, after construction.
    void init();

    // The cached version, or "0"; set when the version file has arrived.
    static inline std::string oldversionNumber = "0";

    State state() const { return state_; }
    Source startedFrom() const { return source_; }
    preloader::IGameMain* game() const { return game_.get(); }
    double scaleFactor() const { return scale_; }
    // The prompt's text, empty while none is shown.
    std::string promptText() const;
    std::string progressLabel() const;
    double progressWidth() const;
    // Every line written to the native log, in order.
    const std::vector<std::string>& logLines() const { return log_; }

    // The prompt's buttons (also reached by tapping them).
    void retry();
    void quitGame();

  private:
    void log(const std::string& line);
    void sendInit();
    void onStatus(const std::string& code);
    void onFrame();
    void start();
    void requestVersionFile();
    void onVersionFile();
    void decide();
    void startFromCache();
    void download();
    void onPackageDownloaded();
    void onSignatureDownloaded(platform::data::Bytes signature);
    void startPackaged();
    void fallBack(const std::string& text);
    // After a failed download: the verified cache of the same version, else the packaged copy.
    void startAfterFailedDownload();
    void launch(const std::shared_ptr<platform::loader::CodePackage>& package, Source source);
    void dropCache();
    void showProgress();
    void setPercent(int percent);
    void showPrompt(const std::string& text, bool choice);
    void hidePrompt();
    void centre(platform::display::DisplayObject& node, double y = -1);

    Setup setup_;
    platform::net::NetService net_;
    platform::fs::ApplicationStorage storage_;
    platform::fs::FileFolder appDir_;
    std::optional<platform::loader::PackageLoader> loader_;
    // The downloaded package as checked, until the cached file has been read back.
    std::shared_ptr<const platform::loader::PackageLoader::Checked> checked_;
    preloader::MainxmlLoad xml_;
    std::unique_ptr<preloader::RESLoader> download_;
    // The package being downloaded, written to the storage as it arrives, unchecked until its
    // signature has come: it takes the cache's name only once checked.
    std::unique_ptr<platform::fs::StreamedFile> staged_;
    std::unique_ptr<preloader::RESLoader> signature_;
    std::shared_ptr<platform::native::ExtensionContext> channel_;
    std::shared_ptr<platform::loader::CodePackage> package_;
    std::unique_ptr<preloader::IGameMain> game_;
    std::shared_ptr<platform::display::DisplayObject> main_;

    std::shared_ptr<platform::display::Sprite> logo_;
    std::shared_ptr<platform::display::Sprite> progress_;
    std::shared_ptr<platform::display::Shape> bar_;
    std::shared_ptr<platform::display::TextField> label_;
    std::shared_ptr<platform::display::Sprite> prompt_;
    std::shared_ptr<platform::display::TextField> promptLabel_;

    State state_ = State::WaitingSdk;
    Source source_ = Source::None;
    std::function<void()> retry_;
    std::int64_t sdkDeadline_ = 0;
    std::int64_t fallBackAt_ = 0;
    bool downloaded_ = false;  // this run has downloaded a package already
    double scale_ = 1;
    std::vector<std::string> log_;
    std::uint32_t netHook_ = 0;
    std::uint32_t frameHook_ = 0;
    std::uint32_t waitHook_ = 0;
};
