/*
 * Carries a request's numeric status to listeners, by default without bubbling to the target's
 * ancestors.
 */
#pragma once
// The HTTP status of a finished request.

#include "platform/events/Event.h"

namespace platform::events {

class HTTPStatusEvent : public Event {
  public:
    static constexpr const char* HTTP_STATUS = "httpStatus";
    static constexpr const char* HTTP_RESPONSE_STATUS = "httpResponseStatus";

    explicit HTTPStatusEvent(std::string type, bool bubbles = false, bool cancelable = false, int status = 0)
        : Event(std::move(type), bubbles, cancelable), status(status) {}

    std::unique_ptr<Event> clone() const override {
        auto e = std::make_unique<HTTPStatusEvent>(*this);
        e->resetDispatchState();
        return e;
    }

    // Stays 0 when the creator passes none, so 0 means "no status given" and not a server's
    // answer.
    int status;
};

}  // namespace platform::events
