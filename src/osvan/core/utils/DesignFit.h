#pragma once
// Where a picture drawn for the design size must stand to fill the whole screen when its panel keeps
// the design size, is scaled to fit the screen and is centred on it: the screen's shape beyond the
// design's (a 16:9 or wider phone) would otherwise show what lies under the panel at its sides.

#include "platform/display/Rectangle.h"

namespace platform::display {
class DisplayObject;
}

namespace osvan::core::utils {

class DesignFit {
  public:
    // In the panel's own coordinates: the design rectangle grown evenly, keeping its shape, until
    // it covers the screen of the given size (at least the design rectangle itself).
    static platform::display::Rectangle cover(double screenWidth, double screenHeight);
    // The same for the context's adapt size.
    static platform::display::Rectangle cover();
    // Places and sizes the picture on cover().
    static void fill(platform::display::DisplayObject& picture);
};

}  // namespace osvan::core::utils
