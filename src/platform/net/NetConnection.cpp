/*
 * Turns remote calls into HTTP POSTs through a NetService and routes each ending back by transfer
 * id. callWithin() starts the transfer and files the responder in calls_; a later update of the
 * service reaches finish(), which takes the entry out and runs the responder or onNetStatus. Calls
 * that cannot be sent become a queued task through failLater(), so no handler runs inside the call
 * itself.
 */
#include "platform/net/NetConnection.h"

#include <exception>
#include <memory>

#include "platform/amf/AmfPacket.h"
#include "platform/net/LocalAddress.h"
#include "platform/net/RemotingReply.h"

namespace platform::net {

using platform::data::Value;

NetConnection::NetConnection(NetService& service) : service_(service), serviceLife_(service.lifetime()) {}

NetConnection::~NetConnection() {
    close();
}

bool NetConnection::connect(const std::string& gateway) {
    if (LocalAddress::parse(gateway).kind != LocalAddress::Kind::Remote) return false;
    uri_ = gateway;
    return true;
}

void NetConnection::close() {
    // Once the lifetime token has expired the service is gone and service_ must not be touched.
    // While it lives, cancelling is needed because the transfer handlers hold a bare this.
    if (!serviceLife_.expired()) {
        for (auto& [id, c] : calls_)
            service_.cancel(id);
    }
    calls_.clear();
}

void NetConnection::callWithin(const std::string& command, Responder responder,
                               platform::data::ValueArray args, std::size_t maxReplyBytes) {
    // Appended rather than "/" + …: GCC 12 at -O3 warns falsely (-Wrestrict) on that form.
    std::string responseUri = "/";
    responseUri += std::to_string(nextCall_++);
    if (!connected()) {
        failLater(responseUri, "not connected");
        return;
    }
    URLRequest req(uri_);
    req.method = "POST";
    req.contentType = "application/x-amf";
    req.timeoutMs = timeoutMs;
    req.idleTimeoutMs = idleTimeoutMs;
    req.maxBytes = maxReplyBytes;
    try {
        platform::amf::AmfPacket packet;
        Value body = Value::array();
        for (auto& a : args)
            body.push(std::move(a));
        packet.messages.push_back({command, responseUri, body});
        req.data = packet.encode();
    } catch (const std::exception& e) {
        // An argument the encoder refuses: the call fails like any other, on the next tick.
        failLater(responseUri, e.what());
        return;
    }
    // The handlers need an id that exists only after start() returns, so they share a slot that is
    // filled then. They run in a later update(), when the slot and the calls_ entry are both set.
    auto id = std::make_shared<NetService::TransferId>(0);
    TransferHandlers h;
    h.onComplete = [this, id](std::vector<std::uint8_t> body, int st) { finish(*id, &body, st, nullptr); };
    h.onError = [this, id](const NetError& e) { finish(*id, nullptr, e.httpStatus, &e); };
    *id = service_.start(req, std::move(h));
    calls_.emplace(*id, Call{responseUri, std::move(responder)});
}

void NetConnection::failLater(const std::string& responseUri, const std::string& text) {
    auto id = std::make_shared<NetService::TransferId>(0);
    *id = service_.post([this, id, text] {
        calls_.erase(*id);
        status(kCallFailed, text);
    });
    // Kept with the calls so that close() and the destructor drop it.
    calls_.emplace(*id, Call{responseUri, {}});
}

void NetConnection::finish(NetService::TransferId id, const std::vector<std::uint8_t>* body, int st,
                           const NetError* error) {
    auto it = calls_.find(id);
    if (it == calls_.end()) return;
    // Taken out before any handler runs, so one that calls again, closes or destroys the
    // connection does not meet this entry.
    Call c = std::move(it->second);
    calls_.erase(it);
    if (error) {
        status(error->kind == NetErrorKind::Security ? kCallProhibited : kCallFailed, error->text);
        return;
    }
    // The service also completes other statuses below 400, such as 204; here only a 200 is parsed
    // as a reply.
    if (st != 200) {
        status(kCallFailed, "HTTP status " + std::to_string(st));
        return;
    }
    RemotingReply reply;
    try {
        reply = RemotingReply::parse(body->data(), body->size(), c.responseUri);
    } catch (const std::exception& e) {
        status(kCallBadVersion, e.what());
        return;
    }
    // The handlers may close or destroy this connection; nothing of it is touched afterwards.
    if (reply.kind == RemotingReply::Kind::Result) {
        if (c.responder.onResult) c.responder.onResult(reply.body);
    } else if (c.responder.onFault) {
        c.responder.onFault(reply.body);
    }
}

void NetConnection::status(const std::string& code, const std::string& description) {
    if (!onNetStatus) return;
    // Runs on a copy, since the handler may replace onNetStatus or destroy the connection that
    // owns it.
    auto handler = onNetStatus;
    handler(NetStatusEvent{code, "error", description});
}

}  // namespace platform::net
