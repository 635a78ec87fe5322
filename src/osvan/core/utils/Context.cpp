/*
 * Records the screen's sizes and side margins from the stage and reads the density out of the
 * runtime's capability string. Until init runs, the sizes are 0 and DPI is not-a-number, so init
 * has to come before any code that reads them. Calling init again recomputes all of them.
 */
#include "osvan/core/utils/Context.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "osvan/core/utils/ConstPlatform.h"
#include "osvan/core/utils/ValueConvert.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Capabilities.h"

namespace osvan::core::utils {

namespace {
// Set by whichever construction comes first, so a Context made directly before the first
// getInstance call makes getInstance itself throw.
bool constructed = false;
}

double Context::DPI = std::nan("");

Context& Context::getInstance() {
    static Context c;
    return c;
}

Context::Context() {
    if (constructed) throw std::logic_error("use getInstance function instead.");
    constructed = true;
}

void Context::init(const platform::display::Stage& stage) {
    stageWidth_ = stage.fullScreenWidth();
    stageHeight_ = stage.fullScreenHeight();
    uiAdaptWidth_ = stageWidth_;
    uiAdaptHeight_ = stageHeight_;
    uiDesignWidth_ = ConstPlatform::StandardWidth;
    uiDesignHeight_ = ConstPlatform::StandardHeight;
    offset_left_ = offset_right_ = 0;
    // The two tests run in rising order and the wider one overwrites: 1280 keeps 0 and 0, 1600
    // gives 30 and 80, 2000 gives 40 and 90.
    if (uiAdaptWidth_ >= 1519) {
        offset_left_ = 30;
        offset_right_ = 80;
    }
    if (uiAdaptWidth_ >= 1920) {
        offset_left_ = 40;
        offset_right_ = 90;
    }
    stageRect_ = platform::display::Rectangle{0, 0, double(stageWidth_), double(stageHeight_)};
    // The device's density as its capability string reports it (the window backend fills it from
    // the display; headless runs report the runtime's default of 160).
    DPI = parseDpi(platform::runtime::Capabilities::serverString());
}

double Context::parseDpi(const std::string& capabilities) {
    // The '&' belongs to the search, so a key that merely ends in "DP" does not match, and neither
    // does an entry at the very start of the string. In "A=t&DP=326&B=1" at is 3, start 7 and end
    // 10, which cuts out "326".
    const auto at = capabilities.find("&DP=");
    if (at == std::string::npos) return std::nan("");
    const auto start = at + 4;
    const auto end = capabilities.find('&', start);
    const std::string v =
        capabilities.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // parseNumber turns empty text into 0, so an empty entry is caught here to stay not-a-number.
    if (v.empty()) return std::nan("");
    return ValueConvert::parseNumber(v);
}

}  // namespace osvan::core::utils
