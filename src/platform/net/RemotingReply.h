#pragma once
// The answer to one remoting call, found in a reply packet by the call's response address.

#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "platform/data/Value.h"

namespace platform::net {

// A reply that decodes but holds no answer for the call.
class RemotingError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct RemotingReply {
    enum class Kind { Result, Fault };

    Kind kind = Kind::Result;
    platform::data::Value body;

    // `responseUri` is the call's own ("/3"): its answer targets "/3/onResult" or "/3/onStatus".
    // Throws the AMF layer's error on malformed bytes and RemotingError when no message answers.
    static RemotingReply parse(const std::uint8_t* p, std::size_t n, std::string_view responseUri);
};

}  // namespace platform::net
