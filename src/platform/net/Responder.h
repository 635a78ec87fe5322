#pragma once
// The pair of handlers of one remoting call.

#include <functional>

#include "platform/data/Value.h"

namespace platform::net {

struct Responder {
    std::function<void(const platform::data::Value& result)> onResult;
    std::function<void(const platform::data::Value& fault)> onFault;
};

}  // namespace platform::net
