#include "touch/events/GestureState.h"

namespace touch::events {

const GestureState GestureState::Begin{0}, GestureState::Progress{1}, GestureState::End{2};

std::string GestureState::toString() const {
    switch (value_) {
        case 0:
            return "Begin";
        case 1:
            return "Progress";
        default:
            return "End";
    }
}

}  // namespace touch::events
