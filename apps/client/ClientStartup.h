#pragma once
// What the phone's app package does before the main package runs, for this desktop build: it
// installs the simulated channel SDK as the native side of the extension channel, starts the
// SDK with the build's start-up key, and puts the main class on the stage once the SDK is up.

#include <cstdint>
#include <memory>
#include <string>

namespace platform::native {
class SimulatedChannelSdk;
}
namespace platform::runtime {
class Application;
}
class ZumbraClientMobile;

namespace client {

class ClientStartup {
  public:
    struct Options {
        // Answer delays of the simulated SDK, so that each start-up screen can be seen.
        std::int64_t channelDelayMs = 300;
        std::int64_t updateDelayMs = 1500;
        // The channel account the simulated SDK logs in with (its default when empty).
        std::string account;
    };

    ClientStartup(platform::runtime::Application& app, Options options);
    ~ClientStartup();

    const std::shared_ptr<ZumbraClientMobile>& main() const { return main_; }
    platform::native::SimulatedChannelSdk& sdk() { return *sdk_; }
    // The login screen has been asked for (the start-up is over).
    bool reachedLogin() const;

  private:
    platform::runtime::Application& app_;
    std::shared_ptr<platform::native::SimulatedChannelSdk> sdk_;
    std::shared_ptr<ZumbraClientMobile> main_;
};

}  // namespace client
