#pragma once
// A view's holder on one of the map's icon layers (its countdown box, collect or steal icon). The
// layers draw the holders in the order their views were put there; a holder made later, when its
// view first needs it, takes its place by its order among those already standing.

#include <cstdint>
#include <memory>

#include "platform/display/Sprite.h"

namespace me::view::scene::map {

class IconHolder : public platform::display::Sprite {
  public:
    // The serial of the putting of the view, times two, and one more for the holder standing
    // above the view's other one on the same layer.
    std::uint64_t order = 0;

    // A fresh serial for a view put on the layers now: later than every one given before.
    static std::uint64_t nextSerial();
    // Puts the holder above every holder of the layer of a lower order and under every one of a
    // higher.
    static void putInOrder(platform::display::DisplayObjectContainer& layer,
                           const std::shared_ptr<IconHolder>& holder);
};

}  // namespace me::view::scene::map
