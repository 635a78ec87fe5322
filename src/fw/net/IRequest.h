#pragma once
// What the call queue needs of a request: its command code (the log masks secret arguments by it)
// and its record as sent. The game's request record implements it.

#include <cstdint>
#include <string>

#include "platform/data/Value.h"

namespace fw::net {

class IRequest {
  public:
    virtual ~IRequest() = default;
    virtual std::uint32_t commandCode() const = 0;
    virtual platform::data::Value toValue() const = 0;
    // The record as JSON text, as logged and sent.
    virtual std::string toJson() const = 0;
};

}  // namespace fw::net
