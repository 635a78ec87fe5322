#pragma once
// What the version-file reader reports besides completion: an HTTP status other than 200.

#include "platform/data/Value.h"
#include "platform/events/Event.h"

#include <memory>
#include <string>

namespace preloader {

class LoadEvent : public platform::events::Event {
  public:
    static constexpr const char* Httperror = "Httperror";

    LoadEvent(std::string type, platform::data::Value data) : Event(std::move(type)), data(std::move(data)) {}
    std::unique_ptr<platform::events::Event> clone() const override {
        return std::make_unique<LoadEvent>(*this);
    }

    // For Httperror: {msg: "网络链接错误:" + status}.
    platform::data::Value data;
};

}  // namespace preloader
