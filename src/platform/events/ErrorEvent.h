/*
 * Adds a message and a number to an event and keeps both when it is copied for sending again.
 */
#pragma once
// A failure reported as an event: ioError, securityError and the generic error.

#include "platform/events/Event.h"

namespace platform::events {

class ErrorEvent : public Event {
  public:
    static constexpr const char* ERROR = "error";
    static constexpr const char* IO_ERROR = "ioError";
    static constexpr const char* SECURITY_ERROR = "securityError";

    explicit ErrorEvent(std::string type, bool bubbles = false, bool cancelable = false,
                        std::string text = {}, int errorID = 0)
        : Event(std::move(type), bubbles, cancelable), text(std::move(text)), errorID(errorID) {}

    // dispatchEvent calls this for an event that already has a target. Without the override the
    // copy would be a plain Event, without text and errorID.
    std::unique_ptr<Event> clone() const override {
        auto e = std::make_unique<ErrorEvent>(*this);
        e->resetDispatchState();
        return e;
    }

    std::string text;
    int errorID;
};

}  // namespace platform::events
