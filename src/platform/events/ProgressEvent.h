/*
 * Reports how much of a load has arrived, as two byte counts and by default without bubbling.
 */
#pragma once
// Loading progress in bytes.

#include <cstdint>

#include "platform/events/Event.h"

namespace platform::events {

class ProgressEvent : public Event {
  public:
    static constexpr const char* PROGRESS = "progress";

    explicit ProgressEvent(std::string type, bool bubbles = false, bool cancelable = false,
                           std::uint64_t bytesLoaded = 0, std::uint64_t bytesTotal = 0)
        : Event(std::move(type), bubbles, cancelable), bytesLoaded(bytesLoaded), bytesTotal(bytesTotal) {}

    std::unique_ptr<Event> clone() const override {
        auto e = std::make_unique<ProgressEvent>(*this);
        e->resetDispatchState();
        return e;
    }

    // 64 bits wide, so loads over 4 GiB still count correctly. bytesTotal is 0 when not given;
    // check it before dividing.
    std::uint64_t bytesLoaded, bytesTotal;
};

}  // namespace platform::events
