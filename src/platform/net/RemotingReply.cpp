/*
 * Decodes a reply packet and picks the message addressed to one call, whose target suffix tells a
 * result from a fault.
 */
#include "platform/net/RemotingReply.h"

#include <string>

#include "platform/amf/AmfPacket.h"

namespace platform::net {

RemotingReply RemotingReply::parse(const std::uint8_t* p, std::size_t n, std::string_view responseUri) {
    platform::amf::AmfPacket packet = platform::amf::AmfPacket::decode(p, n);
    const std::string result = std::string(responseUri) + "/onResult";
    const std::string status = std::string(responseUri) + "/onStatus";
    // Messages for other calls are skipped; the first match wins and its body is moved out.
    for (auto& m : packet.messages) {
        if (m.targetUri == result) return RemotingReply{Kind::Result, std::move(m.body)};
        if (m.targetUri == status) return RemotingReply{Kind::Fault, std::move(m.body)};
    }
    throw RemotingError("no answer for " + std::string(responseUri) + " in the reply");
}

}  // namespace platform::net
