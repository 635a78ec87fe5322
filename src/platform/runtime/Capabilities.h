#pragma once
// What the device reports about itself: screen size and density, and the capability string
// ("key=value" pairs joined by "&", values URL-encoded) in which the density is "DP".

#include <string>

namespace platform::runtime {

class Capabilities {
  public:
    static double screenDPI() { return state().dpi; }
    static int screenResolutionX() { return state().width; }
    static int screenResolutionY() { return state().height; }
    static std::string os() { return "Linux"; }
    static std::string serverString();
    // Set by the backend from the display (and by tests).
    static void setScreen(int width, int height, double dpi);

  private:
    struct State {
        int width = 800, height = 480;
        double dpi = 160;
    };
    static State& state();
};

}  // namespace platform::runtime
