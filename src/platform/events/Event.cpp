/*
 * Copies an event for another dispatch, cleared of the last one's state.
 */
#include "platform/events/Event.h"

namespace platform::events {

std::unique_ptr<Event> Event::clone() const {
    auto e = std::make_unique<Event>(*this);
    e->resetDispatchState();
    return e;
}

void Event::resetDispatchState() {
    phase_ = EventPhase::None;
    target_ = currentTarget_ = nullptr;
    // listenedType_ stays valid, as the type is unchanged.
    stopped_ = stoppedNow_ = prevented_ = false;
}

}  // namespace platform::events
