#pragma once
// The scene `./run` shows until the game's start-up replaces it.

namespace platform::runtime {
class Application;
}

namespace client {

class DemoScene {
  public:
    static void build(platform::runtime::Application& app);
};

}  // namespace client
