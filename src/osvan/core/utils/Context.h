#pragma once
// The screen: the device's full-screen size, the design size layouts are drawn for, the adapt
// size the interface is fitted to, the density and the side margins of wide screens.

#include <string>

#include "platform/display/Rectangle.h"

namespace platform::display {
class Stage;
}

namespace osvan::core::utils {

class Context {
  public:
    static constexpr double SDPI = 260;

    static Context& getInstance();
    // Refuses a second instance: "use getInstance function instead."
    Context();

    void init(const platform::display::Stage& stage);

    const platform::display::Rectangle& stageRect() const { return stageRect_; }
    int stageWidth() const { return stageWidth_; }
    int stageHeight() const { return stageHeight_; }
    int uiAdaptWidth() const { return uiAdaptWidth_; }
    int uiAdaptHeight() const { return uiAdaptHeight_; }
    int uiDesignWidth() const { return uiDesignWidth_; }
    int uiDesignHeight() const { return uiDesignHeight_; }
    int offset_left() const { return offset_left_; }
    int offset_right() const { return offset_right_; }

    // The reported dots per inch: the "DP" entry of the device's capabilities, read by init
    // (160 on a headless run; not-a-number when unknown), and it divided by SDPI.
    static double DPI;
    static double DpiScale() { return DPI / SDPI; }
    // The density entry "DP" of a capability string ("A=t&DP=326&..."); not-a-number without one.
    static double parseDpi(const std::string& capabilities);

  private:
    platform::display::Rectangle stageRect_;
    int stageWidth_ = 0, stageHeight_ = 0;
    int uiAdaptWidth_ = 0, uiAdaptHeight_ = 0;
    int uiDesignWidth_ = 0, uiDesignHeight_ = 0;
    int offset_left_ = 0, offset_right_ = 0;
};

}  // namespace osvan::core::utils
