#pragma once
// One AMF remoting message as it travels in an HTTP POST body: AMF0 envelope
// (version, headers, messages with target and response URIs), values switched to AMF3.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/Value.h"

namespace platform::amf {

struct AmfHeader {
    std::string name;
    bool mustUnderstand = false;
    platform::data::Value value;
};

struct AmfMessage {
    std::string targetUri;    // "AppServer.api" on a call; "/1/onResult" or "/1/onStatus" on a reply
    std::string responseUri;  // "/1" on a call; "null" on a reply
    platform::data::Value body;
};

class AmfPacket {
  public:
    std::uint16_t version = 3;
    std::vector<AmfHeader> headers;
    std::vector<AmfMessage> messages;

    // Values are written as AMF3 behind the AMF0 switch marker.
    std::vector<std::uint8_t> encode() const;
    // Throws AmfError on malformed or truncated input.
    static AmfPacket decode(const std::uint8_t* p, std::size_t n);
    static AmfPacket decode(const std::vector<std::uint8_t>& b) { return decode(b.data(), b.size()); }
};

}  // namespace platform::amf
