/*
 * Holds two process-wide settings, touch support (on at first) and the input mode, which callers
 * change through the returned reference.
 */
#include "platform/runtime/Multitouch.h"

namespace platform::runtime {

namespace {
bool& touchSupport() {
    static bool on = true;
    return on;
}
}  // namespace

bool Multitouch::supportsTouchEvents() {
    return touchSupport();
}

void Multitouch::setSupportsTouchEvents(bool v) {
    touchSupport() = v;
}

std::string& Multitouch::inputMode() {
    static std::string mode = NONE;
    return mode;
}

}  // namespace platform::runtime
