#pragma once
// The remoting connection, in the manner of the phone runtime's NetConnection: a gateway
// address, calls of named remote methods with per-call responders, and status events for
// transport failures. Each call is one HTTP POST of an AMF0 envelope with AMF3 values.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/data/Value.h"
#include "platform/net/NetService.h"
#include "platform/net/NetStatusEvent.h"
#include "platform/net/Responder.h"

namespace platform::net {

class NetConnection {
  public:
    // The call did not reach the gateway or got no answer (I/O, HTTP status, time-out, stall).
    static constexpr const char* kCallFailed = "NetConnection.Call.Failed";
    // The answer was no remoting packet, or none of its messages answered the call.
    static constexpr const char* kCallBadVersion = "NetConnection.Call.BadVersion";
    // The connection was refused for security (certificate, address).
    static constexpr const char* kCallProhibited = "NetConnection.Call.Prohibited";

    explicit NetConnection(NetService& service);
    ~NetConnection();
    NetConnection(const NetConnection&) = delete;
    NetConnection& operator=(const NetConnection&) = delete;

    // Only AMF3 values are sent.
    static constexpr unsigned objectEncoding = 3;

    // Points the connection at a gateway; false for an address that is not http(s).
    bool connect(const std::string& gateway);
    // Drops every call in flight; none of their handlers runs.
    void close();
    bool connected() const { return !uri_.empty(); }
    const std::string& uri() const { return uri_; }

    // An ordinary reply is a few kilobytes to a few hundred; a larger one fails while it streams.
    static constexpr std::size_t kMaxReplyBytes = 16u * 1024 * 1024;

    // One request per call. The responder gets the result or the remote fault; transport
    // failures come as status events instead (a reply past its limit among them).
    void call(const std::string& command, Responder responder, platform::data::ValueArray args) {
        callWithin(command, std::move(responder), std::move(args), kMaxReplyBytes);
    }
    // A call whose reply may bring up to `maxReplyBytes`.
    void callWithin(const std::string& command, Responder responder, platform::data::ValueArray args,
                    std::size_t maxReplyBytes);
    template <class... A>
    void call(const std::string& command, Responder responder, A&&... args) {
        call(command, std::move(responder), platform::data::ValueArray{platform::data::Value(args)...});
    }
    std::size_t callsInFlight() const { return calls_.size(); }

    // Manual-clock limits for each call, in ms; 0 means none. A call that receives no byte for
    // idleTimeoutMs fails, so a gateway that never answers cannot hold the game forever.
    std::int64_t timeoutMs = 0;
    std::int64_t idleTimeoutMs = 30000;

    std::function<void(const NetStatusEvent&)> onNetStatus;

  private:
    void finish(NetService::TransferId id, const std::vector<std::uint8_t>* body, int status,
                const NetError* error);
    void failLater(const std::string& responseUri, const std::string& text);
    void status(const std::string& code, const std::string& description);

    struct Call {
        std::string responseUri;
        Responder responder;
    };

    NetService& service_;
    std::weak_ptr<const void> serviceLife_;
    std::string uri_;
    std::uint32_t nextCall_ = 1;
    std::map<NetService::TransferId, Call> calls_;
};

}  // namespace platform::net
