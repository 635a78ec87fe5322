/*
 * Assembles the simulated SDK and the preloader, and starts the preloader as the last step of the
 * constructor. A failure on the way returns early with preloader_ null, which ok, stopped and game
 * all take into account. The callbacks capture the application by reference, so it must outlive
 * the SDK and the preloader. packagedGame is a separate path that gets the packaged game without
 * an instance of this class.
 */
#include "PreloaderHost.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <regex>

#include "REgengxinMustInit.h"
#include "platform/display/Stage.h"
#include "platform/fs/ApplicationStorage.h"
#include "platform/loader/PackageError.h"
#include "platform/loader/PackageLoader.h"
#include "platform/media/AudioDevice.h"
#include "platform/native/ExtensionRegistry.h"
#include "platform/native/SimulatedChannelSdk.h"
#include "platform/net/WaitedPost.h"
#include "platform/runtime/Application.h"

namespace client {

// The build's package key, written by the build from its signing key.
extern const char* const kPackagePublicKey;

namespace {

constexpr const char* kExtensionId = "com.quenda.mirbane";

// The packaged copy lies beside the program.
std::filesystem::path programFolder() {
    // With an error code, a failed link read does not throw; the current directory then stands in
    // for the program's folder.
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : exe.parent_path();
}

std::string downloadBase(const std::string& server) {
    // Nothing is inserted between host and folder, so GAME_DOWNLOAD_FOLDER has to bring its own
    // leading slash.
    return "https://" + (server.empty() ? std::string(GAME_HOST_DOWNLOAD) : server) + GAME_DOWNLOAD_FOLDER;
}

}  // namespace

bool PreloaderHost::acceptsServer(const std::string& host) {
    // The whole string must match: host:8443 passes, while a missing port or a trailing path
    // fails. The value is pasted into the https addresses built in this class, so it may hold only
    // a host and a port.
    static const std::regex plain("[A-Za-z0-9.-]{1,253}:[0-9]{1,5}");
    return GAME_SVR_FLAG == 1 && std::regex_match(host, plain);
}

PreloaderHost::PreloaderHost(platform::runtime::Application& app, Options options) {
    // On this return sdk_ is still null as well, so sdk() must not be called after it.
    if (!options.server.empty() && !acceptsServer(options.server)) {
        std::fprintf(stderr, "--server takes HOST:PORT and only in the development set\n");
        return;
    }
    platform::native::SimulatedChannelSdk::Config config;
    config.startupKey = GAME_SDK_STARTUP_KEY;
    // Like many channels, this one has no exit dialog of its own: the game asks before it quits.
    config.hasExitDialog = false;
    if (!options.account.empty()) {
        config.userId = options.account;
        config.plainUserId = true;
    }
    sdk_ = std::make_shared<platform::native::SimulatedChannelSdk>(config, [&app] { return app.now(); });
    sdk_->setDelay("getchanelstr", options.channelDelayMs);
    sdk_->setDelay("UmengManualUpdate", options.updateDelayMs);
    sdk_->onForceExit([&app] { app.quit(0, "the channel SDK's forceExit"); });
    // In the development set the channel's server is simulated as well: it tells the development
    // server of each paid order, as a live channel's server tells the game's.
    if (GAME_SVR_FLAG == 1) {
        const std::string host = options.server.empty() ? std::string(GAME_HOST_DOWNLOAD) : options.server;
        paidOrders_ = std::make_shared<platform::net::WaitedPost>();
        // The callback shares ownership of the post object and holds its own address string, so it
        // does not depend on this host object. A failed report is printed and not repeated.
        sdk_->onPaid([post = paidOrders_, url = "https://" + host + "/__devserver/paid"](
                         const platform::native::SimulatedChannelSdk::PaidOrder& order) {
            const auto answer = post->send(url, order.toJson(), "application/json");
            if (!answer.ok)
                std::fprintf(stderr, "the paid order %s was not reported: %s\n", order.orderId.c_str(),
                             answer.body.c_str());
        });
    }
    // The callback given to the registry shares ownership of the SDK, so the backend does not
    // depend on sdk_ alone to stay alive.
    auto sdk = sdk_;
    platform::native::ExtensionRegistry::instance().install(
        kExtensionId,
        [sdk](std::string_view) -> std::shared_ptr<platform::native::ExtensionBackend> { return sdk; });

    REgengxinMustInit::Setup setup;
    setup.downloadBase = downloadBase(options.server);
    setup.startupKey = GAME_SDK_STARTUP_KEY;
    setup.appDir = programFolder();
    setup.packagedVersion = GAME_MAIN_PACKAGE_VERSION;
    setup.clock = [&app] { return app.now(); };
    setup.game.server = options.server;
    setup.game.exit = [&app] { app.quit(0, "forceExitGame"); };
    setup.quit = [&app] { app.quit(1, "the preloader's 退出"); };
    try {
        setup.storage = platform::fs::ApplicationStorage::defaultRoot("ZumbraClientMobile");
        setup.verifier = platform::loader::PackageVerifier::fromHex(kPackagePublicKey);
        preloader_ = std::make_shared<REgengxinMustInit>(std::move(setup));
    } catch (const std::exception& e) {
        // An exception from the storage root, the key or the preloader's constructor ends here.
        // The SDK stays installed until the destructor uninstalls it.
        std::fprintf(stderr, "the preloader cannot start: %s\n", e.what());
        return;
    }
    app.stage().addChild(preloader_);
    // The sound drivers are probed beside the package's check and load; the login music, the
    // first sound, then starts without that wait.
    platform::media::AudioDevice::instance().openAhead();
    // Started last, when the backend is installed, the preloader is on the stage and the sound
    // device has been asked to open.
    preloader_->init();
}

PreloaderHost::~PreloaderHost() {
    // Pairs with openAhead in the constructor, but also runs when an early return skipped that
    // call.
    platform::media::AudioDevice::instance().finishOpening();
    if (preloader_ && preloader_->parent()) preloader_->parent()->removeChild(preloader_.get());
    platform::native::ExtensionRegistry::instance().uninstall(kExtensionId);
}

bool PreloaderHost::stopped() const {
    // A preloader that was never set up counts as stopped, so a loop waiting for the end does not
    // wait forever.
    if (!preloader_) return true;
    if (preloader_->state() == REgengxinMustInit::State::Stopped) return true;
    // While the preloader has no game yet, the answer is false.
    return preloader_->game() && preloader_->game()->stopped();
}

preloader::IGameMain* PreloaderHost::game() const {
    return preloader_ ? preloader_->game() : nullptr;
}

std::unique_ptr<preloader::IGameMain> PreloaderHost::packagedGame() {
    // Kept for the whole run, because the games it creates run code that belongs to the package. A
    // failed load leaves it null, so the next call tries again; after a success, further calls
    // create their game from the same package.
    static std::shared_ptr<platform::loader::CodePackage> package;
    try {
        if (!package) {
            platform::loader::PackageLoader loader(
                platform::loader::PackageVerifier::fromHex(kPackagePublicKey));
            package = loader.loadFile(platform::fs::FileFolder(programFolder()),
                                      REgengxinMustInit::kPackagedPackage,
                                      {REgengxinMustInit::kPackageName, GAME_MAIN_PACKAGE_VERSION});
        }
        return package->create<preloader::IGameMain>("ZumbraClientMobile");
    } catch (const platform::loader::PackageError& e) {
        std::fprintf(stderr, "the packaged main package cannot start: %s\n", e.what());
        return nullptr;
    }
}

}  // namespace client
