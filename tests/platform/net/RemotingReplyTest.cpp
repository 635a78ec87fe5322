/*
 * Builds reply packets in memory and checks which message RemotingReply::parse() takes as the
 * answer to a call, identified by its response address such as "/1". The suffix of the message
 * target decides between result and fault. Input with no matching answer, or bytes that are no
 * complete packet, must throw rather than yield an empty reply.
 */
#include "platform/net/RemotingReply.h"

#include <gtest/gtest.h>

#include "platform/amf/AmfPacket.h"

using platform::amf::AmfMessage;
using platform::amf::AmfPacket;
using platform::data::Value;
using platform::net::RemotingError;
using platform::net::RemotingReply;

namespace {

std::vector<std::uint8_t> packet(std::initializer_list<std::pair<const char*, Value>> messages) {
    AmfPacket p;
    for (auto& [target, body] : messages)
        p.messages.push_back(AmfMessage{target, "null", body});
    return p.encode();
}

RemotingReply parse(const std::vector<std::uint8_t>& b, const char* uri) {
    return RemotingReply::parse(b.data(), b.size(), uri);
}

}  // namespace

TEST(RemotingReply, PicksTheAnswerForTheCall) {
    // "/10" comes before "/2" and begins with "/1", so a match on the prefix alone would confuse
    // the calls.
    auto bytes = packet({{"/1/onResult", Value::object({{"err", 0}})},
                         {"/10/onStatus", Value::object({{"faultCode", "x"}})},
                         {"/2/onStatus", Value::object({{"faultCode", "Server.Error"}})}});
    struct Case {
        const char* uri;
        RemotingReply::Kind kind;
        const char* key;
    };
    for (const Case& c :
         {Case{"/1", RemotingReply::Kind::Result, "err"}, Case{"/2", RemotingReply::Kind::Fault, "faultCode"},
          Case{"/10", RemotingReply::Kind::Fault, "faultCode"}}) {
        SCOPED_TRACE(c.uri);
        RemotingReply r = parse(bytes, c.uri);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_TRUE(r.body.has(c.key));
    }
    // The table cannot tell the two faults apart, as both have a faultCode; the value can.
    EXPECT_EQ(parse(bytes, "/10").body["faultCode"].asString(), "x") << "/1 must not answer /10";
}

TEST(RemotingReply, NoAnswerOrBadBytesThrow) {
    // Another call's result, an unknown suffix and a bare address: none of them answers "/1".
    auto other = packet({{"/3/onResult", Value(1)}, {"/1/onSomething", Value(2)}, {"/1", Value(3)}});
    EXPECT_THROW(parse(other, "/1"), RemotingError);
    EXPECT_THROW(parse(packet({}), "/1"), RemotingError);
    auto good = packet({{"/1/onResult", Value::object({{"err", 0}, {"result", "神兽"}})}});
    // From no bytes at all to a packet that lacks only its last byte.
    for (std::size_t cut :
         {std::size_t{0}, std::size_t{1}, std::size_t{5}, good.size() / 2, good.size() - 1}) {
        SCOPED_TRACE(cut);
        std::vector<std::uint8_t> truncated(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_ANY_THROW(parse(truncated, "/1"));
    }
    // A server error page sent in place of a packet.
    std::string html = "<b>Fatal error</b>";
    EXPECT_ANY_THROW(
        RemotingReply::parse(reinterpret_cast<const std::uint8_t*>(html.data()), html.size(), "/1"));
}
