#pragma once
// The pair of handlers of one remoting call.

#include <functional>

#include "platform/data/Value.h"

namespace platform::net {

struct Responder {
    // The connection's own decoded reply, which nothing reads after the handler: the handler may
    // take parts of it.
    std::function<void(platform::data::Value& result)> onResult;
    std::function<void(const platform::data::Value& fault)> onFault;
};

}  // namespace platform::net
