#pragma once
// A filled rectangle at a place, for the small trees of the render tests (alpha 0: drawn with
// nothing seen, which still takes taps).

#include <memory>

#include "platform/display/Shape.h"

namespace rendertest {

inline std::shared_ptr<platform::display::Shape> box(double x, double y, double w, double h,
                                                     double alpha = 1) {
    auto s = std::make_shared<platform::display::Shape>();
    s->graphics().beginFill(0x336699, alpha);
    s->graphics().drawRect(0, 0, w, h);
    s->setX(x);
    s->setY(y);
    return s;
}

}  // namespace rendertest
