/*
 * Computes the rectangle that lets a design-sized picture cover the whole screen, and applies it
 * to a display object. The version without arguments takes the sizes from Context, so
 * Context::init has to run first; until then they are 0 and the plain design rectangle comes back.
 */
#include "osvan/core/utils/DesignFit.h"

#include <algorithm>

#include "osvan/core/utils/ConstPlatform.h"
#include "osvan/core/utils/Context.h"
#include "platform/display/DisplayObject.h"

namespace osvan::core::utils {

platform::display::Rectangle DesignFit::cover(double screenWidth, double screenHeight) {
    const double dw = ConstPlatform::StandardWidth, dh = ConstPlatform::StandardHeight;
    if (screenWidth <= 0 || screenHeight <= 0) return {0, 0, dw, dh};
    // The panel's scale, and the screen in the panel's coordinates.
    const double scale = std::min(screenWidth / dw, screenHeight / dh);
    // For a 1600 x 720 screen scale is min(2, 1.5) = 1.5, so the screen measures about 1066.7 x
    // 480 in panel units and grow is 1.333. The result is about 1066.7 x 640 at (-133.3, -80):
    // exact in width, overlapping above and below.
    const double grow = std::max({1.0, screenWidth / scale / dw, screenHeight / scale / dh});
    const double w = dw * grow, h = dh * grow;
    return {(dw - w) / 2, (dh - h) / 2, w, h};
}

platform::display::Rectangle DesignFit::cover() {
    const auto& ctx = Context::getInstance();
    return cover(ctx.uiAdaptWidth(), ctx.uiAdaptHeight());
}

void DesignFit::fill(platform::display::DisplayObject& picture) {
    const auto r = cover();
    picture.setX(r.x);
    picture.setY(r.y);
    picture.setWidth(r.width);
    picture.setHeight(r.height);
}

}  // namespace osvan::core::utils
