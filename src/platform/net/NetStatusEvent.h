#pragma once
// Status of a remoting connection, in the manner of the phone runtime's net-status event.

#include <string>

#include "platform/data/Value.h"

namespace platform::net {

struct NetStatusEvent {
    std::string code;   // e.g. "NetConnection.Call.Failed"
    std::string level;  // "error" or "status"
    std::string description;

    // The info object the game logs: {code, level, description}.
    platform::data::Value info() const {
        return platform::data::Value::object(
            {{"code", code}, {"level", level}, {"description", description}});
    }
};

}  // namespace platform::net
