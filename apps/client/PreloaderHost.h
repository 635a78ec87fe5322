#pragma once
// What the phone's app package does around the preloader, for this desktop build: it installs the
// simulated channel SDK as the native side of the extension channel (whose paid orders a development
// server is told of, as a channel's server tells the game's), and puts the preloader, set up from
// the build's settings, on the stage.

#include <cstdint>
#include <memory>
#include <string>

#include "preloader/IGameMain.h"

namespace platform::native {
class SimulatedChannelSdk;
}
namespace platform::net {
class WaitedPost;
}
namespace platform::runtime {
class Application;
}
class REgengxinMustInit;

namespace client {

class PreloaderHost {
  public:
    struct Options {
        // Answer delays of the simulated SDK, so that each start-up screen can be seen.
        std::int64_t channelDelayMs = 300;
        std::int64_t updateDelayMs = 1500;
        std::string server;  // development set: HOST:PORT instead of the build's server
        // The channel account the simulated SDK logs in with (its default when empty).
        std::string account;
    };

    PreloaderHost(platform::runtime::Application& app, Options options);
    ~PreloaderHost();

    // False (with a message on standard error) when the preloader could not be set up.
    bool ok() const { return preloader_ != nullptr; }
    // The preloader or the game has stopped for good.
    bool stopped() const;
    preloader::IGameMain* game() const;
    REgengxinMustInit& preloader() { return *preloader_; }

    platform::native::SimulatedChannelSdk& sdk() { return *sdk_; }

    static bool acceptsServer(const std::string& host);
    // The packaged main package's game, verified; nullptr (with a message) when it cannot be had.
    static std::unique_ptr<preloader::IGameMain> packagedGame();

  private:
    std::shared_ptr<platform::native::SimulatedChannelSdk> sdk_;
    // With a development server: where the channel's server reports paid orders.
    std::shared_ptr<platform::net::WaitedPost> paidOrders_;
    std::shared_ptr<REgengxinMustInit> preloader_;
};

}  // namespace client
