#pragma once
// One entry of the call queue: the request and the pair of handlers for its answer.

#include <cstddef>
#include <functional>
#include <memory>

#include "fw/net/IRequest.h"
#include "platform/net/Responder.h"

namespace fw::net {

struct CallVo {
    std::shared_ptr<IRequest> request;
    platform::net::Responder response;
    // Runs when the entry is given up: dropped from the queue unsent, or its failure taken as final.
    std::function<void()> onDropped;
    // A call that changes what the player already sees applied (feeds counted on the client) is
    // still sent when the queue is cleared at logout; only its answer is ignored.
    bool keepOnClear = false;
    // The most its reply may bring; 0: an ordinary reply's (NetConnection::kMaxReplyBytes).
    std::size_t maxReplyBytes = 0;
};

}  // namespace fw::net
